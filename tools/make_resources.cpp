// Paints the game's sprite sheet and tile sheet, lays out its world map and paints the program's
// icons and those of its recordings (into icons/) and the picture of the Windows installer's
// pages (windows/installer.bmp), always the same way, into the resource folder given as the only
// argument (default "res").
#include <png.h>

#include <cstdint>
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
  // Row stride 0 tells libpng that the rows are packed without gaps, width * 4 bytes each, top row
  // first; the null colormap fits because RGBA has no palette.
  int ok =
      png_image_write_to_file(&image, path.string().c_str(), 0, canvas.pixels().data(), 0, nullptr);
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.string().c_str(), image.message);
  png_image_free(&image);
  return ok != 0;
}

// A 24-bit Windows bitmap, what the installer's pages show (opaque: alpha is dropped).
bool writeBmp(const std::filesystem::path& path, const art::Picture& canvas) {
  const auto rowBytes = static_cast<std::uint32_t>((canvas.width() * 3 + 3) / 4 * 4);
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(canvas.height());
  std::vector<unsigned char> file;
  auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  file.push_back('B');
  file.push_back('M');
  put(54 + pixelBytes, 4);  // the file's size
  put(0, 4);
  put(54, 4);  // where the pixels start
  put(40, 4);  // the size of the information header
  put(static_cast<std::uint32_t>(canvas.width()), 4);
  put(static_cast<std::uint32_t>(canvas.height()), 4);  // positive: the bottom row first
  put(1, 2);
  put(24, 2);
  put(0, 4);  // not compressed
  put(pixelBytes, 4);
  put(2835, 4);  // 72 dots per inch, in dots per metre
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    const std::size_t start = file.size();
    for (int x = 0; x < canvas.width(); ++x) {
      const art::Rgba pixel = canvas.get(x, y);
      file.insert(file.end(), {pixel.b, pixel.g, pixel.r});
    }
    file.resize(start + rowBytes, 0);
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

// Binary mode keeps each row's end a single '\n' on Windows too, so the map's bytes are the same
// on every platform.
bool writeMap(const std::filesystem::path& path, const std::vector<std::string>& rows) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& row : rows) out << row << '\n';
  // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
  // stream state tested below.
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "res";
  std::error_code error;
  std::filesystem::create_directories(folder / "icons", error);
  if (!error) std::filesystem::create_directories(folder / "windows", error);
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
    ok = writeBmp(folder / "windows" / "installer.bmp", art::paintInstallerPicture()) && ok;
    return ok ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "make_resources: %s\n", failure.what());
    return 1;
  }
}
