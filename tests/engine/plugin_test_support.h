// An engine that loads the test plug-ins of TAVORIN_TEST_PLUGIN_FOLDER, and access to what the
// tone generator recorded about the calls it received.
#pragma once

#include <dlfcn.h>

#include "engine/decoder_plugin.h"
#include "engine_test_support.h"
#include "plugins/tone_plugin.h"

namespace engine_test {

inline const std::string kPluginFolder = TAVORIN_TEST_PLUGIN_FOLDER;

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the test folder: no plug-ins of the user's own.
        setenv("TAVORIN_HOME", home_.File("").c_str(), 1);
        setenv("TAVORIN_PLUGIN_PATH", kPluginFolder.c_str(), 1);
        engine_ = mapCreate();
        unsetenv("TAVORIN_PLUGIN_PATH");
    }
    void TearDown() override {
        if (engine_ != nullptr) mapDestroy(engine_);
    }

    // The state of a loaded test plug-in, by library name ("tone_generator").
    static ToneState* State(const std::string& library) {
        void* handle = dlopen((kPluginFolder + "/" + library + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) return nullptr;
        auto state = reinterpret_cast<ToneStateFunction>(dlsym(handle, "toneState"));
        ToneState* result = state != nullptr ? state() : nullptr;
        dlclose(handle);  // the engine's own reference keeps it loaded
        return result;
    }

    int IndexOf(const std::u16string& name) {
        for (int index = 0; index < mapGetPluginCount(engine_); ++index) {
            char16_t text[kMapPathLength];
            if (mapGetPluginName(engine_, index, text) && name == text) return index;
        }
        return -1;
    }

    TemporaryFolder home_;
    TemporaryFolder folder_;
    PlayerEngine* engine_ = nullptr;
};

}  // namespace engine_test
