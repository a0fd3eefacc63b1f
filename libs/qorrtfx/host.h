#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The host's side of the report library. The module never includes this.
namespace qorrtfx {

/// Sets what QORRTFX_GetValue answers for the key. "File/dpf" is the work-file prefix; unless it
/// is set, it and the other "File/" values follow from the document's name.
void SetHostValue(const std::string& key, const std::string& value);

using ProgressListener = std::function<void(int position, int range, std::string_view text)>;
void SetProgressListener(ProgressListener listener);

/// Hands over the RTF of the report that was opened without a file name and has been closed;
/// nothing when there is none. Saving it is the host's business.
std::optional<std::string> TakeReport();

/// Forgets host values, listener and report.
void Reset();

}  // namespace qorrtfx
