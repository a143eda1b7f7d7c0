#pragma once

#include <filesystem>

#include "engine/core/service.h"

namespace fb {

/// What the game may know about, and ask of, the program that runs it.
class Application : public Service<Application> {
public:
    static constexpr int kHighestFrameRate = 60;

    Application(std::filesystem::path dataFolder, std::filesystem::path settingsFile, bool isDebug)
        : _dataFolder(std::move(dataFolder)), _settingsFile(std::move(settingsFile)), _isDebug(isDebug) {}

    static const char* Version();
    /// The game's place among the user's data, which is made if need be. Throws when it cannot be.
    static std::filesystem::path UserDataFolder();
    static const std::filesystem::path& DataFolder() { return Get()._dataFolder; }
    /// What `--settings` named; empty without it.
    static const std::filesystem::path& SettingsFile() { return Get()._settingsFile; }
    static bool IsDebug() { return Get()._isDebug; }

    /// Asks the main loop to announce the quit and end, after this frame.
    static void RequestQuit() { Get()._isQuitRequested = true; }
    static bool IsQuitRequested() { return Get()._isQuitRequested; }

    /// How the main loop paces its frames.
    int targetFrameRate = kHighestFrameRate;

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _settingsFile;
    bool _isDebug;
    bool _isQuitRequested = false;
};

}  // namespace fb
