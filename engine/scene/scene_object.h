#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

struct Scene;

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive objects below the one that it starts from.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose, children and components. The world owns it; remember one by `Handle`.
class SceneObject final : public Owner {
public:
    /// An empty, active object at its parent's pose, or at the root of the first scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    /// A copy of this object (usually a template) and all below it, with the same local pose. Only listed fields are
    /// copied; references within the copied tree lead into the copy. Create and enable hooks run inside the call.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    /// The same, with the copy at a world pose before any hook runs.
    SceneObject* Instantiate(SceneObject* parent, Vec3 position, Quat rotation) const;
    /// The same, with the copy inactive, so that no hook runs yet.
    SceneObject* InstantiateInactive(SceneObject* parent = nullptr) const;

    /// Destroys this object and all below it at the end of the frame in which `delay` game seconds have passed.
    void Destroy(float delay = 0);
    /// Makes this a root object that no scene load or unload removes.
    void KeepAcrossScenes();

    uint32_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/". For messages.
    std::string Path() const;
    /// The physics layer. Colliders read it when they are enabled.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the hooks of everything below at once. Deactivating ends the routines there for good.
    void SetActive(bool isActive);

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    /// The object becomes the last child. Without a parent it becomes a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Copy the list before re-parenting any of them.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const { return _children.at(index); }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// Follows a path of child names, such as "Turret/Barrel". Null when it leads nowhere.
    SceneObject* Find(std::string_view path) const;
    /// The nearest object of that name at any depth below, or null.
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsSelfOrBelow(const SceneObject* ancestor) const;

    // Pose

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const {
        if (_isPoseStale) RefreshPose();
        return _worldMatrix;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Changes whenever the world pose does.
    uint32_t PoseVersion() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    // Components. `T` is any base or interface; searches start with this object and go in hierarchy order.

    template <class T>
    T* Add() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    /// On an active object the create and enable hooks run inside the call.
    Component* Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T* Require() const {
        if (T* found = Get<T>()) return found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : _children)
            if (T* found = child->IsSearched(inactive) ? child->GetInChildren<T>(inactive) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(inactive))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }

private:
    friend class Component;
    friend class Templates;
    friend class World;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool IsSearched(Inactive inactive) const { return _isActive || inactive == Inactive::Include; }
    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& all) const;

    Component* Attach(std::unique_ptr<Component> component);
    /// A copy that has had no hook yet and still counts as inactive in the hierarchy.
    SceneObject* CopyTree(SceneObject* parent, Scene* scene) const;
    Scene* OwnScene() const;
    std::vector<SceneObject*>& Siblings() const;
    void MoveUnder(SceneObject* parent, Scene* scene);

    /// Brings active-in-hierarchy up to date from here down, and lists the components that this concerns.
    void SpreadActivity(std::vector<Component*>& changed);
    void RefreshActivity();
    static void RunActivityHooks(const std::vector<Component*>& changed);

    void MarkPoseStale();
    void RefreshPose() const;

    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    /// Every child's pose is stale while this is false, so that marking this pose stale need not look at them.
    bool _hasFreshChild = false;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // Set on roots only.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// Those of `_components` that watch the pose, in the same order.
    std::vector<Component*> _poseWatchers;
    std::string _name;
    std::string _layer;
    uint32_t _id = 0;
    size_t _worldSlot = 0;
};

}  // namespace fb
