// Checks what the simulator's trace says about a game: the actor arrays, which actors outside
// the list are traced, the changed tiles of a tick and the random draws in call order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/detached_actors.h"
#include "rules/quoppler.h"
#include "rules/sparkle.h"
#include "support/test_game.h"
#include "tools/sim/trace.h"
#include "tools/trace_format/trace_state.h"

namespace zw::sim {
namespace {

using test::TestGame;

std::vector<std::int64_t> Ids(const std::vector<const Actor*>& actors) {
  std::vector<std::int64_t> ids;
  for (const Actor* a : actors) ids.push_back(a->id);
  return ids;
}

std::string ActorText(const Actor& actor) {
  std::string out;
  appendActor(out, actor);
  return out;
}

// Captures what a TraceWriter writes.
struct CapturedTrace {
  CapturedTrace() : file(std::tmpfile()), writer(file) {}
  ~CapturedTrace() { std::fclose(file); }
  std::string text() {
    std::fflush(file);
    std::rewind(file);
    std::string all;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) all += char(c);
    return all;
  }
  std::FILE* file;
  TraceWriter writer;
};

TEST(SimTraceTest, ActorArraysHoldEveryFieldAndNullsWhereAClassHasNone) {
  TestGame t;
  auto person = t.add<Person>(100, 200);
  person->heading = Heading::East;
  person->diamonds = 7;
  person->stepsLeft = 3;
  person->speed = 1;
  person->animFrame = 5;
  auto quoppler = t.add<Quoppler>(10, 20);
  person->contact = quoppler;
  auto sparkle = t.add<Sparkle>(30, 40);
  sparkle->kind = ActorKind::Sparkle;

  EXPECT_EQ(ActorText(*person), "[1,\"Person\",0,100,200,5,8,2,3,7,3,1]");
  EXPECT_EQ(ActorText(*quoppler), "[2,\"Quoppler\",2,10,20,0,8,null,0,0,0,1]");
  EXPECT_EQ(ActorText(*sparkle), "[3,\"Sparkle\",3,30,40,0,8,null,null,null,null,null]");
}

TEST(SimTraceTest, IdsPastThirtyTwoBitsAreWrittenExactly) {
  TestGame t;
  t.game.nextActorId = std::int64_t{1} << 32;  // what years of Sparkles would reach
  auto sparkle = t.add<Sparkle>(30, 40);
  auto person = t.add<Person>(8, 8);
  person->contact = t.add<Person>(16, 16);
  EXPECT_EQ(sparkle->id, 4294967296);
  EXPECT_EQ(ActorText(*sparkle).substr(0, 12), "[4294967296,");
  EXPECT_EQ(ActorText(*person).substr(0, 12), "[4294967297,");
  EXPECT_NE(ActorText(*person).find(",4294967298,"), std::string::npos) << ActorText(*person);
  EXPECT_EQ(t.game.nextActorId, 4294967299);
}

TEST(SimTraceTest, DetachedHoldsUnlistedActorsReachableFromTheFocusOrAContact) {
  TestGame t;
  auto listed = t.add<Person>(0, 0);           // id 1
  auto focus = makeActor<Person>(t.game);      // id 2, left the list
  auto named = makeActor<Person>(t.game);      // id 3, named by a listed actor
  auto chained = makeActor<Quoppler>(t.game);  // id 4, named only by a detached one
  auto loop = makeActor<Person>(t.game);       // id 5, names 4 back
  auto forgotten = makeActor<Person>(t.game);  // id 6, names a listed actor, named by nobody
  auto other = t.add<Person>(0, 0);            // id 7, listed and named by a detached one

  t.game.focusActor = focus;
  listed->contact = named;
  named->contact = loop;
  loop->contact = chained;
  chained->contact = loop;
  focus->contact = other;
  forgotten->contact = listed;

  EXPECT_EQ(Ids(detachedActors(t.game)), (std::vector<std::int64_t>{2, 3, 4, 5}));

  t.game.focusActor = listed;
  listed->contact = nullptr;
  EXPECT_TRUE(detachedActors(t.game).empty());
  chained->contact = nullptr;  // the two name each other and would never be freed
}

TEST(SimTraceTest, ATickRecordListsChangedTilesByColumnThenRowAndItsDraws) {
  TestGame t;
  t.game.focusActor = t.add<Person>(40, 40);
  CapturedTrace trace;
  t.random.recordInto(trace.writer.drawLog());
  t.game.tiles.set(9, 9, Diamond);

  trace.writer.startTick(t.game);
  t.game.tiles.set(5, 7, Wall);
  t.game.tiles.set(3, 9, Diamond);
  t.game.tiles.set(5, 2, Diamond);
  t.game.tiles.set(9, 9, Floor);
  t.game.tiles.set(8, 8, Diamond);
  t.game.tiles.set(8, 8, Floor);  // changed and changed back: not listed
  t.random.pushInt(42);
  t.random.rand(0, 600);
  t.random.pushReal(2.5);
  t.random.rnd(1, 9);
  t.random.rnd(3, 3);
  trace.writer.writeTick(t.game, 2, 17);

  std::string record = trace.text();
  EXPECT_THAT(record, testing::StartsWith("{\"type\":\"tick\",\"game\":2,\"tick\":17,\"state\":{"));
  EXPECT_THAT(record, testing::HasSubstr(
                          ",\"tiles\":[[3,9,2],[5,2,2],[5,7,1],[9,9,0]],"
                          "\"draws\":[[\"Rand\",0,600,42],[\"Rnd\",1,9,2.5],[\"Rnd\",3,3,3]]}\n"));

  // Draws belong to the record after them only.
  trace.writer.startTick(t.game);
  trace.writer.writeTick(t.game, 2, 18);
  EXPECT_THAT(trace.text(), testing::EndsWith(",\"tiles\":[],\"draws\":[]}\n"));
}

TEST(SimTraceTest, StateFollowsTheGameValuesInTheirOrder) {
  TestGame t;
  auto player = t.add<Person>(40, 40);
  t.game.focusActor = player;
  t.game.daytime.dayClock = 0.2f;
  t.game.daytime.daylight = -0.5f;
  t.game.daytime.dayCount = 3;
  t.game.quopplersOnMap = 4;
  t.game.tickerText = "Zwackel \"vernichtet\"!";
  t.keyboard.state.addHits(Key::Space, 2);

  std::string state;
  appendState(state, t.game);
  EXPECT_EQ(state,
            "{\"clock\":0.200000003,\"daylight\":-0.5,\"dayCount\":3,\"growthThreshold\":595,"
            "\"quopplersOnMap\":4,\"tickerText\":\"Zwackel \\\"vernichtet\\\"!\",\"focus\":1,"
            "\"nextId\":2,\"spaceCount\":2,\"actors\":[[1,\"Person\",0,40,40,0,8,null,0,0,0,1]],"
            "\"detached\":[]}");
}

}  // namespace
}  // namespace zw::sim
