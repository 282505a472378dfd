// The row ranges behind list-view selections: setting and clearing spans, the next selected
// row, and shifting on insertion and deletion, checked against a plain set of rows.
#include <gtest/gtest.h>

#include <set>

#include "platform/controls/list_view_selection.h"

namespace {

std::set<int> Rows(const ce::RowRanges& ranges) {
    std::set<int> rows;
    for (int row = ranges.Next(-1); row >= 0; row = ranges.Next(row)) {
        rows.insert(row);
    }
    return rows;
}

TEST(RowRanges, FollowsEveryChangeLikeASetOfRows) {
    enum class Op { kSet, kClear, kInsert, kDelete };
    struct Step {
        Op op;
        int first;
        int last;  // exclusive, for kSet and kClear
        std::set<int> expected;
    };
    const Step steps[] = {
        {Op::kSet, 2, 5, {2, 3, 4}},
        {Op::kSet, 7, 8, {2, 3, 4, 7}},
        {Op::kSet, 5, 7, {2, 3, 4, 5, 6, 7}},  // joins the two
        {Op::kClear, 3, 4, {2, 4, 5, 6, 7}},
        {Op::kInsert, 5, 0, {2, 4, 6, 7, 8}},  // splits the range, the new row outside
        {Op::kInsert, 0, 0, {3, 5, 7, 8, 9}},
        {Op::kDelete, 4, 0, {3, 4, 6, 7, 8}},  // an unselected row: the rest moves up
        {Op::kDelete, 4, 0, {3, 5, 6, 7}},
        {Op::kClear, 0, 100, {}},
        {Op::kSet, 0, 100000, {}},  // checked by count below
    };
    ce::RowRanges ranges;
    for (const Step& step : steps) {
        switch (step.op) {
            case Op::kSet:
                ranges.Set(step.first, step.last, true);
                break;
            case Op::kClear:
                ranges.Set(step.first, step.last, false);
                break;
            case Op::kInsert:
                ranges.InsertRow(step.first);
                break;
            case Op::kDelete:
                ranges.DeleteRow(step.first);
                break;
        }
        if (step.last != 100000) {
            EXPECT_EQ(Rows(ranges), step.expected) << "step at " << step.first;
            EXPECT_EQ(ranges.Count(), static_cast<int>(step.expected.size()));
        }
    }
    EXPECT_EQ(ranges.Count(), 100000);
    EXPECT_TRUE(ranges.Contains(0));
    EXPECT_TRUE(ranges.Contains(99999));
    EXPECT_FALSE(ranges.Contains(100000));
    EXPECT_EQ(ranges.Next(99999), -1);
    ranges.DeleteRow(0);
    EXPECT_EQ(ranges.Count(), 99999);
    ranges.Clear();
    EXPECT_TRUE(ranges.Empty());
}

}  // namespace
