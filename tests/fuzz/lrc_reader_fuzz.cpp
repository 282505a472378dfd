// Fuzz target: a lyrics file of arbitrary bytes loaded as LRC or plain text, then located at many
// positions and tick by tick, shifted, re-timed and sorted; the tags must stay ordered and point
// at real lines, and word tags fill their lines in order.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "lyrics/lyrics_document.h"
#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The first byte: bit 0 plain text instead of LRC, bits 1-2 the code page of 8-bit files (or
// detection, which tries UTF-8 first).
constexpr unsigned kCodePages[] = {0, 1251, 932, kLyricsCodePageAutomatic};

// One folder per process, so parallel jobs do not read each other's files. The .lrc and .txt
// files sit in separate subfolders, so a stale .lrc never hides a .txt.
struct Folders {
    Folders() : root(folder.Native()), lrcFile(root + "/lrc/track.lrc"), textFile(root + "/text/track.txt") {
        if (mkdir((root + "/lrc").c_str(), 0700) != 0 || mkdir((root + "/text").c_str(), 0700) != 0) std::abort();
    }

    ce::testing::TemporaryFolder folder;
    std::string root;
    std::string lrcFile;
    std::string textFile;
};

const Folders& TheFolders() {
    static const Folders folders;
    return folders;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

void Check(bool condition) {
    if (!condition) std::abort();
}

// Real tags ascending and pointing at lines; the end marker last.
void CheckTags(const LyricsDocument& document, bool finite) {
    const std::size_t count = document.TagCount();
    Check(document.TagAt(count).time == kEndMarkerTime);
    for (std::size_t index = 0; index < count; ++index) {
        const LyricTag& tag = document.TagAt(index);
        Check(tag.lineIndex < document.LineCount());
        Check(!finite || std::isfinite(tag.time));
        Check(index == 0 || document.TagAt(index - 1).time <= tag.time);
    }
}

bool IsLineOf(const LyricsDocument& document, const LyricLine* line) {
    if (line == nullptr || document.LineCount() == 0) return false;
    // The lines are one array, so a range test finds any line in constant time.
    const std::less<const LyricLine*> before;
    return !before(line, &document.LineAt(0)) && !before(&document.LineAt(document.LineCount() - 1), line);
}

// Word tags in text order inside the text; the sung part only grows, and the next word is later.
void CheckWords(const LyricLine& line) {
    for (std::size_t index = 0; index < line.words.size(); ++index) {
        Check(line.words[index].start <= line.text.size() && std::isfinite(line.words[index].offset));
        Check(index == 0 || line.words[index - 1].start <= line.words[index].start);
    }
    std::size_t sung = 0;
    for (const double elapsed : {-kInfinity, -1.0, 0.0, 0.5, 2.0, 60.0, 1.0e9, kInfinity}) {
        Check(SungLength(line, elapsed) >= sung && SungLength(line, elapsed) <= line.text.size());
        sung = SungLength(line, elapsed);
        if (const std::optional<double> next = NextWordOffset(line, elapsed)) Check(*next > elapsed);
    }
}

void CheckWindow(const LyricsDocument& document) {
    for (const LyricSlot& slot : document.Window()) Check(slot.line == nullptr || IsLineOf(document, slot.line));
}

void Locate(LyricsDocument& document, double position) {
    for (const bool incremental : {false, true}) {
        if (document.LocateWindow(position, incremental) && !incremental) {
            // A located window always shows a current line.
            Check(IsLineOf(document, document.Window()[kCurrentSlot].line));
        }
        CheckWindow(document);
        document.LocateLine(position, incremental);
        CheckWindow(document);
    }
}

// The player's timer: ascending positions across the tags, each located incrementally as a tick
// does. From the first tag on, the current line's tag lies at or before the position and the next
// slot's time beyond it.
void Tick(LyricsDocument& document) {
    const std::size_t count = document.TagCount();
    if (count == 0) return;
    const double first = document.TagAt(0).time;
    const double last = document.TagAt(count - 1).time;
    const double step = (last - first) / 64;
    if (!std::isfinite(first) || !std::isfinite(step) || last >= kEndMarkerTime) return;
    for (int tick = -1; tick <= 65; ++tick) {
        const double position = tick < 0 ? first - 1 : first + tick * step;
        if (position >= kEndMarkerTime) break;
        Check(document.LocateLine(position, true));
        if (position < first) continue;
        const auto& window = document.Window();
        Check(IsLineOf(document, window[kCurrentSlot].line));
        Check(window[kCurrentSlot].time <= position && position < window[kCurrentSlot + 1].time);
    }
}

void LocateEverywhere(LyricsDocument& document) {
    Tick(document);
    const std::size_t count = document.TagCount();
    for (const double position : {-1.0, 0.0, 1.0e31, -kInfinity, kInfinity, kNotANumber}) Locate(document, position);
    // Around a few tags, where a position changes the current line.
    for (std::size_t index = 0; index < count; index += 1 + count / 8) {
        const double time = document.TagAt(index).time;
        for (const double position : {time, std::nextafter(time, -kInfinity), time + 0.5}) Locate(document, position);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Folders& folders = TheFolders();
    const bool plainText = (data[0] & 1) != 0;
    LyricsSettings settings;
    settings.lyricsEncode = kCodePages[(data[0] >> 1) & 3];
    WriteFile(plainText ? folders.textFile : folders.lrcFile, data + 1, size - 1);
    // Only one of the two files may exist for the plain text one to be read.
    unlink((plainText ? folders.lrcFile : folders.textFile).c_str());

    LyricsDocument document(settings);
    const std::u16string track = ce::WidePath(folders.root + (plainText ? "/text/track.mp3" : "/lrc/track.mp3"));
    Check(document.Load(track));
    Check(document.IsLoaded());
    CheckTags(document, true);
    for (std::size_t index = 0; index < document.LineCount(); ++index) {
        Check(!document.LineAt(index).text.empty());
        CheckWords(document.LineAt(index));
    }
    if (plainText) {
        Check(document.TagCount() == document.LineCount());
        for (std::size_t index = 0; index < document.TagCount(); ++index) {
            Check(document.TagAt(index).lineIndex == index && document.TagAt(index).time == 3.0 * index);
        }
    }
    LocateEverywhere(document);

    document.ShiftTimes(-2.5);
    document.ShiftTimes(kNotANumber);
    CheckTags(document, true);
    LocateEverywhere(document);

    // Reversing the order makes the sort do real work; it may move tags, never lose or copy one.
    std::vector<std::uint32_t> linesBefore;
    for (std::size_t index = 0; index < document.TagCount(); ++index) {
        linesBefore.push_back(document.TagAt(index).lineIndex);
        Check(document.SetTagTime(index, -document.TagAt(index).time));
    }
    Check(!document.SetTagTime(document.TagCount(), 0.0));
    document.SortTagsByTime();
    CheckTags(document, true);
    std::vector<std::uint32_t> linesAfter;
    for (std::size_t index = 0; index < document.TagCount(); ++index)
        linesAfter.push_back(document.TagAt(index).lineIndex);
    std::sort(linesBefore.begin(), linesBefore.end());
    std::sort(linesAfter.begin(), linesAfter.end());
    Check(linesBefore == linesAfter);
    LocateEverywhere(document);

    // A huge shift may leave infinities, but no lookup may go wrong on them.
    document.ShiftTimes(1.0e308);
    document.ShiftTimes(1.0e308);
    CheckTags(document, false);
    LocateEverywhere(document);
    document.SortTagsByTime();
    CheckTags(document, false);
    return 0;
}
