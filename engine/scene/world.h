#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// A named group of root objects that are loaded and unloaded together.
struct Scene {
    std::string name;
    std::vector<SceneObject*> roots;
    bool isLive = true;
};

/// Owns every scene and object, and calls the components' hooks. Game code loads scenes through `Scenes`.
class World : public Service<World> {
public:
    explicit World(ComponentTypes types);
    ~World();

    /// The first active `T` in any scene, or null. It walks everything: not for each frame.
    template <class T>
    static T* FindComponent() {
        const std::vector<T*> all = FindComponents<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (Component* component : Get().AllComponents(inactive))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    /// The first active object of that name in any scene, or null.
    static SceneObject* FindObject(std::string_view name);

    /// Holds something whose code may still be on the stack, and lets go of it at the end of the frame.
    static void KeepUntilFrameEnd(std::shared_ptr<void> share);

    /// A tree was instantiated and has its parent and its fields, but no hook has run yet.
    Event<SceneObject*> onCopied;

    ComponentTypes& Types() { return _types; }
    const std::list<Scene>& LoadedScenes() const { return _scenes; }
    /// Adds a scene whose roots are copies of the children of `contents`.
    void AddScene(std::string name, const SceneObject& contents);
    /// Runs the disable and destroy hooks at once. The memory goes at the end of the frame.
    void RemoveScene(const Scene& scene);

    // The frame loop's side.

    void RunPhysicsStep() { RunTick(Component::kPhysicsStep); }
    void RunUpdate() { RunTick(Component::kUpdate); }
    void RunLateUpdate() { RunTick(Component::kLateUpdate); }
    void DestroyDoomed();
    void AnnouncePause(bool isPaused);
    void AnnounceQuit();
    /// Destroys every object, with its hooks.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class Templates;

    struct DoomedObject {
        Handle<SceneObject> object;
        float time;
    };

    /// Without a parent the object becomes a root of `scene`, or else of the first scene.
    SceneObject* MakeObject(std::string name, SceneObject* parent, Scene* scene);
    std::unique_ptr<Component> MakeComponent(const std::type_info& type);
    std::vector<SceneObject*> AllRoots() const;
    std::vector<Component*> AllComponents(Inactive inactive) const;

    void Relist(Component& component);
    void Unlist(Component& component, Component::Tick tick);
    void RunStarts();
    void RunTick(Component::Tick tick);

    void DestroyAfter(SceneObject* object, float delay);
    void DestroyNow(const std::vector<SceneObject*>& roots);
    void DestroyNow(Component& component);
    static void RunDestroyHook(Component& component);
    void Bury(SceneObject& object);

    ComponentTypes _types;
    std::unordered_map<const std::type_info*, std::unique_ptr<Component> (*)()> _makers;
    std::list<Scene> _scenes;
    Scene _kept;
    Scene _dormant{.isLive = false};  // Templates, and destroyed objects until they are freed.
    std::vector<std::unique_ptr<SceneObject>> _objects;
    uint32_t _lastId = 0;

    std::vector<Handle<Component>> _starting;
    std::array<std::vector<Component*>, Component::kTickCount> _ticking;

    std::vector<DoomedObject> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::shared_ptr<void>> _remains;
};

}  // namespace fb
