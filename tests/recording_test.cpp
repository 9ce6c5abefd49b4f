// Recorded games: a run of the real title screen and game loop, recorded, replays in the
// simulator to the same state and in the window loop to the same frames; the recorder's keyboard
// pauses on focus loss as the one it stands for; the lines of the format; and every kind of
// damaged file, refused at the line where the damage is.
#include "game/recording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/build_info.h"
#include "game/fingerprint.h"
#include "game/playback.h"
#include "game/recorder.h"
#include "game/startup.h"
#include "game/watch_recording.h"
#include "platform/random.h"
#include "platform/relay_canvas.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "tools/sim/simulation.h"

namespace zw::test {
namespace {

using testing::HasSubstr;

// One recorded session serves the tests that need a real run: its text goes through parseRecording
// and is then played by the simulator or by WatchedReplay, whose fingerprints and frames are
// compared with those of the session. Other tests put small recordings together from headerLines,
// newGameLines, tickLine and their like, or take a text apart with lines(), change it and join it
// again. Line numbers in recordings count from 1 while the vectors count from 0, which explains
// the offsets of one below.
const std::string kMap = std::string(ZW_SOURCE_DIR) + "/tests/golden/map.txt";
const std::string kGolden = std::string(ZW_SOURCE_DIR) + "/tests/golden/session.zwrec";

// Played once for all tests: a few hundred ticks of the real loops.
const RecordedSession& session() {
  // Built on the first call and handed out as const, so the tests share one run and none can
  // change it for another.
  static const RecordedSession played(kMap);
  return played;
}

// A last line without its newline is returned like a complete one, so a round trip through
// joined() would complete it. Tests of unfinished lines therefore add the fragment after joining.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Builds a new simulation for each call, so no replay starts from the state another left behind.
// The key script stays empty: the keys come from the recording.
sim::PlaybackResult playInSimulator(const Recording& recording, const std::string& mapPath = kMap) {
  sim::SimOptions options;
  options.mapPath = mapPath;
  sim::KeyScript none;
  auto simulation = std::make_unique<sim::Simulation>(options, none, nullptr);
  return simulation->play(recording);
}

TEST(RecordingTest, TheSessionHoldsEveryStepOfTheRun) {
  std::vector<std::string> recorded = lines(session().text);
  auto count = [&](const std::string& prefix) {
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    return std::count_if(recorded.begin(), recorded.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(recorded[0], "zwackel-recording 1");
  EXPECT_EQ(recorded[1], std::string("game ") + kVersion);
  // Three stretches of play, begun by two new games and one resume, each closed by a pause.
  EXPECT_EQ(count("new "), 2);
  EXPECT_EQ(count("resume "), 1);
  EXPECT_EQ(count("pause"), 3);
  EXPECT_THAT(session().text, HasSubstr("settings level=4 personCount=100 startQuopplers=50"));
  // Walking east with a press of Space, and the press that resumed the game reaching the Player.
  EXPECT_THAT(session().text, HasSubstr("\nD+1 "));
  EXPECT_THAT(session().text, HasSubstr("\nresume "));
  // The lengths of the three stretches; their running totals 40, 55 and 72 come back in the window
  // replay.
  EXPECT_EQ(session().ticks, 40u + 15u + 17u);
  EXPECT_EQ(recorded.back().rfind("end ticks=72 fingerprint=", 0), 0u) << recorded.back();
}

TEST(RecordingTest, TheSimulatorReplaysTheSessionToTheSameState) {
  Recording recording = parseRecording(session().text, "session", kVersion);
  sim::PlaybackResult result = playInSimulator(recording);
  // The message is evaluated only when the check fails, so the empty optional is not dereferenced
  // on success.
  EXPECT_FALSE(result.divergence) << "diverged at tick " << result.divergence->tick;
  EXPECT_EQ(result.summary.ticks, 72u);
  // Checked against the live game as well as the end line: the end line alone would not show that
  // the recorder had written a wrong fingerprint.
  EXPECT_EQ(result.fingerprint, fingerprint(session().game));
  EXPECT_EQ(result.fingerprint, recording.finalFingerprint);
}

TEST(RecordingTest, TheGoldenRecordingIsWhatTheSessionRecordsToday) {
  // tools/update_golden.sh sets this to write the file again.
  if (std::getenv("ZW_WRITE_GOLDEN_RECORDING")) {
    // The temporary stream is closed at the end of this statement, so the comparison below reads
    // the finished file. Binary mode keeps the line ends as they are on each platform.
    std::ofstream(kGolden, std::ios::binary) << session().text;
  }
  EXPECT_EQ(readFile(kGolden), session().text)
      << "tests/golden/session.zwrec differs; after an intended change of the game or the "
         "format, write it again with tools/update_golden.sh";
}

// The window's replay loop on a scripted clock: every frame it shows is the frame the recorded
// game showed at that tick.
struct WatchedReplay {
  // The whole replay runs inside the constructor; a test then only looks at the frames and status
  // texts collected.
  WatchedReplay(const Recording& recording, int speed) {
    game.mapPath = kMap;
    startUp(game, sheets);
    Playback playback(recording, app, recordedKeys, random);
    // Stamps each frame with the playback's own tick count. The playback is local to this
    // constructor, so shown must not be drawn to once it has returned.
    shown.tickOf = [&] { return playback.ticksRun(); };
    clock.step = 1;
    Viewer viewer{canvas, shown, user, clock, [&](const std::string& status) {
                    statuses.push_back(status);
                    // The closing status names Escape as the way out; tapping it there lets
                    // watchRecording return.
                    if (status.find("Escape beendet") != std::string::npos) user.tap(Key::Escape);
                  }};
    watchRecording(playback, viewer, "session", speed);
  }

  // The order of the members matters, as they are initialised from top to bottom: canvas points to
  // shown, game refers to the devices above it, and app refers to game.
  FrameHashCanvas shown;
  RelayCanvas canvas{&shown};
  // Two keyboards keep the recorded keys apart from those of the person watching, so the Escape
  // that ends the replay does not reach the game as a key.
  ScriptedKeyboard recordedKeys, user;
  ScriptedClock clock;
  TickingClock recordedTime;
  GameRandom random;
  SpriteSheets sheets = blankSpriteSheets();
  SilentSound sound;
  Game game{{canvas, recordedKeys, recordedTime, random, sound}};
  App app{game};
  std::vector<std::string> statuses;
};

// Drops frames stamped 0, which were shown before the first tick had run.
std::vector<FrameHashCanvas::Frame> tickFrames(const std::vector<FrameHashCanvas::Frame>& all) {
  std::vector<FrameHashCanvas::Frame> result;
  for (const auto& frame : all) {
    if (frame.tick > 0) result.push_back(frame);
  }
  return result;
}

TEST(RecordingTest, TheWindowReplayShowsTheRecordedFramesAtTheirTicks) {
  Recording recording = parseRecording(session().text, "session", kVersion);
  std::vector<FrameHashCanvas::Frame> recorded = tickFrames(session().canvas.frames);
  ASSERT_EQ(recorded.size(), 72u);

  WatchedReplay normal(recording, 1);
  // These frames are not filtered, so the replay must show one frame for each tick and none before
  // tick 1.
  EXPECT_EQ(normal.shown.frames, recorded);
  EXPECT_THAT(normal.statuses, testing::Contains(HasSubstr("Pause (Titelbild)")));
  EXPECT_EQ(normal.statuses.back(),
            "Zwackel - Wiedergabe von session zu Ende - Tick 72 - Escape beendet");

  // Four ticks per interval: fewer frames, each the recorded one of its tick, and the last
  // frame of every stretch is shown.
  WatchedReplay fast(recording, 4);
  // At four ticks a frame, stretches of 40, 15 and 17 ticks make 10, 4 and 5 frames if a shorter
  // last step gets its own: 19 in all.
  ASSERT_LT(fast.shown.frames.size(), 30u);
  for (const auto& frame : fast.shown.frames) {
    // Tick n stands at index n - 1, and an unsigned 0 would wrap to a huge index.
    ASSERT_GE(frame.tick, 1u);
    EXPECT_EQ(frame, recorded[frame.tick - 1]) << "tick " << frame.tick;
  }
  std::vector<std::uint64_t> ticks;
  for (const auto& frame : fast.shown.frames) ticks.push_back(frame.tick);
  // The ends of the stretches. The second has 15 ticks, no multiple of four, so a fast replay must
  // cut its step short there.
  EXPECT_THAT(ticks, testing::IsSupersetOf({40u, 55u, 72u}));
}

TEST(RecordingTest, AReplayThatGoesItsOwnWaySaysWhereItBegan) {
  std::vector<std::string> recorded = lines(session().text);
  std::size_t firstTick = 0;
  while (recorded[firstTick].rfind("settings", 0) != 0) ++firstTick;
  // Now the index of tick 1, the line after the settings; tick 10 is nine further on.
  ++firstTick;
  // Tick 10 walks west instead of east.
  std::vector<std::string> changed = recorded;
  std::string& tick10 = changed[firstTick + 9];
  // Makes sure that the line holds only D, without another key or a press of Space, so changing
  // one letter turns the walk round.
  ASSERT_EQ(tick10.substr(0, 2), "D ");
  // Only the key changes; the fingerprint on the line is still that of the walk east, so the
  // replay must differ at this very tick.
  tick10[0] = 'A';
  sim::PlaybackResult result =
      playInSimulator(parseRecording(joined(changed), "changed", kVersion));
  ASSERT_TRUE(result.divergence);
  EXPECT_EQ(result.divergence->tick, 10u);
  EXPECT_EQ(result.divergence->line, int(firstTick + 10));

  // Another map: already the start-up world differs.
  std::vector<std::string> rows = lines(readFile(kMap));
  // Changes one tile whatever it held before. Had a fixed value been written, it might have
  // matched the map and left it unchanged.
  rows[100][100] = rows[100][100] == '0' ? '2' : '0';
  // Declared before the call so that the directory with the changed map lasts as long as the
  // replay.
  TempDir scratch;
  sim::PlaybackResult onOtherMap = playInSimulator(
      parseRecording(session().text, "session", kVersion), scratch.write("map.txt", joined(rows)));
  ASSERT_TRUE(onOtherMap.divergence);
  EXPECT_EQ(onOtherMap.divergence->tick, 0u);
  EXPECT_EQ(onOtherMap.divergence->line, 3);
}

TEST(RecordingTest, TickLinesSayWhatTheTickRead) {
  const struct {
    // The flags stand in the order of the letters W, A, S, D, followed by the number of presses of
    // Space, which is written only when it is above 0.
    TickKeys keys;
    const char* line;
  } cases[] = {
      {{}, "- 0000\n"},
      {{false, false, false, true, 0}, "D 0000\n"},
      {{true, true, true, true, 0}, "WASD 0000\n"},
      {{true, false, false, true, 2}, "WD+2 0000\n"},
      {{false, false, false, false, 1}, "-+1 0000\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tickLine(c.keys, 0), c.line);
    // The smallest complete recording around one tick line, so each line is written by tickLine
    // and read back by the parser.
    std::string text = headerLines("v", 0) + newGameLines(1, kPresets[2]) + c.line + endLine(1, 0);
    Recording read = parseRecording(text, "r", "v");
    // The new game with its settings is one entry and the tick the other; the header and the end
    // line are not entries.
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].keys, c.keys) << c.line;
  }
  // The fingerprint takes four lowercase hex digits, padded with zeros as in the lines above.
  EXPECT_EQ(tickLine({}, 0xbeef), "- beef\n");
}

// The game loop sets the focus-loss key on the keyboard it is given, which while recording is
// the recorder's: a player who leaves the window mid-game finds it paused, recorded or not.
TEST(RecordingTest, LosingTheFocusWhileRecordingPressesTheFocusLossKey) {
  ScriptedKeyboard keyboard;
  GameRandom random;
  StringSink file;
  Recorder recorder(file, keyboard, random, kVersion);
  {
    // The key is set on the recorder's keyboard while the loss of focus arrives at the one
    // underneath. The block ends its lifetime, and with it the setting.
    FocusLossKey pause(recorder.keyboard(), Key::Escape);
    keyboard.state.focusLost();
    EXPECT_EQ(recorder.keyboard().keyHit(Key::Escape), 1);
  }
  keyboard.state.focusLost();
  EXPECT_EQ(recorder.keyboard().keyHit(Key::Escape), 0) << "the key is unset again";
}

TEST(RecordingTest, DamagedFilesAreRefusedAtTheLineOfTheDamage) {
  const std::string good = headerLines("1.0.0", 0x0123456789abcdefULL) +
                           newGameLines(4000000000u, kPresets[3]) + "D 1234\n-+2 abcd\n" +
                           pauseLine() + resumeLine(0xfedcba9876543210ULL) + "WA 0000\n" +
                           pauseLine() + endLine(3, 42);
  ASSERT_NO_THROW(parseRecording(good, "good", "1.0.0"));
  std::vector<std::string> goodLines = lines(good);
  auto with = [&](std::size_t line, const std::string& text) {
    std::vector<std::string> l = goodLines;
    l[line - 1] = text;
    return joined(l);
  };
  auto without = [&](std::size_t line) {
    std::vector<std::string> l = goodLines;
    l.erase(l.begin() + std::ptrdiff_t(line - 1));
    return joined(l);
  };
  const struct {
    std::string name, text, message;
  } cases[] = {
      {"empty file", "", "f:1: the file is empty"},
      {"another kind of file", "hello\n", "f:1: not a Zwackel recording"},
      {"a later format", with(1, "zwackel-recording 2"), "f:1: recording format '2'; this game"},
      {"another version", with(2, "game 0.9.0"),
       "f:2: recorded by zwackel 0.9.0; this is zwackel 1.0.0"},
      {"no start-up fingerprint", with(3, "startup 0123"), "f:3: expected 'startup'"},
      {"cut within the header", joined({goodLines.begin(), goodLines.begin() + 2}),
       "f:3: the recording stops within its first three lines"},
      {"cut in the middle of the header", good.substr(0, 30),
       "f:2: the recording stops within its first three lines"},
      {"a tick line lost", without(7), "f:11: the end line counts 3 ticks, the recording holds 2"},
      {"a corrupted tick", with(6, "D 12g4"), "f:6: cannot read this line"},
      {"keys out of order", with(6, "DW 1234"), "f:6: cannot read this line"},
      {"no space presses", with(7, "-+0 abcd"), "f:7: cannot read this line"},
      {"a stray byte", with(6, std::string("D\0 1234", 7)), "f:6: cannot read this line"},
      {"settings missing", without(5), "f:5: expected the settings line after 'new'"},
      {"a bad setting",
       with(5,
            "settings level=4 personCount=x startQuopplers=50 "
            "growthThreshold=595 greed=200 lure=200 quopplerSpeed=1 "
            "personSpeed=1"),
       "f:5: expected the settings line"},
      {"a preset's name with other values",
       with(5,
            "settings level=4 personCount=1000000 startQuopplers=50 "
            "growthThreshold=595 greed=200 lure=200 quopplerSpeed=1 "
            "personSpeed=1"),
       "f:5: these are not the settings of preset 4, the only ones the game records"},
      {"the preset's own growth threshold",
       with(5,
            "settings level=1 personCount=100 startQuopplers=0 "
            "growthThreshold=550 greed=10 lure=5 quopplerSpeed=1 "
            "personSpeed=1"),
       "f:5: these are not the settings of preset 1"},
      {"a line too long to be one the game writes", with(6, "D " + std::string(300, ' ')),
       "f:6: a line of more than 256 characters"},
      {"a bad level",
       with(5,
            "settings level=6 personCount=100 startQuopplers=50 "
            "growthThreshold=595 greed=200 lure=200 quopplerSpeed=1 "
            "personSpeed=1"),
       "f:5: expected the settings line"},
      {"a seed too large", with(4, "new 4294967296"), "f:4: expected 'new' and a seed"},
      {"a short random state", with(9, "resume fedcba98"), "f:9: expected 'resume'"},
      {"a tick before any game", joined({goodLines[0], goodLines[1], goodLines[2], "D 1234"}),
       "f:4: a tick before the first new game"},
      {"resume before any game",
       joined({goodLines[0], goodLines[1], goodLines[2], "resume 0000000000000000"}),
       "f:4: resume without a game to resume"},
      {"text after the end", good + "D 0000\n", "f:13: text after the end line"},
      // Not a line the killed game was writing: nothing comes after the end line.
      {"unfinished text after the end", good + "/", "f:13: text after the end line"},
      {"a blank line", with(8, ""), "f:8: cannot read this line"},
      {"an end without fingerprint", with(12, "end ticks=3"), "f:12: expected 'end ticks=N"},
      // 2^64 + 3: a count that wrapped around to the 3 ticks held would pass.
      {"a tick count past 64 bits",
       with(12, "end ticks=18446744073709551619 fingerprint=000000000000002a"),
       "f:12: expected 'end ticks=N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parseRecording(c.text, "f", "1.0.0");
      ADD_FAILURE() << "accepted";
    } catch (const RecordingError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
    }
  }
  // Line ends from a mail program are no damage.
  std::string crlf;
  for (const std::string& line : goodLines) crlf += line + "\r\n";
  EXPECT_NO_THROW(parseRecording(crlf, "crlf", "1.0.0"));
}

// A game killed at any moment must leave all but its last second of play: the recorder flushes
// whenever a tick ends a second or more after the last flush, and at every pause.
TEST(RecordingTest, TheRecordingIsFlushedAtEveryPauseAndOnceASecond) {
  TestGame t;
  ScriptedKeyboard keyboard;
  GameRandom random;
  StringSink file;
  Recorder recorder(file, keyboard, random, kVersion);
  t.game.nowTime = 5000;
  recorder.startedUp(t.game);
  // Nothing is left waiting, so even a game killed before its first tick leaves a readable header.
  EXPECT_EQ(file.flushed, file.text.size()) << "the header at once";
  recorder.newGameStarted(t.game, 1);
  std::size_t lastFlushed = file.flushed;
  // 200 ticks 31 ms apart, through a wrap of the millisecond clock.
  t.game.nowTime = 0x7FFFFF00;
  std::int32_t lastFlushTime = t.game.nowTime;
  for (int tick = 0; tick < 200; ++tick) {
    // Added as unsigned, since signed overflow is undefined. The start lies 256 ms before the
    // wrap, and the ninth step of 31 ms crosses it.
    t.game.nowTime = std::int32_t(std::uint32_t(t.game.nowTime) + 31u);
    recorder.tickStarting(t.game);
    recorder.tickEnded(t.game);
    // The sink shows only how far it has been flushed, so a flush is noticed by that length having
    // grown.
    if (file.flushed != lastFlushed) {
      lastFlushed = file.flushed;
      lastFlushTime = t.game.nowTime;
    }
    // The unsigned difference stays right across the wrap. 32 ticks after a flush make 992 ms; the
    // 33rd makes 1023, so that tick must flush and set the difference back to 0.
    EXPECT_LT(std::uint32_t(t.game.nowTime) - std::uint32_t(lastFlushTime), 1000u)
        << "tick " << tick;
  }
  // Before the pause, the flushed part must already hold the three header lines, the two of the
  // new game and at least 170 of the 200 ticks.
  EXPECT_GE(std::count(file.text.begin(), file.text.begin() + std::ptrdiff_t(file.flushed), '\n'),
            3 + 2 + 170);
  recorder.gamePaused(t.game);
  EXPECT_EQ(file.flushed, file.text.size()) << "a pause flushes";
  recorder.finish();
  EXPECT_EQ(file.flushed, file.text.size());
  // A pause after finish must add nothing: the parser refuses text behind the end line.
  recorder.gamePaused(t.game);
  EXPECT_EQ(lines(file.text).back().rfind("end ticks=200 ", 0), 0u) << "nothing after the end";
}

// A game killed while it records leaves a recording without its end line, perhaps with its last
// line unfinished: it plays up to its last complete line, and is marked cut.
TEST(RecordingTest, ACutRecordingKeepsEveryCompleteLine) {
  const std::string good = headerLines("1.0.0", 7) + newGameLines(5, kPresets[3]) + "D 1234\n" +
                           "-+2 abcd\n" + pauseLine() + resumeLine(9) + "WA 0000\n" +
                           newGameLines(6, recordedDifficulty(2)) + "S 0001\n" + endLine(4, 42);
  const std::vector<std::string> goodLines = lines(good);
  // Keeps whole lines only, each with its newline; a case that needs an unfinished line adds a
  // fragment itself.
  auto firstLines = [&](std::size_t count) {
    return joined({goodLines.begin(), goodLines.begin() + std::ptrdiff_t(count)});
  };
  using Kind = RecordedEntry::Kind;
  const struct {
    const char* name;
    std::string text;
    std::uint64_t ticks;
    std::vector<Kind> kinds;
  } cases[] = {
      {"after the header", firstLines(3), 0, {}},
      {"after a new game", firstLines(5), 0, {Kind::NewGame}},
      {"between a new game and its settings", firstLines(4), 0, {}},
      {"after a tick", firstLines(6), 1, {Kind::NewGame, Kind::Tick}},
      {"in the middle of a tick line", firstLines(6) + "-+", 1, {Kind::NewGame, Kind::Tick}},
      {"after a pause and a resume",
       firstLines(9),
       2,
       {Kind::NewGame, Kind::Tick, Kind::Tick, Kind::Pause, Kind::Resume}},
      {"a second game without its settings",
       firstLines(11),
       3,
       {Kind::NewGame, Kind::Tick, Kind::Tick, Kind::Pause, Kind::Resume, Kind::Tick}},
      {"in the middle of the end line",
       good.substr(0, good.size() - 5),
       4,
       {Kind::NewGame, Kind::Tick, Kind::Tick, Kind::Pause, Kind::Resume, Kind::Tick, Kind::NewGame,
        Kind::Tick}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recording read = parseRecording(c.text, "f", "1.0.0");
    EXPECT_TRUE(read.cut);
    EXPECT_EQ(read.ticks, c.ticks);
    std::vector<Kind> kinds;
    for (const RecordedEntry& entry : read.entries) kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(cutNotice(read),
              "cut after tick " + std::to_string(c.ticks) + "; the end state cannot be checked");
  }
  // The flag comes from the lost end line alone; the complete text must not carry it.
  EXPECT_FALSE(parseRecording(good, "f", "1.0.0").cut);
}

// The session's recording cut after its 30th tick plays those 30 ticks exactly as the whole
// recording does, and has nothing to say about its end.
TEST(RecordingTest, ACutRecordingPlaysToItsLastCompleteTick) {
  const std::vector<std::string> all = lines(session().text);
  const Recording whole = parseRecording(session().text, "session", kVersion);
  int lastLine = 0, ticks = 0;
  for (const RecordedEntry& entry : whole.entries) {
    // The count goes up only for ticks, because && stops at other entries. The entry's line counts
    // from 1, so it is also the number of lines to keep.
    if (entry.kind == RecordedEntry::Kind::Tick && ++ticks == 30) lastLine = entry.line;
  }
  // Two characters of the following line are added, as if the game had been killed while writing
  // it.
  const std::string cutText =
      joined({all.begin(), all.begin() + lastLine}) + all[std::size_t(lastLine)].substr(0, 2);
  const Recording cut = parseRecording(cutText, "cut", kVersion);
  const sim::PlaybackResult played = playInSimulator(cut);
  EXPECT_EQ(played.summary.ticks, 30u);
  // Without an end line there is no final fingerprint to compare, and that must not be reported as
  // a divergence.
  EXPECT_FALSE(played.divergence);
  // In the window: the same frames as the whole recording's first 30 ticks, then the end.
  WatchedReplay watchedCut(cut, 1);
  WatchedReplay watchedWhole(whole, 1);
  const auto cutFrames = tickFrames(watchedCut.shown.frames);
  // Fixes the length first: the comparison below looks only at as many of the whole recording's
  // frames as the cut one has.
  ASSERT_EQ(cutFrames.size(), 30u);
  const auto wholeFrames = tickFrames(watchedWhole.shown.frames);
  EXPECT_TRUE(std::equal(cutFrames.begin(), cutFrames.end(), wholeFrames.begin()));
  // The closing status says that the replay breaks off after tick 30, unlike that of a complete
  // recording, which says it is at its end.
  EXPECT_EQ(watchedCut.statuses.back(),
            "Zwackel - Wiedergabe von session bricht nach Tick 30 ab - Escape beendet");
}

}  // namespace
}  // namespace zw::test
