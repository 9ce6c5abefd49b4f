// zwackel-sim: runs the game without a window from a seed and a key script, optionally writing
// a trace of every tick and the sounds it plays, and reports how fast the ticks ran.
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/build_info.h"
#include "game/recording.h"
#include "platform/data_folder.h"
#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/windows/console.h"
#include "tools/sim/options.h"
#include "tools/sim/simulation.h"
#include "tools/sim/trace.h"
#include "tools/sim/trace_output.h"
#include "tools/trace_format/input_error.h"
#include "tools/trace_format/key_script.h"

namespace {

using namespace zw;
using namespace zw::sim;

// A replay adds the fingerprint of the state it ended in.
void printSummary(const RunSummary& summary, const std::optional<PlaybackResult>& played) {
  double rate = summary.seconds > 0 ? double(summary.ticks) / summary.seconds : 0.0;
  std::printf("ticks=%" PRIu64 " seconds=%.3f ticks_per_second=%.1f actors=%zu quopplers=%d day=%d",
              summary.ticks, summary.seconds, rate, summary.actors, summary.quopplersOnMap,
              summary.dayCount);
  if (played) std::printf(" fingerprint=%s", fingerprintText(played->fingerprint).c_str());
  std::printf("\n");
}

// The replay's verdict: silent when it ended where the recorded game did.
int judge(const PlaybackResult& result, const Recording& recording, const std::string& path) {
  if (!result.divergence) {
    if (!recording.cut) return 0;
    std::fprintf(stderr, "zwackel-sim: %s: %s\n", printable(path).c_str(),
                 cutNotice(recording).c_str());
    return kExitRecordingCut;
  }
  const Divergence& d = *result.divergence;
  std::string where = d.tick == 0 ? "at start-up (another map or another build?)"
                                  : "at tick " + std::to_string(d.tick);
  std::fprintf(stderr,
               "zwackel-sim: %s:%d: the replay left the recorded game %s; final fingerprint %s, "
               "recorded %s\n",
               printable(path).c_str(), d.line, where.c_str(),
               fingerprintText(result.fingerprint).c_str(),
               fingerprintText(recording.finalFingerprint).c_str());
  return kExitReplayDiverged;
}

// The game's own messages may run over several lines (the folders the data search tried); the
// simulator keeps to one line per error, the later lines joined by "; ".
std::string oneLine(const std::string& message) {
  std::string line;
  std::istringstream lines(message);
  for (std::string part; std::getline(lines, part);) {
    part.erase(0, part.find_first_not_of(' '));
    if (part.empty()) continue;
    if (!line.empty()) line += line.back() == ':' ? " " : "; ";
    line += part;
  }
  return line;
}

int run(const char* argv0, const std::vector<std::string>& args) {
  SimOptions options = parseOptions(args);
  if (options.showHelp) {
    std::fputs(usageText(), stdout);
    return 0;
  }
  // The map, unless --map names one, and the sheets that pictures are drawn with come from the
  // same data folder as the game's, so that both play and look the same.
  std::filesystem::path dataFolder;
  if (!options.mapPath || !options.shots.empty()) {
    dataFolder = zw::findDataFolderOfProcess(options.dataFolder, zw::runningProgramFolder(argv0),
                                             zw::kInstalledDataFolder);
    if (!options.mapPath) options.mapPath = (dataFolder / "map.txt").string();
  }
  // Opened now, read as the ticks go: a bad line is reported when its tick comes, and as the
  // trace is held back until the end, a failed run still writes nothing.
  KeyScript script = options.keysPath ? loadKeyScript(*options.keysPath) : KeyScript();
  std::optional<Recording> recording;
  if (options.playPath) recording = loadRecording(*options.playPath, kVersion);

  std::unique_ptr<TraceOutput> output;
  std::unique_ptr<TraceWriter> writer;
  if (options.tracePath) {
    output = std::make_unique<TraceOutput>(*options.tracePath);
    writer = std::make_unique<TraceWriter>(output->file());
  }
  std::unique_ptr<TraceOutput> sounds;
  if (options.soundsPath) sounds = std::make_unique<TraceOutput>(*options.soundsPath, "sounds");
  // Large: the whole game with its actors lives in it.
  auto simulation = std::make_unique<Simulation>(options, script, writer.get(), dataFolder,
                                                 sounds ? sounds->file() : nullptr);
  std::optional<PlaybackResult> played;
  if (recording) played = simulation->play(*recording);
  RunSummary summary = played ? played->summary : simulation->run();
  if (writer && writer->failed())
    throw InputError("cannot write trace " + zw::printable(*options.tracePath));
  if (sounds && std::ferror(sounds->file()))
    throw InputError("cannot write sounds " + zw::printable(*options.soundsPath));
  if (output) output->commit();
  if (sounds) sounds->commit();
  if (!options.quiet && !options.traceToStdout() && !options.soundsToStdout()) {
    printSummary(summary, played);
  }
  return played ? judge(*played, *recording, *options.playPath) : 0;
}

}  // namespace

// Bad input and unreadable files give status 2; running out of memory, or any other failure,
// status 1. Either way one line, never an abort.
int main(int argc, char** argv) {
  zw::writeStandardOutputAsBytes();
  try {
    return run(argv[0], std::vector<std::string>(argv + 1, argv + argc));
  } catch (const InputError& e) {
    std::fprintf(stderr, "zwackel-sim: %s\n", e.what());
    return kExitBadInput;
  } catch (const zw::ResourceError& e) {
    std::fprintf(stderr, "zwackel-sim: %s\n", oneLine(e.what()).c_str());
    return kExitBadInput;
  } catch (const zw::RecordingError& e) {
    std::fprintf(stderr, "zwackel-sim: %s\n", zw::printable(e.what()).c_str());
    return zw::kExitRecordingRefused;
  } catch (const std::bad_alloc&) {
    std::fputs("zwackel-sim: out of memory\n", stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zwackel-sim: unexpected failure: %s\n", zw::printable(e.what()).c_str());
  } catch (...) {
    std::fputs("zwackel-sim: unexpected failure\n", stderr);
  }
  return 1;
}
