// Where the running program lives, as SDL finds it on every system it runs on.
#pragma once

#include <filesystem>
#include <optional>

namespace zw {

// The folder of the running executable, symbolic links resolved; none when SDL cannot tell.
// Needs no SDL subsystem started.
std::optional<std::filesystem::path> programFolder();

}  // namespace zw
