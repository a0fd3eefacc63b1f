#pragma once

#include <cstdint>
#include <string_view>

/// A finished enhanced metafile; 0 is none. A deleted handle is never given out again.
using HENHMETAFILE = std::uint32_t;

/// The bytes of the metafile, valid until it is deleted; empty for a handle that is not alive.
std::string_view GetEnhMetaFileBits(HENHMETAFILE metafile);

/// Gives up the handle. The file, if the metafile has one, stays.
bool DeleteEnhMetaFile(HENHMETAFILE metafile);
