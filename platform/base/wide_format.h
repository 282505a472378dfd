// printf-style formatting into UTF-16 for format strings that come from resources at run time.
// Conversions: %s (const char16_t*, null prints "(null)"), %S (const char*, UTF-8), %c (char16_t
// passed as int), %d %i %u %x %X (int / unsigned), %ld %lu (long), %lld %llu, %f (double), %%,
// with flags '-', '0', '+', ' ', a field width and a precision, each possibly '*'. Numbers always
// use "." as the decimal point, whatever the locale. An unknown conversion is copied as it stands.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace ce {

std::u16string WideFormat(const char16_t* format, ...);
std::u16string WideFormatList(const char16_t* format, va_list arguments);

// Formats into destination[capacity], cut at capacity - 1 and always terminated.
// Returns the length of the untruncated result.
std::size_t WideFormatInto(char16_t* destination, std::size_t capacity, const char16_t* format, ...);

}  // namespace ce
