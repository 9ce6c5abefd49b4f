// Zwackel: read the command line, find the data, open the window, load the sheets, build the
// first world and hand over to the title screen; the program ends when the title screen returns.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "game/build_info.h"
#include "game/command_line.h"
#include "game/game_state.h"
#include "game/sheet_layout.h"
#include "game/startup.h"
#include "game/title_screen.h"
#include "platform/data_folder.h"
#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/window.h"

namespace {

constexpr int kExitUsage = 2;

// Shows the one line a failure gets. Building the message may itself run out of memory; the
// line still reaches standard error then.
int fail(const char* what, const char* detail = "") {
  try {
    zw::reportFatal(std::string("zwackel: ") + what + detail);
  } catch (...) {
    std::fprintf(stderr, "zwackel: %s%s\n", what, detail);
  }
  return 1;
}

int play(const zw::GameOptions& options) {
  using namespace zw;
  const DataFolder data = findDataFolder(dataCandidates(
      dataSourcesOfProcess(options.dataFolder, programFolder(), kInstalledDataFolder)));
  for (const std::string& note : data.passedOver) {
    std::fprintf(stderr, "zwackel: %s\n", note.c_str());
  }
  WindowOptions windowOptions;
  windowOptions.pictureWidth = Game::screenWidth;
  windowOptions.pictureHeight = Game::screenHeight;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.scale = options.scale;
  std::unique_ptr<Window> window = Window::open(windowOptions);
  SpriteSheets sheets = loadSpriteSheets(data.folder);
  window->setIcon(*sheets.sprites, kZwackelCells);
  GameRandom random;
  Game game({window->canvas(), window->keyboard(), window->clock(), random});
  game.mapPath = (data.folder / "map.txt").string();
  startUp(game, sheets);
  runTitleScreen(game);
  return 0;
}

}  // namespace

// Bad arguments give status 2 with the usage. Every other failure ends the program with one line
// and status 1, never with an abort: resources name their file, and anything else says what it was.
int main(int argc, char** argv) {
  using namespace zw;
  GameOptions options;
  try {
    options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "zwackel: %s\n%s", e.what(), usageText().c_str());
    return kExitUsage;
  }
  // Both answer without a display: nothing of SDL is started for them.
  if (options.showHelp) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("%s\n", versionText().c_str());
    return 0;
  }
  try {
    return play(options);
  } catch (const ResourceError& e) {
    return fail(e.what());
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception& e) {
    return fail("unexpected failure: ", printable(e.what()).c_str());
  } catch (...) {
    return fail("unexpected failure");
  }
}
