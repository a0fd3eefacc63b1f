#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxdom {

/// The bytes that the text encodes; white space is passed over. Nothing when it is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace kxdom
