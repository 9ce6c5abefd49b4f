// Where a screenshot goes: a PNG file in the pictures folder named by the date and time, with -2,
// -3, ... rather than over another picture, even one that another copy of the game saved in the
// same second.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <vector>

namespace zw {

// Saves the picture (600 x 600 RGBA, say) taken at `when` in `folder`, making the folder if need
// be; returns the file's name. Throws PngWriteError with the reason.
std::filesystem::path saveScreenshot(const std::filesystem::path& folder,
                                     const std::vector<std::uint8_t>& rgba, int width, int height,
                                     std::time_t when);

}  // namespace zw
