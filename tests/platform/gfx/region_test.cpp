// Regions: combination results, canonical form, batches of rectangles, hit tests.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gfx/objects.h"
#include "platform/gfx/region.h"

namespace ce {
namespace {

// Every pixel of a small area, by hit test, as a string of '#' and '.'.
std::string Picture(HRGN region, int width, int height) {
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out += PtInRegion(region, x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Builds a region from a list of rectangles in one ExtCreateRegion call. The rectangles may
// overlap, be empty and come in any order. The caller deletes the result.
HRGN FromRectangles(const std::vector<RECT>& rectangles) {
    // The header and the rectangles must lie in one block whose size depends on the count, so a
    // byte buffer stands in for the struct.
    std::vector<char> bytes(sizeof(RGNDATAHEADER) + rectangles.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    data->header = {sizeof(RGNDATAHEADER),
                    RDH_RECTANGLES,
                    static_cast<DWORD>(rectangles.size()),
                    static_cast<DWORD>(rectangles.size() * sizeof(RECT)),
                    {}};
    std::copy(rectangles.begin(), rectangles.end(), RegionRectangles(data));
    // The buffer is gone after the return, so the region must not depend on it.
    return ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), data);
}

TEST(RegionTest, CombineModesGiveTheExpectedPixels) {
    struct Case {
        int mode;
        int kind;
        const char* pixels;
    };
    // The squares cover x 0 to 2, y 0 to 2 and x 2 to 4, y 1 to 3. They share column 2 on rows 1
    // and 2, so the intersection is a single rectangle while the other results need several.
    const Case cases[] = {
        {RGN_OR, COMPLEXREGION, "###..\n#####\n#####\n..###\n"},
        {RGN_AND, SIMPLEREGION, ".....\n..#..\n..#..\n.....\n"},
        {RGN_DIFF, COMPLEXREGION, "###..\n##...\n##...\n.....\n"},
        {RGN_XOR, COMPLEXREGION, "###..\n##.##\n##.##\n..###\n"},
    };
    for (const Case& c : cases) {
        HRGN a = CreateRectRgn(0, 0, 3, 3);
        HRGN b = CreateRectRgn(2, 1, 5, 4);
        // CombineRgn writes into a region that already exists, so an empty one is made to receive
        // the result.
        HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind) << c.mode;
        EXPECT_EQ(Picture(result, 5, 4), c.pixels) << c.mode;
        // The destination may be one of the sources.
        EXPECT_EQ(CombineRgn(a, a, b, c.mode), c.kind);
        // The call above overwrote a, which is why it comes after the one that still needed a
        // intact for result.
        EXPECT_TRUE(EqualRgn(a, result));
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(result);
    }
}

TEST(RegionTest, EqualPixelSetsHaveEqualRegionsWhateverTheirHistory) {
    // Two halves side by side and stacked both make the same square.
    HRGN left = CreateRectRgn(0, 0, 2, 4);
    HRGN right = CreateRectRgn(2, 0, 4, 4);
    HRGN top = CreateRectRgn(0, 0, 4, 2);
    HRGN bottom = CreateRectRgn(0, 2, 4, 4);
    CombineRgn(left, left, right, RGN_OR);
    CombineRgn(top, top, bottom, RGN_OR);
    EXPECT_TRUE(EqualRgn(left, top));
    // With a null buffer the call returns the size needed. Room for one header and one rectangle
    // shows that the two halves were stored as a single rectangle.
    EXPECT_EQ(GetRegionData(left, 0, nullptr), sizeof(RGNDATAHEADER) + sizeof(RECT));
    RECT box;
    EXPECT_EQ(GetRgnBox(top, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 4);
    for (HRGN region : {left, right, top, bottom}) DeleteObject(region);
}

TEST(RegionTest, EmptyResultsAndEdgesAreExclusive) {
    HRGN a = CreateRectRgn(0, 0, 2, 2);
    HRGN b = CreateRectRgn(2, 0, 4, 2);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    // The squares touch at x = 2. That column belongs to b alone, so they have nothing in common.
    EXPECT_EQ(CombineRgn(result, a, b, RGN_AND), NULLREGION);
    EXPECT_EQ(CombineRgn(result, a, a, RGN_DIFF), NULLREGION);
    EXPECT_TRUE(PtInRegion(a, 1, 1));
    EXPECT_FALSE(PtInRegion(a, 2, 1));
    EXPECT_FALSE(PtInRegion(a, 1, 2));
    // The region moves in place: its old corner (0, 0) is now outside and (10, 10) inside.
    EXPECT_EQ(OffsetRgn(a, 10, 10), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(a, 10, 10));
    EXPECT_FALSE(PtInRegion(a, 0, 0));
    for (HRGN region : {a, b, result}) DeleteObject(region);
}

TEST(RegionTest, OverlappingRectanglesInAnyOrderMerge) {
    // The first rectangle lies lowest, the second and third overlap at (1, 1), and the last has no
    // width and adds nothing. On row 2 the runs 1 to 3 and 3 to 5 join into ".#####".
    HRGN region = FromRectangles({{3, 2, 6, 3}, {0, 0, 2, 2}, {1, 1, 4, 3}, {5, 0, 5, 9}});
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(Picture(region, 6, 3), "##....\n####..\n.#####\n");
    DeleteObject(region);
}

TEST(RegionTest, BatchesMergedByUnionEqualOneRegionOfAllRuns) {
    // Runs of a random picture, more than 2000 of them, as a window shape is built.
    std::mt19937 random(7);
    std::vector<RECT> runs;
    for (int y = 0; y < 300; ++y) {
        int x = 0;
        while (x < 200) {
            // Gaps run from 0 to 5 and lengths from 1 to 8. A gap of 0 makes two runs touch, so
            // both ways of building the region have to join them.
            int gap = static_cast<int>(random() % 6);
            int length = 1 + static_cast<int>(random() % 8);
            x += gap;
            if (x >= 200) break;
            runs.push_back({x, y, std::min(x + length, 200), y + 1});
            x += length;
        }
    }
    // More than 4000 runs mean at least three batches of up to 2000, so merged really is built up
    // over several unions.
    ASSERT_GT(runs.size(), 4000u);
    HRGN whole = FromRectangles(runs);
    HRGN merged = CreateRectRgn(0, 0, 0, 0);
    for (std::size_t start = 0; start < runs.size(); start += 2000) {
        // The last batch is cut at the end of the list. Batches are split by count alone, so a row
        // may be shared between two of them.
        std::vector<RECT> batch(runs.begin() + start, runs.begin() + std::min(runs.size(), start + 2000));
        HRGN part = FromRectangles(batch);
        CombineRgn(merged, merged, part, RGN_OR);
        DeleteObject(part);
    }
    EXPECT_TRUE(EqualRgn(whole, merged));
    for (const RECT& run : {runs.front(), runs[runs.size() / 2], runs.back()}) {
        EXPECT_TRUE(PtInRegion(merged, run.left, run.top));
        // The right edge is exclusive, so right - 1 is the last pixel of the run.
        EXPECT_TRUE(PtInRegion(merged, run.right - 1, run.top));
    }
    DeleteObject(whole);
    DeleteObject(merged);
}

TEST(RegionTest, BadArgumentsFail) {
    RGNDATA data{};
    // The header claims 1000 rectangles, but the size passed covers only the struct itself. The
    // call must return null instead of trusting the count.
    data.header = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, 1000, 0, {}};
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, &data), nullptr);
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(CombineRgn(region, region, nullptr, RGN_OR), RGN_ERROR);
    // 9 is not one of the combine modes, which run from 1 to 5.
    EXPECT_EQ(CombineRgn(region, region, region, 9), RGN_ERROR);
    DeleteObject(region);
}

}  // namespace
}  // namespace ce
