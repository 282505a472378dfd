// Loading a shared library and looking up its functions.
#include "platform/base/dynamic_library.h"

#include <gtest/gtest.h>

namespace ce {
namespace {

// Resolves a C math library function by name and calls it through a typed pointer. Unknown names,
// missing files and null modules must all give null.
TEST(DynamicLibrary, LoadsLooksUpAndFrees) {
    const ModuleHandle math = LoadLibrary(u"libm.so.6");
    ASSERT_NE(math, nullptr);
    auto* cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(math, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(GetProcAddress(math, "mapGetDecoder"), nullptr);
    FreeLibrary(math);

    EXPECT_EQ(LoadLibrary(u"/nowhere/plugin.so"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);
    // Freeing a null module must simply return.
    FreeLibrary(nullptr);
}

}  // namespace
}  // namespace ce
