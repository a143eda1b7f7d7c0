#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace fb {

/// A load or unload that finishes at the start of a later frame. A routine can await it.
class SceneOperation {
public:
    bool IsDone() const { return *_isDone; }
    float Progress() const { return IsDone() ? 1 : 0; }

private:
    friend class Scenes;

    std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

/// The ordered list of loaded scenes. Scene "Name" is the asset "Scenes/Name"; bad data throws `DataError` from the
/// call that asks for the load.
class Scenes : public Service<Scenes> {
public:
    /// Replaces all loaded scenes, at once.
    static void LoadSingle(const std::string& name);
    static SceneOperation LoadAdditiveAsync(const std::string& name);
    static SceneOperation UnloadAsync(const std::string& name);
    /// Unloads at once, also from inside that scene's own hook or routine. False when it is not loaded.
    static bool Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// In load order.
    static std::vector<std::string> LoadedNames();

    /// The frame loop's side.
    void FinishPending();

private:
    struct Pending {
        std::string name;
        bool isLoad;
        SceneOperation operation;
    };

    std::vector<Pending> _pending;
};

}  // namespace fb
