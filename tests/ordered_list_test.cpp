// The list rules the update pass relies on: removal during enumeration, appending during it.
#include "platform/ordered_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zw {
namespace {

using List = OrderedList<int>;

std::vector<int> contents(const List& list) {
  std::vector<int> out;
  list.forEach([&](int v) { out.push_back(v); });
  return out;
}

TEST(OrderedList, AddFirstAndLastKeepOrder) {
  List list;
  list.addLast(2);
  list.addLast(3);
  list.addFirst(1);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.count(), 3u);
  EXPECT_EQ(list.first(), 1);
  EXPECT_EQ(list.valueAtIndex(2), 3);
  EXPECT_EQ(list.valueAtIndex(3), 0);
}

TEST(OrderedList, RemoveTakesFirstMatchFromTheFrontOnly) {
  List list;
  for (int v : {1, 2, 1, 3}) list.addLast(v);
  list.remove(1);
  EXPECT_EQ(contents(list), (std::vector<int>{2, 1, 3}));
  list.remove(9);
  EXPECT_EQ(contents(list), (std::vector<int>{2, 1, 3}));
  list.removeFirst();
  EXPECT_EQ(contents(list), (std::vector<int>{1, 3}));
  list.clear();
  EXPECT_TRUE(list.empty());
  list.removeFirst();
  EXPECT_EQ(list.first(), 0);
}

TEST(OrderedList, IndexFollowsChanges) {
  List list;
  for (int v : {10, 20, 30}) list.addLast(v);
  EXPECT_EQ(list.valueAtIndex(1), 20);
  list.remove(20);
  EXPECT_EQ(list.valueAtIndex(1), 30);
  list.addFirst(5);
  EXPECT_EQ(list.valueAtIndex(0), 5);
}

TEST(OrderedList, AnIndexingWalkLeavesTheIndexAsValueAtIndexWouldBuildIt) {
  List list;
  for (int v : {10, 20, 30}) list.addLast(v);
  EXPECT_EQ(list.valueAtIndex(2), 30);
  list.remove(20);
  list.addFirst(5);
  std::vector<int> walked;
  list.forEachIndexing([&](int v) { walked.push_back(v); });
  EXPECT_EQ(walked, (std::vector<int>{5, 10, 30}));
  EXPECT_EQ(list.valueAtIndex(0), 5);
  EXPECT_EQ(list.valueAtIndex(2), 30);
  EXPECT_EQ(list.valueAtIndex(3), 0);
  // A walk over an unchanged list keeps the index; a change after it still counts.
  list.forEachIndexing([](int) {});
  list.remove(10);
  EXPECT_EQ(list.valueAtIndex(1), 30);
}

// Each case enumerates 1..n; when the enumeration yields `at`, `change` runs.
struct EnumerationCase {
  std::string name;
  int n;
  int at;
  std::function<void(List&)> change;
  std::vector<int> visited;
};

class EnumerationRules : public testing::TestWithParam<EnumerationCase> {};

TEST_P(EnumerationRules, VisitsExactly) {
  const EnumerationCase& c = GetParam();
  List list;
  for (int v = 1; v <= c.n; ++v) list.addLast(v);
  std::vector<int> visited;
  auto it = list.enumerate();
  for (int v; it.next(v);) {
    visited.push_back(v);
    if (v == c.at) c.change(list);
  }
  EXPECT_EQ(visited, c.visited);
}

INSTANTIATE_TEST_SUITE_P(
    Ring, EnumerationRules,
    testing::Values(
        EnumerationCase{"RemoveSelf", 4, 2, [](List& l) { l.remove(2); }, {1, 2, 3, 4}},
        EnumerationCase{"RemovePassed", 4, 3, [](List& l) { l.remove(1); }, {1, 2, 3, 4}},
        EnumerationCase{"RemoveNextIsSkipped", 4, 2, [](List& l) { l.remove(3); }, {1, 2, 4}},
        EnumerationCase{"RemoveNextTwo",
                        5,
                        2,
                        [](List& l) {
                          l.remove(3);
                          l.remove(4);
                        },
                        {1, 2, 5}},
        EnumerationCase{"AppendIsVisited", 3, 2, [](List& l) { l.addLast(9); }, {1, 2, 3, 9}},
        EnumerationCase{"AppendByLastIsNotVisited", 3, 3, [](List& l) { l.addLast(9); }, {1, 2, 3}},
        EnumerationCase{"RemoveSelfThenAppendAsLast",
                        3,
                        3,
                        [](List& l) {
                          l.remove(3);
                          l.addLast(9);
                        },
                        {1, 2, 3}},
        // The next entry was removed while its forward link led to the head: the append that
        // follows is not reached.
        EnumerationCase{"AppendAfterRemovingTheLast",
                        3,
                        2,
                        [](List& l) {
                          l.remove(3);
                          l.addLast(9);
                        },
                        {1, 2}},
        // The removed next entry links on to a live entry: the append is reached.
        EnumerationCase{"AppendAfterRemovingTheNext",
                        4,
                        2,
                        [](List& l) {
                          l.remove(3);
                          l.addLast(9);
                        },
                        {1, 2, 4, 9}},
        EnumerationCase{"AddFirstIsNotVisited", 3, 1, [](List& l) { l.addFirst(0); }, {1, 2, 3}},
        EnumerationCase{"ClearEndsIt", 4, 2, [](List& l) { l.clear(); }, {1, 2}},
        EnumerationCase{"ClearThenAppend",
                        4,
                        2,
                        [](List& l) {
                          l.clear();
                          l.addLast(9);
                        },
                        {1, 2}}),
    [](const testing::TestParamInfo<EnumerationCase>& info) { return info.param.name; });

TEST(OrderedList, RemovedEntriesAreFreedOnceNoEnumerationStandsOnThem) {
  // Under the sanitizers this catches both a use after free and a leak.
  List list;
  for (int v = 1; v <= 3; ++v) list.addLast(v);
  {
    auto it = list.enumerate();
    int v;
    ASSERT_TRUE(it.next(v));
    list.remove(2);
    list.remove(3);
    EXPECT_FALSE(it.next(v));
  }
  list.addLast(4);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 4}));
}

TEST(OrderedList, ReusedEntriesStartClean) {
  // Entries of removed values come back for later additions; nothing of the old value or its
  // place may show.
  List list;
  for (int v = 1; v <= 4; ++v) list.addLast(v);
  list.remove(2);
  list.remove(4);
  list.addFirst(7);
  list.addLast(8);
  EXPECT_EQ(contents(list), (std::vector<int>{7, 1, 3, 8}));
  EXPECT_EQ(list.count(), 4u);
  std::vector<int> visited;
  auto it = list.enumerate();
  for (int v; it.next(v);) visited.push_back(v);
  EXPECT_EQ(visited, (std::vector<int>{7, 1, 3, 8}));
}

}  // namespace
}  // namespace zw
