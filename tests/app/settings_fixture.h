// A fresh per-user store in a temporary file and a real engine on the null audio driver, for
// the settings tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/settings/settings_value.h"
#include "engine/map_api.h"
#include "platform/base/wide_string.h"

class SettingsTest : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 480;
    static constexpr int kScreenHeight = 640;

    void SetUp() override {
        setenv("TAVORIN_AUDIO", "null", 1);
        folder_ =
            std::filesystem::temp_directory_path() / ("tavorin-settings-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        setenv("TAVORIN_HOME", folder_.c_str(), 1);
        ce::RegistryReopen(ce::FromUtf8((folder_ / "registry.txt").string()));
        engine_ = mapCreate();
    }

    void TearDown() override {
        mapDestroy(engine_);
        std::filesystem::remove_all(folder_);
    }

    // Drops what the store holds in memory and reads its file again, as a new process would.
    void ReopenStore() { ce::RegistryReopen(ce::RegistryFilePath()); }

    void SetRaw(std::u16string_view path, std::u16string_view name, std::uint32_t type, const void* data,
                std::uint32_t size) {
        const RegistryKey key = RegistryKey::Create(path);
        ASSERT_TRUE(key.IsOpen());
        ce::RegSetValueEx(key.Handle(), name, type, data, size);
    }
    void SetDword(std::u16string_view name, std::uint32_t value) {
        SetRaw(kSettingsKey, name, ce::REG_DWORD, &value, sizeof value);
    }

    // The stored bytes of a value; empty when it is missing.
    static std::vector<std::uint8_t> Raw(std::u16string_view path, std::u16string_view name) {
        const RegistryKey key = RegistryKey::Open(path);
        std::uint32_t size = 0;
        if (!key.IsOpen() || ce::RegQueryValueEx(key.Handle(), name, nullptr, nullptr, &size) != ce::ERROR_SUCCESS) {
            return {};
        }
        std::vector<std::uint8_t> data(size);
        ce::RegQueryValueEx(key.Handle(), name, nullptr, data.data(), &size);
        return data;
    }
    static bool Exists(std::u16string_view path, std::u16string_view name) {
        const RegistryKey key = RegistryKey::Open(path);
        std::uint32_t size = 0;
        return key.IsOpen() && ce::RegQueryValueEx(key.Handle(), name, nullptr, nullptr, &size) == ce::ERROR_SUCCESS;
    }
    // A stored DWORD as a signed number; fails the test when it is not 4 bytes.
    static std::int32_t Dword(std::u16string_view path, std::u16string_view name) {
        const std::vector<std::uint8_t> data = Raw(path, name);
        EXPECT_EQ(data.size(), 4u) << ce::ToUtf8(name);
        std::int32_t value = 0;
        if (data.size() == 4) std::memcpy(&value, data.data(), 4);
        return value;
    }
    static std::u16string Text(std::u16string_view path, std::u16string_view name) {
        const std::vector<std::uint8_t> data = Raw(path, name);
        std::u16string text(data.size() / 2, u'\0');
        std::memcpy(text.data(), data.data(), text.size() * 2);
        if (!text.empty() && text.back() == 0) text.pop_back();
        return text;
    }

    PlayerEngine* engine_ = nullptr;
    std::filesystem::path folder_;
};
