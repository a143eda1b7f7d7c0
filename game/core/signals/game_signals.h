#pragma once

#include <string>

#include "framework/kernel/signal.h"

namespace fb {

/// The application's life and its scenes.
struct GameSignals {
    Signal<> StartGame;
    Signal<> OnContextDone;
    Signal<> OnApplicationExit;

    /// The text of these is a scene's name; progress runs from 0 to 1.
    Signal<std::string> LoadScene;
    Signal<std::string> UnloadScene;
    Signal<std::string> OnSceneLoaded;
    Signal<std::string> OnSceneLoadStart;
    Signal<std::string, float> OnSceneLoadProgress;
    Signal<std::string> OnSceneUnloaded;
    Signal<std::string> OnSceneUnloadStart;
    Signal<std::string, float> OnSceneUnloadProgress;

    /// Only ever true.
    Signal<bool> OnApplicationPause;
};

}  // namespace fb
