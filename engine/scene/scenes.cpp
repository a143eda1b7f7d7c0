/*
 * Loads and unloads scenes, either at once or through a queue that `FinishPending` works off. A
 * queued request and the operation given to the caller share one flag, which is how the caller
 * learns of the end.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace fb {
namespace {

const SceneObject& ContentsOf(const std::string& name) { return *Templates::Load("Scenes/" + name); }

const Scene* FindLoaded(std::string_view name) {
    for (const Scene& scene : World::Get().LoadedScenes())
        if (scene.name == name) return &scene;
    return nullptr;
}

}  // namespace

void Scenes::LoadSingle(const std::string& name) {
    // Fetched first, so that bad data throws while the old scenes are still loaded.
    const SceneObject& contents = ContentsOf(name);
    World& world = World::Get();
    while (!world.LoadedScenes().empty()) world.RemoveScene(world.LoadedScenes().back());
    world.AddScene(name, contents);
}

SceneOperation Scenes::LoadAdditiveAsync(const std::string& name) {
    // Called for its exception alone: bad data should fail here and not later in the queue.
    ContentsOf(name);
    return Get()._pending.emplace_back(Pending{name, true, {}}).operation;
}

SceneOperation Scenes::UnloadAsync(const std::string& name) {
    return Get()._pending.emplace_back(Pending{name, false, {}}).operation;
}

bool Scenes::Unload(std::string_view name) {
    const Scene* scene = FindLoaded(name);
    if (scene) World::Get().RemoveScene(*scene);
    return scene != nullptr;
}

bool Scenes::IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const Scene& scene : World::Get().LoadedScenes()) names.push_back(scene.name);
    return names;
}

void Scenes::FinishPending() {
    // The queue is emptied before the work starts, so requests made by hooks during this loop wait
    // for the next call.
    for (const Pending& pending : std::exchange(_pending, {})) {
        if (pending.isLoad)
            Guarded([&] { World::Get().AddScene(pending.name, ContentsOf(pending.name)); });
        else
            Unload(pending.name);
        *pending.operation._isDone = true;
    }
}

}  // namespace fb
