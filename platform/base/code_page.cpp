// Code-page conversion through iconv, with descriptors pooled per direction and code page.
#include "platform/base/code_page.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace ce {

namespace {

constexpr const char* kWideCharset = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

struct CodePageName {
    unsigned codePage;
    const char* charset;
};

constexpr CodePageName kCodePages[] = {
    {866, "CP866"},         {874, "CP874"},           {932, "CP932"},    {936, "CP936"},    {949, "CP949"},
    {950, "CP950"},         {1250, "CP1250"},         {1251, "CP1251"},  {1252, "CP1252"},  {1253, "CP1253"},
    {1254, "CP1254"},       {1255, "CP1255"},         {1256, "CP1256"},  {1257, "CP1257"},  {1258, "CP1258"},
    {10007, "MACCYRILLIC"}, {20866, "KOI8-R"},        {20932, "EUC-JP"}, {21866, "KOI8-U"}, {28595, "ISO-8859-5"},
    {54936, "GB18030"},     {kCodePageUtf8, "UTF-8"},
};

// Locale character sets (normalised: upper case, no '-' or '_') and the code page that stands
// for them. Sets not listed here count as UTF-8.
constexpr CodePageName kLocaleCharsets[] = {
    {874, "TIS620"},    {874, "CP874"},     {932, "SJIS"},      {932, "SHIFTJIS"},   {932, "EUCJP"},
    {932, "CP932"},     {936, "GB2312"},    {936, "GBK"},       {936, "GB18030"},    {936, "EUCCN"},
    {936, "CP936"},     {949, "EUCKR"},     {949, "CP949"},     {950, "BIG5"},       {950, "BIG5HKSCS"},
    {950, "CP950"},     {1250, "ISO88592"}, {1250, "CP1250"},   {1251, "ISO88595"},  {1251, "KOI8R"},
    {1251, "KOI8U"},    {1251, "CP1251"},   {1252, "ISO88591"}, {1252, "ISO885915"}, {1252, "CP1252"},
    {1253, "ISO88597"}, {1253, "CP1253"},   {1254, "ISO88599"}, {1254, "CP1254"},    {1255, "ISO88598"},
    {1255, "CP1255"},   {1256, "ISO88596"}, {1256, "CP1256"},   {1257, "ISO885913"}, {1257, "CP1257"},
    {1258, "CP1258"},
};

unsigned CodePageOfCharset(const char* charset) {
    std::string normal;
    for (const char* c = charset; *c != 0; ++c) {
        if (*c == '-' || *c == '_') continue;
        normal += *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
    for (const CodePageName& entry : kLocaleCharsets) {
        if (normal == entry.charset) return entry.codePage;
    }
    return kCodePageUtf8;
}

// The character set the environment's locale names, found without touching the process locale.
unsigned CodePageOfEnvironment() {
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != 0) {
            name = value;
            break;
        }
    }
    // "C", "POSIX" or nothing: ASCII, which UTF-8 contains, and what current file names use.
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return kCodePageUtf8;
    unsigned codePage = kCodePageUtf8;
    if (locale_t locale = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0))) {
        codePage = CodePageOfCharset(nl_langinfo_l(CODESET, locale));
        freelocale(locale);
    } else if (const char* dot = std::strchr(name, '.')) {
        // Not installed: trust the character set the name carries ("ru_RU.CP1251@euro").
        std::string charset(dot + 1, std::strcspn(dot + 1, "@"));
        codePage = CodePageOfCharset(charset.c_str());
    }
    return codePage;
}

unsigned ComputeAnsiCodePage() {
    if (const char* value = std::getenv("TAVORIN_ANSI_CODEPAGE")) {
        char* end = nullptr;
        const unsigned long number = std::strtoul(value, &end, 10);
        if (end != value && *end == 0 && number != kCodePageAnsi && IsKnownCodePage(static_cast<unsigned>(number))) {
            return static_cast<unsigned>(number);
        }
    }
    return CodePageOfEnvironment();
}

const char* CharsetOf(unsigned codePage) {
    if (codePage == kCodePageAnsi) codePage = SystemAnsiCodePage();
    for (const CodePageName& entry : kCodePages) {
        if (entry.codePage == codePage) return entry.charset;
    }
    return nullptr;
}

// iconv descriptors keep conversion state, so each is used by one thread at a time: a caller
// takes one from the pool (or opens a new one) and gives it back when done.
class ConverterPool {
public:
    // Never destroyed, so conversions stay valid while other statics are torn down at exit.
    static ConverterPool& Instance() {
        static ConverterPool* pool = new ConverterPool;
        return *pool;
    }

    iconv_t Take(const char* to, const char* from) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (std::size_t i = 0; i < idle_.size(); ++i) {
                if (idle_[i].to == to && idle_[i].from == from) {
                    const iconv_t descriptor = idle_[i].descriptor;
                    idle_[i] = idle_.back();
                    idle_.pop_back();
                    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
                    return descriptor;
                }
            }
        }
        return iconv_open(to, from);
    }

    void Give(const char* to, const char* from, iconv_t descriptor) {
        std::lock_guard<std::mutex> lock(mutex_);
        idle_.push_back({to, from, descriptor});
    }

private:
    // Charset names are the static strings above, so pointers identify them.
    struct Idle {
        const char* to;
        const char* from;
        iconv_t descriptor;
    };
    std::mutex mutex_;
    std::vector<Idle> idle_;
};

enum class Invalid { Fail, Question };

// Converts all of input. On an invalid or unmappable sequence, Fail gives up (false) and
// Question writes '?' and skips one UTF-16 character of the input.
bool Convert(const char* to, const char* from, std::string_view input, Invalid invalid, std::string& output) {
    ConverterPool& pool = ConverterPool::Instance();
    const iconv_t descriptor = pool.Take(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1)) return false;
    output.assign(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t used = 0;
    bool ok = true;
    bool flushing = false;
    while (ok) {
        char* out = output.data() + used;
        std::size_t outLeft = output.size() - used;
        // The last call, with no input, writes what a stateful converter still holds.
        const std::size_t result = flushing ? iconv(descriptor, nullptr, nullptr, &out, &outLeft)
                                            : iconv(descriptor, &in, &inLeft, &out, &outLeft);
        used = output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            flushing = true;
        } else if (errno == E2BIG) {
            output.resize(output.size() * 2);
        } else if (invalid == Invalid::Question && (errno == EILSEQ || errno == EINVAL) && inLeft >= 2) {
            std::uint16_t units[2] = {0, 0};
            std::memcpy(units, in, inLeft >= 4 ? 4 : 2);
            const bool pair = units[0] >= 0xD800 && units[0] <= 0xDBFF && units[1] >= 0xDC00 && units[1] <= 0xDFFF;
            const std::size_t skip = pair ? 4 : 2;
            in += skip;
            inLeft -= skip;
            output.resize(output.size() + 1);
            output[used++] = '?';
        } else {
            ok = false;
        }
    }
    output.resize(ok ? used : 0);
    pool.Give(to, from, descriptor);
    return ok;
}

}  // namespace

unsigned SystemAnsiCodePage() {
    static const unsigned codePage = ComputeAnsiCodePage();
    return codePage;
}

bool IsKnownCodePage(unsigned codePage) { return codePage == kCodePageAnsi || CharsetOf(codePage) != nullptr; }

std::u16string MultiByteToWide(unsigned codePage, std::string_view text) {
    const char* charset = CharsetOf(codePage);
    std::string bytes;
    if (charset == nullptr || text.empty() || !Convert(kWideCharset, charset, text, Invalid::Fail, bytes)) return {};
    std::u16string wide(bytes.size() / 2, u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    return wide;
}

std::string WideToMultiByte(unsigned codePage, std::u16string_view text) {
    const char* charset = CharsetOf(codePage);
    std::string bytes;
    if (charset == nullptr || text.empty()) return bytes;
    const std::string_view input(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    Convert(charset, kWideCharset, input, Invalid::Question, bytes);
    return bytes;
}

}  // namespace ce
