/*
 * Checks where a priority-ordered list puts new items, above all when priorities tie, and how its
 * copying, removing, searching and text form behave. Items carry a tag beside their priority, so
 * two that order as equal can still be told apart in the result. The tie cases are table-driven:
 * the items of a row are added in order and the tags read back from front to back. The other tests
 * build small lists by hand and look at what each call leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PriorityList.h"

namespace game {
namespace {

// An item that ties by priority but is told apart by its tag.
struct Item {
    int priority;
    std::string tag;
    // The sign of the difference gives the order. That holds for the small priorities used here; a
    // large positive minus a large negative int would overflow.
    int CompareTo(const Item& other) const { return priority - other.priority; }
    // Equality ignores the priority, so {0, "x1"} equals {1, "x1"} although CompareTo puts them
    // apart.
    bool operator==(const Item& other) const { return tag == other.tag; }
    std::string ToString() const { return tag; }
};

std::vector<std::string> Tags(const PriorityList<Item>& list) {
    std::vector<std::string> out;
    for (const Item& i : list) out.push_back(i.tag);
    return out;
}

struct TieCase {
    const char* name;
    std::vector<Item> adds;  // in order
    std::vector<std::string> expected;
};

class PriorityListTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(PriorityListTies, InsertsAtTheDocumentedPosition) {
    PriorityList<Item> list;
    for (const Item& i : GetParam().adds) list.Add(i);
    EXPECT_EQ(Tags(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriorityListTies,
    ::testing::Values(
        TieCase{"AllEqualNewestFirst", {{0, "a"}, {0, "b"}, {0, "c"}}, {"c", "b", "a"}},
        TieCase{"TieWithLargestGoesBehind", {{1, "1"}, {5, "5"}, {5, "5new"}}, {"1", "5", "5new"}},
        TieCase{"TieWithSmallestGoesInFront",
                {{1, "1"}, {5, "5"}, {5, "5new"}, {1, "1new"}},
                {"1new", "1", "5", "5new"}},
        TieCase{"TieInTheMiddleGoesInFront",
                {{1, "1"}, {3, "3"}, {5, "5"}, {3, "3new"}},
                {"1", "3new", "3", "5"}},
        TieCase{"MiddleOfALongRun",
                {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {4, "4new"}},
                {"1", "2", "3", "4new", "4", "5", "6", "7"}},
        TieCase{
            "StrictlyBetween", {{1, "1"}, {9, "9"}, {4, "4"}, {6, "6"}, {5, "5"}}, {"1", "4", "5", "6", "9"}},
        TieCase{"SmallerThanAll", {{3, "3"}, {2, "2"}, {1, "1"}}, {"1", "2", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriorityListTest, CopyIsASnapshotThatSharesNoStorage) {
    PriorityList<Item> list;
    list.Add({1, "a"});
    PriorityList<Item> copy = list.Copy();
    list.Add({2, "b"});
    list.RemoveAt(0);
    EXPECT_EQ(Tags(copy), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Tags(list), (std::vector<std::string>{"b"}));
}

TEST(PriorityListTest, RemoveTakesTheFirstEqualAndRemoveAllEveryMatch) {
    PriorityList<Item> list;
    // The tag is the parity of the priority, so 1, 2, 3, 4 become x1, x0, x1, x0.
    for (int p : {1, 2, 3, 4}) list.Add({p, "x" + std::to_string(p % 2)});
    EXPECT_TRUE(list.Remove({0, "x1"}));  // equality by tag: the first "x1" is priority 1
    EXPECT_EQ(list[0].priority, 2);
    // The list is now 2:x0, 3:x1, 4:x0, so two items match and 3:x1 is left.
    EXPECT_EQ(list.RemoveAll([](const Item& i) { return i.tag == "x0"; }), 2);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Remove({0, "missing"}));
}

TEST(PriorityListTest, FindAndFindLastAndTextForm) {
    PriorityList<Item> list;
    EXPECT_EQ(list.ToString(), "");
    list.Add({1, "a"});
    list.Add({1, "b"});
    list.Add({2, "c"});
    auto isOne = [](const Item& i) { return i.priority == 1; };
    // When b arrives, a is both the smallest and the largest; the smallest decides, so b goes in
    // front and Find meets it first.
    EXPECT_EQ(list.Find(isOne)->tag, "b");
    EXPECT_EQ(list.FindLast(isOne)->tag, "a");
    EXPECT_FALSE(list.Find([](const Item& i) { return i.priority == 9; }).has_value());
    EXPECT_EQ(list.ToString(), "b a c ");
}

}  // namespace
}  // namespace game
