// Reading a whole file that a player or the disk hands the game (a recording, a sound effect):
// only a regular file, and only up to the size a real one can have, so that a pipe, a device or a
// huge file can neither hang the game nor fill its memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace zw {

// Why a file could not be read: "not a regular file", "larger than N bytes" or the system's
// reason. The message is only the reason; the caller names the file.
class WholeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The regular file at `path` (links to one count), opened for reading bytes. A pipe, a device or
// a folder is refused without waiting for it, with "not a regular file".
FilePointer openRegularFile(const std::string& path);

// The bytes of the regular file at `path` (links to one count), at most `maxBytes` of them.
std::string readWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace zw
