#pragma once

#include <string>

/// What the report needs to know of the host.
namespace qorrtfx {

/// What the host has set for the key, else what follows from the document's name, else "".
std::string HostValue(const std::string& key);

/// Where a file lies that the document names: a relative name counts from the document's folder.
std::string DocumentRelative(const std::string& name);

/// Drops the report, be it open or finished.
void ForgetReport();

}  // namespace qorrtfx
