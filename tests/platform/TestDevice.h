// A device on a folder of its own and a virtual clock, for tests that need no game.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Device.h"

class TestDevice {
public:
    TestDevice() {
        // mkdtemp writes the unique name over the X characters, so it needs a string that can be
        // changed.
        std::string folder = std::filesystem::temp_directory_path() / "timberfall-XXXXXX";
        options_.dataDir = mkdtemp(folder.data());
        Open();
    }
    ~TestDevice() {
        // The device goes first, so that it no longer uses the folder when the folder is deleted.
        device_.reset();
        std::filesystem::remove_all(Folder());
    }

    platform::Device* operator->() { return &*device_; }
    const std::filesystem::path& Folder() const { return options_.dataDir; }

    void Open() { device_.emplace(options_); }
    void Close() {
        // The clock is read before the device is destroyed, so the next Open continues from that
        // time and not from the first date.
        options_.virtualUtc = device_->UtcNow();
        device_.reset();
    }
    void Restart() {
        Close();
        Open();
    }
    void RunFrame(double seconds = 1.0 / 60) {
        device_->Advance(seconds);
        device_->BeginFrame();
        device_->EndFrame();
    }

private:
    // A fixed seed and start time give each test the same beginning.
    platform::DeviceOptions options_{.seed = 1, .virtualUtc = DateTime(2026, 12, 26, 12, 0, 0)};
    std::optional<platform::Device> device_;
};
