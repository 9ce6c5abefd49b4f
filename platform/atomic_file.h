// Writing a small file whole or not at all: the bytes go to a temporary file of its own beside it,
// created new (never through a link, never one that another copy of the game is writing), synced
// to the disk, and only then moved into place. A crash, a full disk, a failed write or a second
// copy of the game at any moment leaves either the old file or a whole new one, never half of
// either, and never an empty one.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zw {

// Why a file could not be written: the system's reason. The message names no file.
class AtomicWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `bytes` as the file `path` in a folder that exists, replacing what was there. Where `path`
// is a link to a regular file (a file kept with the player's other settings elsewhere), that file
// is written, beside itself, and the link stays.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The n-th name to try for a new file, from 1 on (a name, then the same with -2, -3, ...).
using NameSeries = std::function<std::filesystem::path(int n)>;

// `stem` + `extension`, then the same with -2, -3, ... before the extension:
// Zwackel-2026-12-14-19-05-03.png, Zwackel-2026-12-14-19-05-03-2.png, ...
NameSeries numberedNames(std::filesystem::path stem, std::string extension = "");

// Writes `bytes` under the first name of `names` that is free when the file is moved there; a
// name taken meanwhile by anyone (another copy of the game in the same second) is left alone and
// the next one tried. Returns the name taken. The folder must exist.
std::filesystem::path writeFileUnderFreeName(const NameSeries& names, std::string_view bytes);

// Moves the file (or link) `from` to the first free name of `names`, never over another file.
// Returns the name taken.
std::filesystem::path moveToFreeName(const std::filesystem::path& from, const NameSeries& names);

}  // namespace zw
