// PointerArray: bounds, order of removal and insertion, sorting with a context, search.
#include <gtest/gtest.h>

#include <vector>

#include "playlist/pointer_array.h"

namespace {

// Exercises PointerArray through its public calls, on pointers to local ints. The array hands back
// the very addresses it was given, so the ints are declared before it and some checks compare
// addresses, not values. Values turns the contents into a vector by Count and Get, which lets a
// test compare the whole order at once.
std::vector<int> Values(const PointerArray<int>& array) {
    std::vector<int> values;
    for (int index = 0; index < array.Count(); ++index) values.push_back(*array.Get(index));
    return values;
}

TEST(PointerArrayTest, IndicesOutsideTheRangeChangeNothing) {
    int a = 1, b = 2, c = 3;
    PointerArray<int> array;
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.Get(0), nullptr);
    EXPECT_EQ(array.RemoveAt(0), nullptr);
    EXPECT_EQ(array.Add(&a), 0);
    EXPECT_EQ(array.Add(&b), 1);
    // With two entries, index 2 is one past the end: Set ignores it and does not append.
    array.Set(2, &c);
    array.Set(-1, &c);
    EXPECT_FALSE(array.InsertAt(&c, 3));
    EXPECT_FALSE(array.InsertAt(&c, -1));
    EXPECT_EQ(array.Get(-1), nullptr);
    EXPECT_EQ(array.Get(2), nullptr);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2}));
}

TEST(PointerArrayTest, InsertRemoveReverseKeepTheOrder) {
    int values[] = {0, 1, 2, 3};
    PointerArray<int> array;
    array.Add(&values[1]);
    array.Add(&values[3]);
    EXPECT_TRUE(array.InsertAt(&values[0], 0));
    // The index counts the list as it is after the first insertion, 0 1 3, so 2 lands before 3.
    EXPECT_TRUE(array.InsertAt(&values[2], 2));
    EXPECT_EQ(Values(array), (std::vector<int>{0, 1, 2, 3}));
    // RemoveAt returns the stored pointer itself and closes the gap.
    EXPECT_EQ(array.RemoveAt(1), &values[1]);
    EXPECT_EQ(Values(array), (std::vector<int>{0, 2, 3}));
    array.Reverse();
    EXPECT_EQ(Values(array), (std::vector<int>{3, 2, 0}));
    while (!array.IsEmpty()) array.RemoveAt(0);
    EXPECT_EQ(array.Count(), 0);
}

TEST(PointerArrayTest, SortAndFindPassTheirContext) {
    int values[] = {5, 1, 4, 2, 3};
    PointerArray<int> array;
    for (int& value : values) array.Add(&value);
    int descending = -1;
    // The context turns the order round: for 5 and 1 the result is (5 - 1) * -1 = -4, so 5 comes
    // first.
    array.Sort([](const int* first, const int* second,
                  void* context) { return (*first - *second) * *static_cast<int*>(context); },
               &descending);
    EXPECT_EQ(Values(array), (std::vector<int>{5, 4, 3, 2, 1}));
    int wanted = 2;
    // Zero means found, as in a comparison function, not true as in a predicate.
    auto isWanted = [](const int* item, void* context) { return *item == *static_cast<int*>(context) ? 0 : 1; };
    // In the sorted list 5 4 3 2 1 the value 2 stands at index 3.
    EXPECT_EQ(array.FindIf(isWanted, &wanted), 3);
    wanted = 9;
    EXPECT_EQ(array.FindIf(isWanted, &wanted), -1);
}

}  // namespace
