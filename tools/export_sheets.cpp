// export_sheets: decodes both sprite sheets with the game's own loader and saves them as raw RGBA
// under OUTDIR, at the game's paths with ".rgba" for ".png" (OUTDIR/res/gfx.rgba, ...). The
// browser build preloads these, so it draws exactly the pixels the desktop game draws. It also
// saves the page's icons (OUTDIR/icons/zwackel-192.png and -512.png): the desktop window's icon,
// the Zwackel's first frame, enlarged by whole factors to the sizes a phone's home screen asks.
// Usage: export_sheets OUTDIR   (from the repository root, where the game finds res/)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/startup.h"
#include "platform/enlarged_cell.h"
#include "platform/image.h"
#include "platform/png_writer.h"
#include "platform/raw_rgba.h"
#include "platform/resource_error.h"
#include "rules/sheet_layout.h"

namespace {

void exportSheet(const std::filesystem::path& outDir, const std::filesystem::path& sheetPath,
                 const zw::Image& sheet) {
  std::filesystem::path target = outDir / zw::rawRgbaPath(sheetPath.string());
  std::filesystem::create_directories(target.parent_path());
  zw::writeRawRgba(target.string(), sheet);
}

constexpr int kIconSizes[] = {192, 512};

void exportIcons(const std::filesystem::path& outDir, const zw::Image& sprites) {
  std::filesystem::create_directories(outDir / "icons");
  for (int size : kIconSizes) {
    const int factor = size / sprites.cellWidth();
    const std::vector<std::uint8_t> pixels = zw::enlargedCell(sprites, zw::kZwackelCells, factor);
    zw::writePng(outDir / "icons" / ("zwackel-" + std::to_string(size) + ".png"), pixels,
                 sprites.cellWidth() * factor, sprites.cellHeight() * factor);
  }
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
    exportIcons(argv[1], *sheets.sprites);
  } catch (const zw::ResourceError& e) {
    std::fprintf(stderr, "export_sheets: %s\n", e.what());
    return 1;
  } catch (const zw::PngWriteError& e) {
    std::fprintf(stderr, "export_sheets: %s\n", e.what());
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "export_sheets: %s\n", e.what());
    return 1;
  }
  return 0;
}
