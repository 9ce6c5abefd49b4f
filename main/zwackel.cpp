// Zwackel on the desktop: read the command line, find the data, open the window and the sound,
// load the sheets, build the first world and step the App until Escape on the title screen ends
// it. With --record the run is written down as it is played; with --play a recorded run is
// shown.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/build_info.h"
#include "game/command_line.h"
#include "game/playback.h"
#include "game/player_settings.h"
#include "game/recorder.h"
#include "game/recording.h"
#include "game/sound_effects.h"
#include "game/startup.h"
#include "game/watch_recording.h"
#include "main/desktop_session.h"
#include "main/settings_store.h"
#include "platform/data_folder.h"
#include "platform/fatal_error.h"
#include "platform/mixer/mixer_sound.h"
#include "platform/printable.h"
#include "platform/process_signals.h"
#include "platform/relay_canvas.h"
#include "platform/resource_error.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/user_folders.h"
#include "platform/sdl/window.h"
#include "platform/streamed_file.h"
#include "platform/windows/console.h"
#include "rules/game.h"
#include "rules/sheet_layout.h"

namespace {

using namespace zw;

constexpr int kExitUsage = 2;

// Shows the one line a failure gets. Building the message may itself run out of memory; the
// line still reaches standard error then. A stop signal while the message box is shown closes it
// and ends the program as the signal asks.
int fail(const char* what, const char* detail = "") {
  try {
    zw::reportFatal(std::string("zwackel: ") + what + detail);
  } catch (...) {
    std::fprintf(stderr, "zwackel: %s%s\n", what, detail);
  }
  if (const int signal = stopSignal()) endAsSignalled(signal);
  return 1;
}

// The window as the options ask for it, or else as the player left it last time: fullscreen or
// not, and its size.
std::unique_ptr<Window> openWindow(const GameOptions& options, const PlayerSettings& remembered) {
  WindowOptions windowOptions;
  windowOptions.pictureWidth = Game::screenWidth;
  windowOptions.pictureHeight = Game::screenHeight;
  windowOptions.fullscreen = options.fullscreen.value_or(remembered.fullscreen);
  windowOptions.scale = options.scale;
  windowOptions.width = remembered.windowWidth;
  windowOptions.height = remembered.windowHeight;
  return Window::open(windowOptions);
}

// The player's settings from the last run; told in one line when the file was not as the game
// writes it.
SettingsStore rememberedSettings() {
  return SettingsStore(settingsFolder(), [](const std::string& message) {
    std::fprintf(stderr, "zwackel: %s\n", message.c_str());
  });
}

// The sheets, and the Zwackel from them as the window's icon.
SpriteSheets loadSheetsAndIcon(Window& window, const std::filesystem::path& data) {
  SpriteSheets sheets = loadSpriteSheets(data);
  window.setIcon(*sheets.sprites, kZwackelCells);
  return sheets;
}

// The sound effects, or silence without a sound device (said in one line); muted as the options
// or the remembered settings say.
std::unique_ptr<Sound> openSound(const GameOptions& options, const PlayerSettings& remembered,
                                 const std::filesystem::path& data) {
  std::vector<SampleFile> files = soundEffectFiles(data);
  readSamples(files);
  std::string noSound;
  std::unique_ptr<Sound> sound = openSoundOrSilence(files, noSound);
  if (!noSound.empty()) std::fprintf(stderr, "zwackel: %s\n", noSound.c_str());
  sound->setMuted(options.mute || !remembered.soundOn);
  return sound;
}

// A recording that cannot be written is said at once; the game goes on without it.
void tellRecordingFailure(const std::string& message) {
  std::fprintf(stderr, "zwackel: %s\n", message.c_str());
}

// The recorder whose end line is still to be written. Whatever ends the process in the meantime
// through exit() (a lost display: the X library ends the program with status 1) writes it.
Recorder* unfinishedRecording = nullptr;

void finishRecordingAtExit() {
  if (unfinishedRecording) unfinishedRecording->finish();
}

// The game as the player plays it; with --record every game of the run goes into the file too.
// The file is checked before the window opens, but created only once the game is ready to
// record: a run that fails before leaves an older file of that name alone.
int play(const GameOptions& options, const std::filesystem::path& data) {
  std::optional<StreamedFile> file;
  if (options.recordPath) file.emplace(*options.recordPath, "recording", tellRecordingFailure);
  SettingsStore settings = rememberedSettings();
  std::unique_ptr<Window> window = openWindow(options, settings.settings());
  SpriteSheets sheets = loadSheetsAndIcon(*window, data);
  GameRandom random;
  std::optional<Recorder> recorder;
  if (file) recorder.emplace(*file, window->keyboard(), random, kVersion);
  std::unique_ptr<Sound> sound = openSound(options, settings.settings(), data);
  Game game({window->canvas(), recorder ? recorder->keyboard() : window->keyboard(),
             window->clock(), random, *sound});
  game.mapPath = (data / "map.txt").string();
  game.steadyColours = options.steadyColours || settings.settings().steadyColours;
  startUp(game, sheets);
  App app(game);
  if (recorder) {
    app.observers.add(*recorder);
    file->open();
    recorder->startedUp(game);
    unfinishedRecording = &*recorder;
    std::atexit(finishRecordingAtExit);
  }
  DesktopSession session(*window, app, settings, screenshotFolder());
  while (!stopSignal() && session.step() != StepResult::Ended) {
  }
  // A stop signal leaves a game as Escape would: it pauses and falls silent.
  app.leaveGame();
  session.finish();
  if (recorder) recorder->finish();
  unfinishedRecording = nullptr;
  // The failure was told when it happened; the status says the recording is not whole.
  return file && !file->good() ? 1 : 0;
}

// --play: the recorded games in the window; the user's keys only end the replay.
int watch(const GameOptions& options, const std::filesystem::path& data,
          const Recording& recording) {
  const PlayerSettings remembered = rememberedSettings().settings();
  std::unique_ptr<Window> window = openWindow(options, remembered);
  SpriteSheets sheets = loadSheetsAndIcon(*window, data);
  RelayCanvas canvas(&window->canvas());
  ScriptedKeyboard recordedKeys;
  TickingClock recordedTime;  // every recorded tick runs when the replay's pace asks for it
  GameRandom random;
  SilentSound sound;
  Game game({canvas, recordedKeys, recordedTime, random, sound});
  game.mapPath = (data / "map.txt").string();
  game.steadyColours = options.steadyColours || remembered.steadyColours;
  startUp(game, sheets);
  App app(game);
  Playback playback(recording, app, recordedKeys, random);
  const std::string name = std::filesystem::path(*options.playPath).filename().string();
  watchRecording(playback,
                 {canvas, window->canvas(), window->keyboard(), window->clock(),
                  [&window](const std::string& status) { window->setTitle(status); },
                  [] { return stopSignal() != 0; }},
                 name, options.speed);
  if (const auto& divergence = playback.divergence()) {
    std::string where = divergence->tick == 0 ? "at start-up (another map?)"
                                              : "at tick " + std::to_string(divergence->tick);
    std::fprintf(stderr, "zwackel: %s:%d: the replay left the recorded game %s\n",
                 printable(*options.playPath).c_str(), divergence->line, where.c_str());
    return kExitReplayDiverged;
  }
  if (recording.cut) {
    std::fprintf(stderr, "zwackel: %s: %s\n", printable(*options.playPath).c_str(),
                 cutNotice(recording).c_str());
    return kExitRecordingCut;
  }
  return 0;
}

}  // namespace

// Bad arguments and unreadable recordings give status 2. Every other failure ends the program
// with one line and status 1, never with an abort: resources name their file, and anything else
// says what it was.
int main(int argc, char** argv) {
  using namespace zw;
  handleSignals();
  attachToParentConsole();
  GameOptions options;
  try {
    options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    const std::string message = std::string("zwackel: ") + e.what();
    // Started from a shortcut with a mistyped option, the player sees the box.
    if (standardErrorLeadsNowhere()) {
      zw::reportFatal(message + "\n\n" + usageHint());
    } else {
      std::fprintf(stderr, "%s\n%s", message.c_str(), usageText().c_str());
    }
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
  // A recording is read whole before any window opens: a bad one is refused, never half shown.
  std::optional<Recording> recording;
  try {
    if (options.playPath) recording = loadRecording(*options.playPath, kVersion);
  } catch (const RecordingError& e) {
    fail(printable(e.what()).c_str());
    return kExitRecordingRefused;
  } catch (const std::bad_alloc&) {
    return fail("out of memory reading the recording ", printable(*options.playPath).c_str());
  }
  try {
    const std::filesystem::path data =
        findDataFolderOfProcess(options.dataFolder, programFolder(), kInstalledDataFolder);
    const int status = recording ? watch(options, data, *recording) : play(options, data);
    // The window is closed and the recording whole: now end as the signal asked.
    if (const int signal = stopSignal()) endAsSignalled(signal);
    return status;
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
