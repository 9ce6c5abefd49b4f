// The screenshot's name and its writing.
#include "main/screenshot_file.h"

#include <string>

#include "platform/png_writer.h"

namespace zw {

namespace fs = std::filesystem;

// Builds a name from local time to the second, or plain "Zwackel" if the time cannot be converted,
// and leaves finding a free one to the PNG writer.
fs::path saveScreenshot(const fs::path& folder, const std::vector<std::uint8_t>& rgba, int width,
                        int height, std::time_t when) {
  // With an error code, a failed folder becomes PngWriteError, which DesktopSession catches; a
  // filesystem_error would end the game.
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw PngWriteError(error.message());
  char stamp[32] = "Zwackel";
  if (const std::tm* local = std::localtime(&when)) {
    std::strftime(stamp, sizeof stamp, "Zwackel-%Y-%m-%d-%H-%M-%S", local);
  }
  // Zwackel-2026-12-14-19-05-03.png, then Zwackel-2026-12-14-19-05-03-2.png, ...
  return writePngUnderFreeName(numberedNames(folder / stamp, ".png"), rgba, width, height);
}

}  // namespace zw
