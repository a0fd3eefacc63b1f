#pragma once

#include <cstdint>

/// The profile registry: data bases of steel profiles, and projects that each hold one profile with
/// its section values. docs/steel-timber.md gives the format of a data base.
/// Handles last as long as the process. A foreign handle is harmless: every call on it fails.

using PrvDatabase = std::int32_t;
using PrvProject = std::int32_t;

inline constexpr PrvDatabase PRV_NotOpen = -1;
inline constexpr int PRV_ReadOnly = 2;

/// Reads the data base; PRV_NotOpen when the file is missing or has a faulty line, or the mode is
/// not PRV_ReadOnly. A backslash in the path counts as a slash, and its case need not match.
PrvDatabase PRV_DB_Open(const char* path, int mode);

/// A new project without a profile.
PrvProject PRV_PRO_Create();

/// Loads the profile "group\name" into the project: 0, or -1 and an empty project when there is
/// none.
int PRV_DB_GetProject(PrvDatabase database, const char* name, PrvProject project);

/// Computes the section values: 1, or 0 when the project is empty or its dimensions give no
/// profile.
int PRV_PRO_Calculate(PrvProject project);
