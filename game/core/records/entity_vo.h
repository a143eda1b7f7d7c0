#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/type_table.h"
#include "game/core/enums/pool_key.h"
#include "game/core/records/transform_vo.h"

namespace fb {

/// The record of a unit or a building: what is saved of it. Two records are equal when their ids are.
class BaseGameEntityVo {
public:
    virtual ~BaseGameEntityVo() = default;

    /// Every record class that data and saves can name.
    static const TypeTable<BaseGameEntityVo>& Subclasses();

    /// These copy the local pose from and to the scene object. Without one they log an error.
    void CacheLocalTransformToVo();
    void ApplyCachedTransformFromVo() const;

    bool Equals(const BaseGameEntityVo& other) const { return id == other.id; }
    size_t GetHashCode() const { return std::hash<std::string>()(id); }

    virtual void ListFields(Fields& fields);

    /// A GUID.
    std::string id;
    /// For a building of the base, the placement name that unlock rules refer to.
    std::string name;
    /// 0 is the player's side, 1 the enemy's.
    int team = 0;
    PoolKey poolKey = PoolKey::None;
    SerializableVector3 cachedPosition = kZero;
    SerializableQuaternion cachedRotation = kNoRotation;
    SerializableVector3 cachedScale = kOne;
    /// The object that shows this record; not saved.
    Handle<SceneObject> gameObjectRef;
};

/// Makes live records from templates. Each keeps the template's class, and throws when handed null.
namespace EntityVoExt {

/// Gives the record a new id, and `name` unless that is empty.
void GenerateGuid(BaseGameEntityVo& vo, std::string_view name = "");

/// A copy that shares nothing with `vo` and has its id; fields that are not saved start at their defaults.
std::shared_ptr<BaseGameEntityVo> Copy(const BaseGameEntityVo* vo);

/// The only way to make a new entity. An empty name keeps the template's.
template <class T>
auto CloneNewInstance(const std::shared_ptr<T>& entityTemplate, std::string_view name = "") {
    auto copy = std::static_pointer_cast<std::remove_const_t<T>>(Copy(entityTemplate.get()));
    GenerateGuid(*copy, name);
    return copy;
}

/// A copy of the template with the id and name of `source`.
template <class T>
auto ResetFromTemplateInstance(const BaseGameEntityVo& source, const std::shared_ptr<T>& entityTemplate) {
    auto copy = std::static_pointer_cast<std::remove_const_t<T>>(Copy(entityTemplate.get()));
    copy->id = source.id;
    copy->name = source.name;
    return copy;
}

}  // namespace EntityVoExt

}  // namespace fb
