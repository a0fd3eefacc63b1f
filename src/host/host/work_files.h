#pragma once

/// The files with fixed names that a job may leave in the temporary directory.
namespace tolmar::workfile {

inline constexpr const char* GammaPsi = "TARVO_GammaPsi.txt";
inline constexpr const char* KombRegeln = "TARVO_KombRegeln.txt";
inline constexpr const char* Rtf = "rtffile.temp.rtf";
inline constexpr const char* Preamble = "vardef.temp.rtf";

}  // namespace tolmar::workfile
