#pragma once

#include "engine/scene/scene_object.h"

/// Strict tests of the distance between world positions.
namespace fb::VectorExt {

/// A point, or the place of a scene object or a component. Made from null, it throws.
class Place {
public:
    Place(Vec3 point) : position(point) {}
    Place(const SceneObject* object) : position(Required(object)->Position()) {}
    Place(const Component* component) : Place(Required(component)->Object()) {}
    template <class T>
    Place(const Handle<T>& handle) : Place(handle.Get()) {}

    Vec3 position;

private:
    template <class T>
    static T* Required(T* thing) {
        if (!thing) ThrowNullHandle(typeid(T*));
        return thing;
    }
};

inline bool CloseEnough(Place a, Place b, float lessThan) { return Distance(a.position, b.position) < lessThan; }

inline bool FarEnough(Place a, Place b, float biggerThan) { return Distance(a.position, b.position) > biggerThan; }

}  // namespace fb::VectorExt
