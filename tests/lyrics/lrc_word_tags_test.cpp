// The part of a word-timed line sung at a time, and when its next word comes.
#include <gtest/gtest.h>

#include <optional>

#include "lyrics/lyrics_document.h"

namespace {

TEST(SungLength, FillsWordByWordInTextOrder) {
    // "Hey you there" with the words at 0, 0.5 and 1.25 s and the end at 2 s.
    const LyricLine timed{u"Hey you there", std::nullopt, {{0, 0}, {4, 0.5}, {8, 1.25}, {13, 2}}};
    // "So long": the text before the only tag has no time of its own.
    const LyricLine late{u"So long", std::nullopt, {{3, 1}}};
    // The second tag is earlier than the first: it waits.
    const LyricLine unordered{u"a b c", std::nullopt, {{0, 0}, {2, 2}, {4, 1}}};
    const struct {
        const char* name;
        const LyricLine& line;
        double elapsed;
        std::size_t sung;
        std::optional<double> next;
    } cases[] = {
        {"before the first word", timed, -0.1, 0, 0},
        {"the first word", timed, 0, 4, 0.5},
        {"two words", timed, 0.7, 8, 1.25},
        {"the last word", timed, 1.25, 13, std::nullopt},
        {"past the end tag", timed, 5, 13, std::nullopt},
        {"untimed start shows at once", late, 0, 3, 1},
        {"then the rest", late, 1, 7, std::nullopt},
        {"an early tag waits for the one before", unordered, 1.5, 2, 2},
        {"both come together", unordered, 2, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SungLength(c.line, c.elapsed), c.sung);
        EXPECT_EQ(NextWordOffset(c.line, c.elapsed), c.next);
    }
    const LyricLine plain{u"No words", std::nullopt, {}};
    EXPECT_EQ(SungLength(plain, -5), plain.text.size());
    EXPECT_EQ(NextWordOffset(plain, -5), std::nullopt);
}

}  // namespace
