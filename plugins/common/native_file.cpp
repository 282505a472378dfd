// Paths into bytes and regular files into descriptors for the decoder plug-ins.
#include "plugins/common/native_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lead byte takes the bits above the continuations, which carry 6 bits each. U+20AC needs two:
// 0xE0 | 0x2, then 0x82 and 0xAC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[continuations] | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string NativePath(const char16_t* path) {
    std::string out;
    for (const char16_t* unit = path; *unit != 0; ++unit) {
        // Reading unit[1] stays inside the string: unit[0] is not zero, so the next unit is at
        // worst the terminator, which is no low surrogate.
        if (IsHigh(unit[0]) && IsLow(unit[1])) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit[0]} - 0xD800) << 10) + (unit[1] - 0xDC00));
            ++unit;
        } else if (unit[0] >= 0xDC80 && unit[0] <= 0xDCFF) {
            // Added as a raw byte, since AppendUtf8 would make two bytes of it: 0xDCE9 gives 0xE9
            // alone.
            out += static_cast<char>(unit[0] - 0xDC00);
        } else {
            AppendUtf8(out, IsHigh(unit[0]) || IsLow(unit[0]) ? char32_t{0xFFFD} : char32_t{unit[0]});
        }
    }
    return out;
}

int OpenRegularFile(const char16_t* path) {
    if (path == nullptr || path[0] == 0) return -1;
    // Without O_NONBLOCK, opening a pipe waits for its writer.
    const int descriptor = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status;
    // The type is checked on the open descriptor, so it describes the very file that will be read.
    // O_NONBLOCK served only the opening and is cleared again.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}
