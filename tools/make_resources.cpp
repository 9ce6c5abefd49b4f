// Paints the game's sprite sheet and tile sheet, lays out its world map and paints the program's
// icons and those of its recordings (into icons/), always the same way, into the resource folder
// given as the only argument (default "res").
#include <png.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/painters.h"

namespace {

bool writePng(const std::filesystem::path& path, const art::Picture& canvas) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGBA;
  int ok =
      png_image_write_to_file(&image, path.string().c_str(), 0, canvas.pixels().data(), 0, nullptr);
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.string().c_str(), image.message);
  png_image_free(&image);
  return ok != 0;
}

bool writeMap(const std::filesystem::path& path, const std::vector<std::string>& rows) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& row : rows) out << row << '\n';
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "res";
  std::error_code error;
  std::filesystem::create_directories(folder / "icons", error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                 error.message().c_str());
    return 1;
  }
  try {
    bool ok = writePng(folder / "gfx.png", art::paintSpriteSheet());
    ok = writePng(folder / "tiles.png", art::paintTileSheet()) && ok;
    ok = writeMap(folder / "map.txt", art::buildWorldMap()) && ok;
    for (int size : art::kIconSizes) {
      const std::string name = std::to_string(size) + ".png";
      ok = writePng(folder / "icons" / ("zwackel-" + name), art::paintIcon(size)) && ok;
      ok = writePng(folder / "icons" / ("zwackel-recording-" + name),
                    art::paintRecordingIcon(size)) &&
           ok;
    }
    return ok ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "make_resources: %s\n", failure.what());
    return 1;
  }
}
