/*
 * Makes, copies, moves and searches the nodes of the scene tree, and carries changes of activity
 * down it. Activity takes two steps: `SpreadActivity` settles the flags of the whole subtree and
 * gathers the affected components, and only then do hooks run, so that they meet a consistent
 * tree. A fresh object or copy still counts as inactive in the hierarchy, which leaves time to set
 * its pose and fields before `RefreshActivity` wakes it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace fb {

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* object = World::Get().MakeObject(std::move(name), parent, nullptr);
    object->RefreshActivity();
    return object;
}

SceneObject* SceneObject::Instantiate(SceneObject* parent) const {
    SceneObject* copy = CopyTree(parent, nullptr);
    copy->RefreshActivity();
    return copy;
}

SceneObject* SceneObject::Instantiate(SceneObject* parent, Vec3 position, Quat rotation) const {
    SceneObject* copy = CopyTree(parent, nullptr);
    copy->SetPose(position, rotation);
    copy->RefreshActivity();
    return copy;
}

SceneObject* SceneObject::InstantiateInactive(SceneObject* parent) const {
    SceneObject* copy = CopyTree(parent, nullptr);
    // Set directly and without a refresh: the hierarchy flag is still false, so a later
    // `SetActive(true)` finds a difference and runs the hooks.
    copy->_isActive = false;
    return copy;
}

SceneObject* SceneObject::CopyTree(SceneObject* parent, Scene* scene) const {
    World& world = World::Get();
    std::unordered_map<const Owner*, Owner*> copies;
    std::vector<std::pair<const Component*, Component*>> components;

    const auto copyObject = [&](const auto& self, const SceneObject& from, SceneObject* under) -> SceneObject* {
        SceneObject* to = world.MakeObject(from._name, under, scene);
        to->_layer = from._layer;
        to->_isActive = from._isActive;
        to->_localPosition = from._localPosition;
        to->_localRotation = from._localRotation;
        to->_localScale = from._localScale;
        copies[&from] = to;
        for (const auto& component : from._components) {
            Component* copy = to->Attach(world.MakeComponent(typeid(*component)));
            copy->_isEnabled = component->_isEnabled;
            copies[component.get()] = copy;
            components.emplace_back(component.get(), copy);
        }
        for (const SceneObject* child : from._children) self(self, *child, to);
        return to;
    };
    // The copy joins its parent only when it is whole, since that parent may lie inside the original.
    SceneObject* root = copyObject(copyObject, *this, nullptr);
    // `MoveUnder` and not `SetParent`, which would keep the world pose and run hooks before the
    // fields are copied.
    if (parent) root->MoveUnder(parent, nullptr);

    // A reference to something outside the copied tree finds no entry and goes on pointing at the
    // original. The map must be complete by now, which is why fields are copied after all objects
    // and components exist.
    const Remap remap = [&](Owner* original) {
        const auto copy = copies.find(original);
        return copy == copies.end() ? original : copy->second;
    };
    for (const auto& [from, to] : components) Fields::Of(*to).CopyFrom(Fields::Of(*from), remap);
    world.onCopied(root);
    return root;
}

void SceneObject::Destroy(float delay) { World::Get().DestroyAfter(this, delay); }

void SceneObject::KeepAcrossScenes() {
    // This detaches the object with its world pose kept. `MoveUnder` alone would keep the local
    // pose, and the object would jump.
    SetParent(nullptr);
    MoveUnder(nullptr, &World::Get()._kept);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool isActive = _isActive && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _scene->isLive);
    // Children take nothing but this flag from above, so the walk can end where it does not
    // change.
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    for (const auto& component : _components) {
        // Routines end during the walk, before the first `OnDisable` of this change runs.
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : _children) child->SpreadActivity(changed);
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    SpreadActivity(changed);
    RunActivityHooks(changed);
}

void SceneObject::RunActivityHooks(const std::vector<Component*>& changed) {
    // Two passes, so that everything in the batch has had its `OnCreate` before the first
    // `OnEnable`. `Refresh` alone would create and enable one component after the other.
    for (Component* component : changed) component->CreateIfDue();
    for (Component* component : changed) component->Refresh();
}

Scene* SceneObject::OwnScene() const { return _parent ? _parent->OwnScene() : _scene; }

std::vector<SceneObject*>& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->roots; }

void SceneObject::MoveUnder(SceneObject* parent, Scene* scene) {
    // `Siblings` depends on `_parent` and `_scene`: the object must leave the old list before they
    // change and join the new one after.
    std::erase(Siblings(), this);
    _parent = parent;
    _scene = parent ? nullptr : scene;
    Siblings().push_back(this);
    MarkPoseStale();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Life().IsAlive()) return;
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the removal, so the index is the final place. In A, B, C, moving A
    // to 1 gives B, A, C, and moving it to 9 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first child of that name is followed. With two children named "Turret", a "Barrel"
    // under the second one is not found.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Breadth first: the children of each visited object go to the end of the queue, so a
    // shallower match comes before a deeper one. The loop goes by index because the insertion may
    // move the elements.
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == name) return object;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

bool SceneObject::IsSelfOrBelow(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsSelfOrBelow(ancestor));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return _components.emplace_back(std::move(component)).get();
}

Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    RunActivityHooks({added});
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

// The starting object's components are taken even when it is inactive. A skipped child hides
// everything below it.
void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& all) const {
    for (const auto& component : _components) all.push_back(component.get());
    for (const SceneObject* child : _children)
        if (child->IsSearched(inactive)) child->CollectComponents(inactive, all);
}

std::vector<Component*> SceneObject::ComponentsBelow(Inactive inactive) const {
    std::vector<Component*> all;
    CollectComponents(inactive, all);
    return all;
}

}  // namespace fb
