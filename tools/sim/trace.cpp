// Writing the trace records. Keys appear in a fixed order and numbers in a fixed form, so the
// same run always gives the same bytes.
#include "tools/sim/trace.h"

#include "rules/game.h"
#include "tools/trace_format/json_text.h"
#include "tools/trace_format/trace_state.h"

namespace zw::sim {

// Builds each record in one reused string and hands it to the stream in a single write. Random
// draws pile up through drawLog and go out with whichever record is written next. startTick has to
// copy the grid before the tick changes it, because writeTick lists the cells that differ from
// that copy. The observer methods number records from 1 with the writer's own counters, and ticks
// count on across new games; a direct writeReset uses the number it is given and leaves the
// counters alone.
void TraceWriter::newGameStarted(const Game& game, std::uint32_t) { writeReset(game, ++games_); }

void TraceWriter::tickEnded(const Game& game) { writeTick(game, games_, ++ticks_); }

void TraceWriter::writeReset(const Game& game, int gameNumber) {
  line_ = "{\"type\":\"reset\",\"game\":";
  appendInt(line_, gameNumber);
  line_ += ",\"grid\":";
  appendGrid(game);
  line_ += ",\"state\":";
  appendState(line_, game);
  line_ += ",\"draws\":";
  appendDraws();
  line_ += ",\"settings\":";
  appendSettings(game);
  line_ += '}';
  emitLine();
}

// writeTick looks up every cell of the current grid in this copy, so the two must have the same
// size.
void TraceWriter::startTick(const Game& game) { tilesAtTickStart_ = game.tiles; }

void TraceWriter::writeTick(const Game& game, int gameNumber, std::uint64_t tick) {
  line_ = "{\"type\":\"tick\",\"game\":";
  appendInt(line_, gameNumber);
  line_ += ",\"tick\":";
  appendInt(line_, std::int64_t(tick));
  line_ += ",\"state\":";
  appendState(line_, game);
  line_ += ",\"tiles\":";
  appendChangedTiles(game);
  line_ += ",\"draws\":";
  appendDraws();
  line_ += '}';
  emitLine();
}

// Row r as one string, character c holding the code of column c; map codes are single digits.
void TraceWriter::appendGrid(const Game& game) {
  const TileGrid& tiles = game.tiles;
  line_ += '[';
  for (int row = 0; row < tiles.rows(); ++row) {
    if (row > 0) line_ += ',';
    line_ += '"';
    for (int column = 0; column < tiles.columns(); ++column) {
      // Code 7 becomes '7'; a code of 10 would come out as ':'.
      line_ += static_cast<char>('0' + tiles.at(column, row));
    }
    line_ += '"';
  }
  line_ += ']';
}

void TraceWriter::appendSettings(const Game& game) {
  line_ += '{';
  const Difficulty settings = difficultyInForce(game);
  // Every number can end in a comma because difficultyName always follows.
  forEachNumber(settings, [this](const char* key, int value) {
    appendString(line_, key);
    line_ += ':';
    appendInt(line_, value);
    line_ += ',';
  });
  line_ += "\"difficultyName\":";
  appendString(line_, game.difficulty.difficultyName);
  line_ += '}';
}

// Sorted by column, then row.
void TraceWriter::appendChangedTiles(const Game& game) {
  const TileGrid& tiles = game.tiles;
  line_ += '[';
  bool first = true;
  for (int column = 0; column < tiles.columns(); ++column) {
    for (int row = 0; row < tiles.rows(); ++row) {
      int code = tiles.at(column, row);
      // Only the two ends of the tick are compared, so a cell that changed and changed back is
      // left out. Cell (3,2) going from 1 to 4 gives [3,2,4].
      if (tilesAtTickStart_.at(column, row) == code) continue;
      if (!first) line_ += ',';
      first = false;
      line_ += '[';
      appendInt(line_, column);
      line_ += ',';
      appendInt(line_, row);
      line_ += ',';
      appendInt(line_, code);
      line_ += ']';
    }
  }
  line_ += ']';
}

void TraceWriter::appendDraws() {
  line_ += '[';
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    const RandomDraw& draw = draws_[i];
    if (i > 0) line_ += ',';
    // A draw of 4 from 1 to 6 gives ["Rand",1,6,4]; the other kind keeps its fractions.
    if (draw.kind == RandomDraw::Kind::Rand) {
      line_ += "[\"Rand\",";
      appendInt(line_, std::int64_t(draw.lo));
      line_ += ',';
      appendInt(line_, std::int64_t(draw.hi));
      line_ += ',';
      appendInt(line_, std::int64_t(draw.result));
    } else {
      line_ += "[\"Rnd\",";
      appendDouble(line_, draw.lo);
      line_ += ',';
      appendDouble(line_, draw.hi);
      line_ += ',';
      appendDouble(line_, draw.result);
    }
    line_ += ']';
  }
  line_ += ']';
  // Emptied so that no draw appears in two records; the vector itself stays, so the pointer from
  // drawLog remains good.
  draws_.clear();
}

void TraceWriter::emitLine() {
  // A failed write sets the stream's error flag, which failed() reads later.
  line_ += '\n';
  std::fwrite(line_.data(), 1, line_.size(), out_);
}

}  // namespace zw::sim
