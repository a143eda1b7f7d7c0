/*
 * Links entity records to their scene objects and copies records without losing their class. The
 * pose methods move the local transform through `gameObjectRef`. `Copy` looks up the template's
 * runtime class in the `Subclasses` table, makes an empty record of it and fills that in;
 * `GenerateGuid` can then turn the copy into an entity of its own.
 */
#include "game/core/records/entity_vo.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/core/enums/teams.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/saved_bounds.h"
#include "game/core/records/unit_vo.h"

namespace fb {
namespace {

// On false, both pose methods return before they touch the record or the scene.
bool HasSceneObject(const BaseGameEntityVo& vo) {
    if (!vo.gameObjectRef) Log::Error("GameObject Ref Null");
    return vo.gameObjectRef;
}

}  // namespace

// `Copy` finds its row here by runtime type, so a new record class has to be added before its
// templates can be cloned. The table is built once, on the first call.
const TypeTable<BaseGameEntityVo>& BaseGameEntityVo::Subclasses() {
    static const auto table =
        TypeTable<BaseGameEntityVo>()
            .Add<BaseGameEntityVo, UnitVo, BuildingVo, CurrencyHolderBuildingVo>()
            .Add<DropBoxBuildingVo, MagnetBuildingVo, DropPodBuildingVo>()
            .Add<HqBuildingVo, StorageHqBuildingVo, AirportHqBuildingVo, AmmoBuildingVo, MedicTentVo>()
            .Add<MountBuildingVo, NukeBuildingVo, SpawnerBuildingVo, UnitStackBuildingVo>();
    return table;
}

void BaseGameEntityVo::CacheLocalTransformToVo() {
    if (!HasSceneObject(*this)) return;
    cachedPosition = gameObjectRef->LocalPosition();
    cachedRotation = gameObjectRef->LocalRotation();
    cachedScale = gameObjectRef->LocalScale();
}

void BaseGameEntityVo::ApplyCachedTransformFromVo() const {
    if (!HasSceneObject(*this)) return;
    gameObjectRef->SetLocalPosition(cachedPosition);
    gameObjectRef->SetLocalRotation(cachedRotation);
    gameObjectRef->SetLocalScale(cachedScale);
}

void BaseGameEntityVo::ListFields(Fields& fields) {
    // The range binds the team alone, not the pool key after it.
    fields("id", id)("name", name)("team", team).Within(kPlayerTeam, kEnemyTeam)("poolKey", poolKey);
    fields("cachedPosition", cachedPosition)("cachedRotation", cachedRotation)("cachedScale", cachedScale);
}

// Equality and hash both follow the id, so call this before the record goes into a container that
// relies on them.
void EntityVoExt::GenerateGuid(BaseGameEntityVo& vo, std::string_view name) {
    vo.id = Random::Guid();
    if (!name.empty()) vo.name = name;
}

std::shared_ptr<BaseGameEntityVo> EntityVoExt::Copy(const BaseGameEntityVo* vo) {
    // This has to come before `typeid(*vo)`, which would throw `std::bad_typeid` for a null
    // pointer.
    if (!vo) throw std::invalid_argument("The entity's template is missing or of another kind");
    std::shared_ptr<BaseGameEntityVo> copy = BaseGameEntityVo::Subclasses().RowOf(typeid(*vo)).make();
    CopyField(*vo, *copy, nullptr);
    return copy;
}

}  // namespace fb
