// Fuzz target: an ID3v2 tag of arbitrary bytes at the start of a file, read for the track's texts
// and for embedded lyrics; every text must fit the record, every lyric time be finite.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/base/path.h"
#include "tags/embedded_lyrics.h"
#include "tags/id3v2_block.h"
#include "tags/id3v2_texts.h"
#include "tests/support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ce::testing::TemporaryFolder folder;
    static const std::string path = folder.File("tagged.mp3");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::u16string wide = ce::WidePath(path);
    const std::vector<std::uint8_t> block = tags::ReadId3v2Block(wide);
    if (block.size() > size || block.size() > tags::kMaxId3v2Bytes) std::abort();
    tags::ParseId3v2Texts(block);
    if (const auto lyrics = tags::ReadEmbeddedLyrics(wide)) {
        for (const tags::TimedLyricLine& line : lyrics->timed)
            if (!std::isfinite(line.time) || line.time < 0) std::abort();
    }
    return 0;
}
