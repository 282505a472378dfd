// A player window on the headless host, with its own per-user folder, the null audio driver and
// three generated tracks of 12 seconds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/main_window.h"
#include "platform/audio/wave_out.h"
#include "platform/base/dpi.h"
#include "platform/host/headless_host.h"
#include "platform/registry/registry.h"
#include "resources/built_in_resources.h"
#include "tests/app/generated_tracks.h"
#include "tests/support/temporary_folder.h"

namespace playertest {

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = [] {
            RegisterBuiltInResources();
            return ce::waveOutSelectDriver("null");
        }();
        ASSERT_TRUE(registered);
        ASSERT_TRUE(home_.Valid());
        setenv("TAVORIN_HOME", home_.Native().c_str(), 1);
        ce::RegistryReopen(ce::WidePath(home_.Native() + "/registry.txt"));
        TrackFolder();
        ASSERT_TRUE(host_.Start(Screen()));
    }

    virtual ce::ScreenOptions Screen() const { return {240, 320, 96, 1}; }

    void TearDown() override {
        if (window_ != nullptr && ce::IsWindow(window_->Handle())) ce::DestroyWindow(window_->Handle());
        Pump();
        host_.Stop();
        ce::SetScreenDpi(96, 96);
    }

    MainWindow& Open(const std::vector<std::string>& tracks = {}) {
        window_ = CreatePlayerWindow<MainWindow>();
        EXPECT_NE(window_, nullptr);
        std::u16string list;
        for (const std::string& track : tracks) list += ce::WidePath(track) + u'\0';
        if (!list.empty()) list += u'\0';
        window_->Start(list);
        Pump();
        return *window_;
    }

    // Handles what is queued; false once WM_QUIT was taken.
    bool Pump() {
        int exitCode = 0;
        return host_.RunPending(&exitCode);
    }

    // Pumps until the engine is in state, at most two seconds.
    bool WaitForState(MapState state) {
        for (int round = 0; round < 200; ++round) {
            Pump();
            if (mapGetState(window_->Engine()) == state) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void Command(std::uint16_t command) {
        window_->OnCommand(command);
        Pump();
    }

    // A tap at client coordinates of the window.
    void Tap(ce::POINT point) {
        ce::ClientToScreen(window_->Handle(), &point);
        host_.Tap(point);
        Pump();
    }

    ce::testing::TemporaryFolder home_;
    ce::HeadlessHost host_;
    MainWindow* window_ = nullptr;
};

}  // namespace playertest
