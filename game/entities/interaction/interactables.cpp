/*
 * Finds the owner of an interaction area and lists the authored fields of each kind of area.
 * Building, unit and upgrade areas look their owner up lazily: a request that meets an empty
 * handle searches the parents, and the result is kept for later requests. An owner authored in the
 * template therefore takes precedence over the hierarchy.
 */
#include "game/entities/interaction/interactables.h"

#include "engine/core/fields.h"
#include "game/core/enums/building_enums.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

void TypedInteractable::ListFields(Fields& fields) { fields("interactableType", _interactableType); }

void GenericBuildingInteractable::ListFields(Fields& fields) {
    TypedInteractable::ListFields(fields);
    fields("rootHqBuilding", rootHqBuilding);
}

SceneObject* GenericBuildingInteractable::GetSceneObject() {
    // With no authored owner, the area needs a headquarters building in its parent chain, as the
    // result is used at once.
    if (!rootHqBuilding) AutoFind();
    return rootHqBuilding->Object();
}

void GenericBuildingInteractable::AutoFind() { rootHqBuilding = Object()->GetInParent<BaseHqBuildingMono>(); }

void GenericSceneObjectInteractable::ListFields(Fields& fields) {
    TypedInteractable::ListFields(fields);
    fields("referencedObject", referencedObject);
}

void GenericUnitInteractable::ListFields(Fields& fields) {
    TypedInteractable::ListFields(fields);
    fields("rootUnit", rootUnit);
}

SceneObject* GenericUnitInteractable::GetSceneObject() {
    if (!rootUnit) AutoFind();
    return rootUnit->Object();
}

void GenericUnitInteractable::AutoFind() { rootUnit = Object()->GetInParent<BaseUnitMono>(); }

void UpgradeSlotInteractable::ListFields(Fields& fields) {
    // No type is listed, because this area's type is fixed in code.
    fields("rootHqBuilding", rootHqBuilding)("offerReach", offerReach);
}

bool UpgradeSlotInteractable::Offers(Vec3 feet) const {
    // The inverse matrix takes the feet into the pad's own space, so the pad's position and facing
    // drop out. With a reach of 2, a local z of -1.5 passes and -3 does not, while the +z side
    // passes at any distance. The default reach lets every finite z pass.
    return Vec3(glm::inverse(Object()->WorldMatrix()) * glm::vec4(feet, 1)).z >= -offerReach;
}

InteractableType UpgradeSlotInteractable::GetInteractableType() const { return InteractableType::UPGRADE_AREA; }

SceneObject* UpgradeSlotInteractable::GetSceneObject() {
    if (!rootHqBuilding) AutoFind();
    return rootHqBuilding->Object();
}

void UpgradeSlotInteractable::AutoFind() { rootHqBuilding = Object()->GetInParent<BaseHqBuildingMono>(); }

}  // namespace fb
