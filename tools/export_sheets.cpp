// export_sheets: decodes both sprite sheets with the game's own loader and saves them as raw RGBA
// under OUTDIR, at the game's paths with ".rgba" for ".png" (OUTDIR/res/gfx.rgba, ...). The
// browser build preloads these, so it draws exactly the pixels the desktop game draws.
// Usage: export_sheets OUTDIR   (from the repository root, where the game finds res/)
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/startup.h"
#include "platform/raw_rgba.h"
#include "platform/resource_error.h"

namespace {

void exportSheet(const std::filesystem::path& outDir, const std::filesystem::path& sheetPath,
                 const zw::Image& sheet) {
  std::filesystem::path target = outDir / zw::rawRgbaPath(sheetPath.string());
  std::filesystem::create_directories(target.parent_path());
  zw::writeRawRgba(target.string(), sheet);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: export_sheets OUTDIR\n");
    return 2;
  }
  try {
    const std::filesystem::path data = "res";
    zw::SpriteSheets sheets = zw::loadSpriteSheets(data);
    exportSheet(argv[1], data / zw::kSpriteSheetFile, *sheets.sprites);
    exportSheet(argv[1], data / zw::kTileSheetFile, *sheets.tiles);
  } catch (const zw::ResourceError& e) {
    std::fprintf(stderr, "export_sheets: %s\n", e.what());
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "export_sheets: %s\n", e.what());
    return 1;
  }
  return 0;
}
