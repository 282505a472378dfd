// The plug-in scan: which libraries are kept, in which order, init and quit, and the texts read
// through the engine.
#include "plugin_test_support.h"

namespace engine_test {
namespace {

using PluginScan = PluginTest;

TEST_F(PluginScan, KeepsValidLibrariesInNameOrder) {
    // no_export, wrong_version and null_entry are dropped (their init would abort).
    ASSERT_EQ(mapGetPluginCount(engine_), 3);
    EXPECT_EQ(IndexOf(u"No capabilities"), 0);
    EXPECT_EQ(IndexOf(u"Tone generator"), 1);
    EXPECT_EQ(mapGetPlugin(engine_, 3), nullptr);
    EXPECT_EQ(mapGetPlugin(engine_, -1), nullptr);
    ASSERT_NE(mapGetPlugin(engine_, 1), nullptr);
    EXPECT_EQ(mapGetPlugin(engine_, 1)->version, DECODER_PLUGIN_VERSION);
}

TEST_F(PluginScan, InitOnceAtLoadQuitOnceAtDestroy) {
    // Our own reference keeps the library loaded after the engine lets it go.
    void* handle = dlopen((kPluginFolder + "/tone_generator.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    ToneState* state = State("tone_generator");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->initCalls, 1);
    EXPECT_EQ(state->quitCalls, 0);
    mapDestroy(engine_);
    engine_ = nullptr;
    EXPECT_EQ(state->quitCalls, 1);
    dlclose(handle);
}

TEST_F(PluginScan, TextsAreTerminatedWhateverThePluginWrote) {
    const int rude = 2;
    char16_t name[kMapPathLength];
    ASSERT_EQ(mapGetPluginName(engine_, rude, name), 1);
    EXPECT_EQ(ce::WideLength(name), static_cast<std::size_t>(kMapPathLength - 1));

    ASSERT_EQ(mapGetPluginFileTypeCount(engine_, rude), 1);
    char16_t extension[kMapPathLength];
    char16_t description[kMapPathLength];
    ASSERT_EQ(mapGetPluginFileType(engine_, rude, 0, extension, description), 1);
    EXPECT_EQ(ce::WideLength(extension), static_cast<std::size_t>(kMapPathLength - 1));
    EXPECT_EQ(ce::WideLength(description), static_cast<std::size_t>(kMapPathLength - 1));

    const int tone = IndexOf(u"Tone generator");
    ASSERT_EQ(mapGetPluginFileType(engine_, tone, 0, extension, description), 1);
    EXPECT_EQ(std::u16string(extension), u"tone");
    EXPECT_EQ(std::u16string(description), u"Test tone");
    EXPECT_EQ(mapGetPluginFileType(engine_, tone, 1, extension, description), 0);
    EXPECT_EQ(mapGetPluginFileTypeCount(engine_, 0), 0);
}

}  // namespace
}  // namespace engine_test
