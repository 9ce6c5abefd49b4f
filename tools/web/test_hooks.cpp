// The test hooks and the functions the page exports for them (see zwackel.html).
#include "tools/web/test_hooks.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "game/build_info.h"
#include "game/recording.h"
#include "platform/web/web_canvas.h"
#include "rules/game.h"
#include "tools/trace_format/input_error.h"
#include "tools/trace_format/trace_state.h"

namespace zw {

namespace {

TestHooks* active = nullptr;
TestRecording* activeRecording = nullptr;

// clang-format off
// -1 when the address has no usable seed: it must be written as plain decimal digits.
EM_JS(double, seedOnPage, (), {
  const text = new URLSearchParams(location.search).get("seed");
  const seed = Number(text);
  return text !== null && String(seed) === text && Number.isInteger(seed) && seed >= 0 &&
         seed <= 4294967295 ? seed : -1;
});
// clang-format on

}  // namespace

std::optional<std::uint32_t> testSeedFromAddress() {
  double seed = seedOnPage();
  if (seed < 0) return std::nullopt;
  return static_cast<std::uint32_t>(seed);
}

bool TestHooks::takeStep() {
  if (stepTaken_) {
    sim::appendState(recorded_, game_);
    recorded_ += '\n';
    stepTaken_ = false;
  }
  if (pending_.empty()) return false;
  if (pending_.front()) holdAndPress(pending_.front()->tickKeys(), keys_);
  pending_.pop_front();
  stepTaken_ = true;
  return true;
}

void TestHooks::queue(const std::string& script) {
  sim::KeyScript parsed = sim::parseKeyScript(script, "script");
  std::deque<std::optional<sim::KeyLine>> lines;
  for (std::uint64_t tick = 1; !parsed.atEnd(); ++tick) {
    lines.push_back(parsed.next());
    if (lines.back()->newGame) {
      throw sim::InputError("script:" + std::to_string(tick) +
                            ": NEW is not played here; press Enter on the title screen");
    }
  }
  pending_.insert(pending_.end(), lines.begin(), lines.end());
}

void TestHooks::queueSteps(int steps) { pending_.insert(pending_.end(), std::size_t(steps), {}); }

std::string TestHooks::takeRecordedStates() {
  std::string states;
  states.swap(recorded_);
  return states;
}

std::string TestHooks::stateJson() const {
  std::string state;
  sim::appendState(state, game_);
  return state;
}

std::vector<std::uint8_t> TestHooks::uploadedSheet(bool sprites, bool smoothed) {
  return canvas_.uploadedPixels(sprites ? *game_.spriteSheet : *game_.tileSheet, smoothed);
}

TestRecording::TestRecording(Keyboard& keyboard, const TestSeededRandom& random)
    : random_(random), recorder_(text_, keyboard, random, kVersion) {}

const std::string& TestRecording::finish() {
  recorder_.finish();
  return text_.text;
}

ActiveTestHooks::ActiveTestHooks(TestHooks& hooks, TestRecording* recording) {
  active = &hooks;
  activeRecording = recording;
}

ActiveTestHooks::~ActiveTestHooks() {
  active = nullptr;
  activeRecording = nullptr;
}

}  // namespace zw

// The page's side. Each returned text or buffer lives until the next call.
namespace {
std::vector<std::uint8_t> uploadedSheet;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zwackel_state() {
  static std::string text;
  text = zw::active ? zw::active->stateJson() : "null";
  return text.c_str();
}

// Returns the number of steps now queued, or -1 when the script was refused (the reason goes to
// the console) or the page is not in test mode.
EMSCRIPTEN_KEEPALIVE int zwackel_step(const char* script) {
  if (!zw::active || !zw::active->stepping()) return -1;
  try {
    zw::active->queue(script);
  } catch (const zw::sim::InputError& e) {
    std::fprintf(stderr, "zwackel_step: %s\n", e.what());
    return -1;
  }
  return int(zw::active->pendingSteps());
}

// Queues `steps` steps that leave the keys to the page; returns the steps now queued, or -1 when
// the page is not in test mode.
EMSCRIPTEN_KEEPALIVE int zwackel_run(int steps) {
  if (!zw::active || !zw::active->stepping() || steps < 0) return -1;
  zw::active->queueSteps(steps);
  return int(zw::active->pendingSteps());
}

// The run as recorded so far, ended: nothing is recorded after it. Empty outside test mode.
EMSCRIPTEN_KEEPALIVE const char* zwackel_recording() {
  static std::string text;
  text = zw::activeRecording ? zw::activeRecording->finish() : "";
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int zwackel_pending_steps() {
  return zw::active ? int(zw::active->pendingSteps()) : -1;
}

EMSCRIPTEN_KEEPALIVE const char* zwackel_recorded_states() {
  static std::string text;
  text = zw::active ? zw::active->takeRecordedStates() : "";
  return text.c_str();
}

// The sheet (1 sprites, 0 tiles) as uploaded, sharp or smoothed: its RGBA bytes, as many as
// zwackel_uploaded_sheet_size says.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zwackel_uploaded_sheet(int sprites, int smoothed) {
  uploadedSheet = zw::active ? zw::active->uploadedSheet(sprites != 0, smoothed != 0)
                             : std::vector<std::uint8_t>();
  return uploadedSheet.data();
}

EMSCRIPTEN_KEEPALIVE int zwackel_uploaded_sheet_size() { return int(uploadedSheet.size()); }

}  // extern "C"
