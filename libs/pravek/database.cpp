/*
 * Loads a text file of steel profiles into a map from "group\name" to the shape and its
 * dimensions. ReadDatabase first finds the file by matching each part of the path against the
 * disk, then reads it whole and parses it line by line. Parsing is all or nothing: one line that
 * cannot be understood, or a name given twice in a group, yields no database, just as an
 * unreadable file does.
 */
#include "pravek/database.h"

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units.h"

namespace pravek {
namespace {

namespace fs = std::filesystem;

/// The entry of the folder with that name; failing that, the first that differs only in case.
fs::path Entry(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    // An exact match wins before the folder is searched. The error code keeps the file system
    // calls from throwing over a missing or closed folder.
    if (fs::exists(folder / name, error)) return folder / name;

    const std::string wanted = platform::ToLower(name.string());
    fs::path match;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path().filename();
        if (platform::ToLower(candidate.string()) != wanted) continue;
        // Folders are listed in no fixed order; taking the smallest name makes the choice the same
        // on every run.
        if (match.empty() || candidate < match) match = candidate;
    }
    // Without a match the name stays as given, and reading the file fails later.
    return folder / (match.empty() ? name : match);
}

/// Documents name their data bases with backslashes and in any case.
std::string Locate(std::string_view path) {
    // Appending the root "/" of an absolute path replaces this dot, so both kinds of path work.
    fs::path found = ".";
    for (const fs::path& name : fs::path(platform::ReplaceAll(path, "\\", "/"))) {
        found = Entry(found, name);
    }
    return found.string();
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = platform::TrimLeft(text); !text.empty(); text = platform::TrimLeft(text)) {
        words.push_back(text.substr(0, text.find_first_of(" \t")));
        // The trimmed text starts with no blank, so the word has at least one byte and the loop
        // advances.
        text.remove_prefix(words.back().size());
    }
    return words;
}

/// A shape word and its dimensions in mm.
std::optional<Profile> ParseProfile(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    std::vector<double> v;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto mm = platform::ParseDouble(words[i]);
        if (!mm) return std::nullopt;
        // Millimetres in the file, centimetres in the profile: 300 is kept as 30.
        v.push_back(*mm / units::MmPerCm);
    }
    const auto is = [&](std::string_view shape, std::size_t dimensions) {
        // The count is tested first: it is 0 for an empty text, which no shape asks for, so
        // front() is never called without words.
        return v.size() == dimensions && words.front() == shape;
    };
    if (is("I", 5)) return Profile{Shape::I, v[0], v[1], v[2], v[3], v[4]};
    if (is("angle", 5)) return Profile{Shape::Angle, v[0], v[1], v[2], v[2], v[3], v[4]};
    if (is("box", 5)) return Profile{Shape::Box, v[0], v[1], v[2], v[2], v[3], v[4]};
    // Two dimensions fill four places: "tube 100 5" gives 10, 10, 0.5 and 0.5.
    if (is("tube", 2)) return Profile{Shape::Tube, v[0], v[0], v[1], v[1]};
    return std::nullopt;
}

std::optional<Database> Parse(std::string_view text) {
    Database database;
    std::string group;
    for (std::string_view line : platform::Split(platform::WithoutByteOrderMark(text), '\n')) {
        // A # starts a comment anywhere in a line. Trimming also removes the carriage return of a
        // Windows line end.
        line = platform::Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            group = platform::Trim(line.substr(1, line.size() - 2));
            continue;
        }
        const auto sides = platform::Split(line, '=');
        const auto profile = sides.size() == 2 ? ParseProfile(sides[1]) : std::nullopt;
        if (!profile) return std::nullopt;
        // Under "[HEB]" the line "200 = ..." is stored as "HEB\200", so groups may share names.
        const std::string name = group + '\\' + std::string(platform::Trim(sides[0]));
        // emplace leaves an existing entry alone and reports false, which makes a duplicate an
        // error.
        if (!database.emplace(name, *profile).second) return std::nullopt;
    }
    return database;
}

}  // namespace

std::optional<Database> ReadDatabase(std::string_view path) {
    const auto text = platform::ReadFile(Locate(path));
    return text ? Parse(*text) : std::nullopt;
}

}  // namespace pravek
