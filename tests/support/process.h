#pragma once

#include <string>
#include <vector>

namespace support {

struct Outcome {
    int exitCode = 0;  ///< 128 plus the signal for a process that was killed
    std::string out;
    std::string err;
    double seconds = 0.0;    ///< from start to end, by the wall clock
    long peakKilobytes = 0;  ///< the largest resident set
};

/// Runs a program, found on PATH, to its end.
Outcome Run(const std::vector<std::string>& command);

/// The path of the built command-line host.
std::string TolmarProgram();

/// Runs the built command-line host.
Outcome RunTolmar(std::vector<std::string> arguments);

/// A report as a user's word processor shows it.
struct Rendered {
    std::string pdf;   ///< path of the PDF, beside the report
    std::string text;  ///< its text in the layout of the page; a form feed ends each page
};

/// Has LibreOffice convert the RTF file; throws when that fails.
Rendered Render(const std::string& rtfFile);

}  // namespace support
