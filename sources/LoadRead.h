// A file read for one of the workflow's loads: what the loader is handed
// (core/workflow/PartyWorkflow.h's FileRead) from a path the user chose.
#pragma once

#include <QString>
#include <cstddef>

#include "core/workflow/PartyWorkflow.h"

namespace velmara {

// The file's name without its folders (as the user knows it), its whole
// size and its first `head` bytes (all of a shorter file); or, when it
// cannot be read, the reason ReadFileHead gives ("No such file or
// directory", "Is a directory", "Not a regular file" for a FIFO or device).
FileRead ReadForLoad(const QString& path, std::size_t head);

}  // namespace velmara
