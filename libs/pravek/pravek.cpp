/*
 * Keeps opened databases and projects in two tables and lets callers reach them by handle. A
 * project is filled in two steps: PRV_DB_GetProject copies a profile into it, then
 * PRV_PRO_Calculate derives the section that SectionOf returns.
 */
#include "suite/pravek.h"

#include <utility>

#include "platform/handle_table.h"
#include "pravek/database.h"
#include "pravek/profile.h"

namespace pravek {
namespace {

struct Project {
    std::optional<Profile> profile;
    std::optional<Section> section;
};

platform::HandleTable<Database>& Databases() {
    static platform::HandleTable<Database> databases;
    return databases;
}

platform::HandleTable<Project>& Projects() {
    static platform::HandleTable<Project> projects;
    return projects;
}

}  // namespace

std::optional<Section> SectionOf(PrvProject project) {
    const Project* found = Projects().Find(project);
    return found ? found->section : std::nullopt;
}

}  // namespace pravek

PrvDatabase PRV_DB_Open(const char* path, int mode) {
    if (!path || mode != PRV_ReadOnly) return PRV_NotOpen;
    auto database = pravek::ReadDatabase(path);
    return database ? pravek::Databases().Add(std::move(*database)) : PRV_NotOpen;
}

PrvProject PRV_PRO_Create() {
    return pravek::Projects().Add({});
}

// Empties the project before the lookup, so that after a failed call neither the former profile
// nor its section can pass for the new one.
int PRV_DB_GetProject(PrvDatabase database, const char* name, PrvProject project) {
    pravek::Project* target = pravek::Projects().Find(project);
    if (!target) return -1;
    *target = {};

    const pravek::Database* profiles = pravek::Databases().Find(database);
    if (!profiles || !name) return -1;
    const auto found = profiles->find(name);
    if (found == profiles->end()) return -1;
    target->profile = found->second;
    return 0;
}

// Returns 1 when a section is stored. If the dimensions are turned down, an earlier section is
// replaced by nothing.
int PRV_PRO_Calculate(PrvProject project) {
    pravek::Project* target = pravek::Projects().Find(project);
    if (!target || !target->profile) return 0;
    target->section = pravek::Calculate(*target->profile);
    return target->section ? 1 : 0;
}
