// ReadAheadFile: reads and seeks across its pieces give the file's bytes and positions as the
// file itself would.
#include "engine/vorbis/read_ahead_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine_test_support.h"

namespace {

using engine_test::TemporaryFolder;
using engine_test::Wide;

struct Step {
    enum { kRead, kSeek } kind;
    std::int64_t amount;  // bytes to read, or the seek's distance
    ce::SeekMethod method = ce::SeekMethod::Current;
};

TEST(ReadAheadFile, ReadsAndSeeksAcrossPiecesAsTheFileItself) {
    const TemporaryFolder folder;
    // Two and a bit pieces of bytes that differ from one position to the next.
    std::vector<char> content(150000);
    for (std::size_t index = 0; index < content.size(); ++index)
        content[index] = static_cast<char>(index * 7 + index / 253);
    const std::string path = folder.File("pieces.bin");
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));

    ReadAheadFile file;
    ASSERT_TRUE(file.OpenRead(Wide(path).c_str()));
    const auto size = static_cast<std::int64_t>(content.size());
    const Step steps[] = {
        {Step::kRead, 1000},   {Step::kRead, 70000},  // over the end of the first piece
        {Step::kSeek, -500},  // back into what was read ahead
        {Step::kRead, 10},     {Step::kSeek, 70000},  // past what was read ahead
        {Step::kRead, 1024},   {Step::kSeek, -100, ce::SeekMethod::End},
        {Step::kRead, 1000},  // only 100 are left
        {Step::kRead, 10},     {Step::kSeek, 0, ce::SeekMethod::Begin},
        {Step::kRead, 200000},
    };
    std::int64_t position = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "at " << position << ", step " << step.amount);
        if (step.kind == Step::kSeek) {
            const std::int64_t base = step.method == ce::SeekMethod::Begin ? 0
                                      : step.method == ce::SeekMethod::End ? size
                                                                           : position;
            position = base + step.amount;
            ASSERT_EQ(file.Seek(step.amount, step.method), position);
        } else {
            std::vector<char> bytes(static_cast<std::size_t>(step.amount));
            const std::size_t expected = static_cast<std::size_t>(std::min(step.amount, size - position));
            ASSERT_EQ(file.Read(bytes.data(), bytes.size()), expected);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(expected),
                                   content.begin() + position));
            position += static_cast<std::int64_t>(expected);
        }
        EXPECT_EQ(file.Tell(), position);
    }
}

}  // namespace
