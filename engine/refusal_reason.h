// The reasons the file calls of the API (mapOpen, mapIsPlayable, mapGetFileTagInfo) leave in the
// calling thread's last error when they fail. Internal to engine/.
#pragma once

#include "engine/map_api.h"

// A path the engine takes for a file: not null, not empty (ENOENT) and shorter than
// kMapPathLength characters (ENAMETOOLONG), since a path is never cut. False sets the last error.
bool AcceptFilePath(const char16_t* path);

// After every source type refused path: the file layer's own reason when the file cannot be
// opened for reading (ENOENT, EACCES, EISDIR, ce::kErrorNotRegularFile, ...), else
// ce::kErrorUnknownFormat. Returns 0, for the caller to return.
BOOL RefuseFile(const char16_t* path);
