/*
 * Keeps the objects of the scenes, runs the components' hooks and frees what was destroyed. Relist
 * queues a running component for its start; RunStarts marks it as started and lists it for the
 * ticks it wants, and RunTick walks those lists. Destruction goes in stages: hooks first, then the
 * end of life, while the memory waits in _remains. DestroyDoomed frees it after the last hook, so
 * pointers held by code on the stack stay readable until then.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

// Searches depth first, so a match below an early root beats a later root of the same name. An
// inactive object hides everything below it.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World(ComponentTypes types) : _types(std::move(types)) {}

World::~World() = default;

SceneObject* World::FindObject(std::string_view name) { return FindActive(Get().AllRoots(), name); }

void World::KeepUntilFrameEnd(std::shared_ptr<void> share) { Get()._remains.push_back(std::move(share)); }

SceneObject* World::MakeObject(std::string name, SceneObject* parent, Scene* scene) {
    SceneObject* object = _objects.emplace_back(std::make_unique<SceneObject>()).get();
    object->_worldSlot = _objects.size() - 1;
    object->_id = ++_lastId;
    object->_name = std::move(name);
    object->_parent = parent;
    if (!parent) object->_scene = scene ? scene : _scenes.empty() ? &_kept : &_scenes.front();
    object->Siblings().push_back(object);
    return object;
}

std::unique_ptr<Component> World::MakeComponent(const std::type_info& type) {
    auto& make = _makers[&type];
    if (!make) make = _types.RowOf(type).make;
    return make();
}

std::vector<SceneObject*> World::AllRoots() const {
    std::vector<SceneObject*> roots;
    for (const Scene& scene : _scenes) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    roots.insert(roots.end(), _kept.roots.begin(), _kept.roots.end());
    return roots;
}

std::vector<Component*> World::AllComponents(Inactive inactive) const {
    std::vector<Component*> all;
    for (const SceneObject* root : AllRoots())
        if (root->IsSearched(inactive)) root->CollectComponents(inactive, all);
    return all;
}

void World::AddScene(std::string name, const SceneObject& contents) {
    // The copy is made in _dormant, which is not live. The activity hooks run only when every root
    // is in the new scene and the holder is gone.
    SceneObject* holder = contents.CopyTree(nullptr, &_dormant);
    Scene& scene = _scenes.emplace_back(Scene{std::move(name)});
    while (!holder->_children.empty()) holder->_children.front()->MoveUnder(nullptr, &scene);
    DestroyNow({holder});

    std::vector<Component*> woken;
    for (SceneObject* root : scene.roots) root->SpreadActivity(woken);
    SceneObject::RunActivityHooks(woken);
}

void World::RemoveScene(const Scene& scene) {
    // The scene leaves the list first, so that a hook cannot unload it a second time.
    std::list<Scene> leaving;
    const auto listed = std::ranges::find(_scenes, &scene, [](const Scene& each) { return &each; });
    if (listed == _scenes.end()) return;
    // Splicing moves the list node itself, so the reference stays valid until this method returns.
    // Each round copies the roots, since DestroyNow erases from that list.
    leaving.splice(leaving.end(), _scenes, listed);
    while (!scene.roots.empty()) DestroyNow(std::vector(scene.roots));
}

void World::Relist(Component& component) {
    // Ticks wait for the start: RunStarts sets _isStarted and calls this again, which then gets
    // past this line.
    if (component._isRunning && !component._isStarted) return _starting.push_back(&component);
    for (const auto tick : {Component::kPhysicsStep, Component::kUpdate, Component::kLateUpdate}) {
        Unlist(component, tick);
        if (!component._isRunning || !component._wantsTick[tick]) continue;
        component._tickSlots[tick] = static_cast<int>(_ticking[tick].size());
        _ticking[tick].push_back(&component);
    }
}

void World::Unlist(Component& component, Component::Tick tick) {
    // Leaves a hole and does not erase, since RunTick may be walking the list by index and the
    // slots of later components must stay right.
    const int slot = std::exchange(component._tickSlots[tick], Component::kNotListed);
    if (slot != Component::kNotListed) _ticking[tick][slot] = nullptr;
}

void World::RunStarts() {
    // The size is read anew each round, so a component that OnStart enables starts in this same
    // pass. One queued twice is skipped the second time.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        if (!component || !component->_isRunning || component->_isStarted) continue;
        component->_isStarted = true;
        Relist(*component);
        Guarded([&] { component->OnStart(); });
    }
    _starting.clear();
}

void World::RunTick(Component::Tick tick) {
    constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    RunStarts();

    std::vector<Component*>& ticking = _ticking[tick];
    // Closing the holes shifts components, so their slots are renumbered: [A, null, B] becomes [A,
    // B] and B goes from slot 2 to 1. With a stale slot Unlist would write to the wrong place.
    if (std::erase(ticking, nullptr) > 0)
        for (size_t i = 0; i < ticking.size(); ++i) ticking[i]->_tickSlots[tick] = static_cast<int>(i);
    // The count is fixed beforehand, so a component listed during the walk waits for the next one.
    for (size_t i = 0, count = ticking.size(); i < count; ++i)
        if (Component* component = ticking[i]) Guarded([&] { (component->*kHooks[tick])(); });
}

void World::AnnouncePause(bool isPaused) {
    for (Component* component : AllComponents(Inactive::Skip))
        if (component->CanRunRoutines()) Guarded([&] { component->OnApplicationPause(isPaused); });
}

void World::AnnounceQuit() {
    for (Component* component : AllComponents(Inactive::Skip))
        if (component->CanRunRoutines()) Guarded([&] { component->OnApplicationQuit(); });
}

void World::DestroyAfter(SceneObject* object, float delay) { _doomedObjects.push_back({object, Time::Now() + delay}); }

void World::DestroyDoomed() {
    // An entry whose object is already gone counts as due, so that it drops out. One doomed at 10
    // with a delay of 2.5 goes when the clock reads 12.5 or more.
    const auto isDue = [](const DoomedObject& doomed) { return !doomed.object || doomed.time <= Time::Now(); };
    // Destroy hooks doom further things, which go in this frame too.
    while (!_doomedComponents.empty() || std::ranges::any_of(_doomedObjects, isDue)) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const DoomedObject& doomed : std::exchange(_doomedObjects, {})) {
            if (!isDue(doomed))
                _doomedObjects.push_back(doomed);
            else if (doomed.object)
                DestroyNow({doomed.object});
        }
    }
    while (!_remains.empty()) std::exchange(_remains, {});
}

void World::RunDestroyHook(Component& component) {
    component._isDying = true;
    component.Refresh();
    // The flag is cleared before the hook, so OnDestroy runs once even when it destroys its own
    // component again.
    if (std::exchange(component._isCreated, false)) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    RunDestroyHook(component);
    // The hook may have destroyed the component or its object already, and then there is nothing
    // left to detach.
    if (!component.Life().IsAlive()) return;
    component.WatchPose(false);
    component.EndLife();
    auto& components = component._object->_components;
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    _remains.emplace_back(std::move(*owner));
    components.erase(owner);
}

void World::DestroyNow(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> components;
    for (SceneObject* root : roots) {
        root->_isDying = true;
        root->SpreadActivity(components);
    }
    SceneObject::RunActivityHooks(components);

    components.clear();
    for (const SceneObject* root : roots) root->CollectComponents(Inactive::Include, components);
    // An earlier hook may have buried this component's object. The pointer can still be read,
    // because Bury only hands memory to _remains.
    for (Component* component : components)
        if (component->_object->Life().IsAlive()) RunDestroyHook(*component);

    for (SceneObject* root : roots) {
        if (!root->Life().IsAlive()) continue;
        // This must come before the parent and scene change, because they decide which list
        // Siblings() answers.
        std::erase(root->Siblings(), root);
        root->_parent = nullptr;
        root->_scene = &_dormant;
        Bury(*root);
    }
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : object._children) Bury(*child);
    for (const auto& component : object._components) {
        component->WatchPose(false);
        component->EndLife();
    }
    object.EndLife();

    const size_t slot = object._worldSlot;
    // The last object fills the gap, so nothing else shifts: burying slot 1 of 4 moves the object
    // in slot 3 to 1 and updates its slot.
    std::swap(_objects[slot], _objects.back());
    _objects[slot]->_worldSlot = slot;
    _remains.emplace_back(std::move(_objects.back()));
    _objects.pop_back();
}

// Kept objects go after the scenes, because once no scene is listed, an object that a hook makes
// without a parent lands in _kept.
void World::Clear() {
    while (!_scenes.empty()) RemoveScene(_scenes.back());
    while (!_kept.roots.empty()) DestroyNow(std::vector(_kept.roots));
    DestroyNow(std::vector(_dormant.roots));
    DestroyDoomed();
}

}  // namespace fb
