/*
 * Finds where a crate's root can land without the crate touching a player who stands in a place.
 * The ground of the place and the reach of the crate are combined into a zone of forbidden root
 * positions, and a point is then pushed along +z until it is outside all such zones. Height plays
 * no part in that last test.
 */
#include "game/combat/drops/crate_ground.h"

#include "engine/physics/collider.h"
#include "engine/render/markings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/enums/building_enums.h"
#include "game/entities/interaction/interactable.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "services/hooks/rewards.h"

namespace fb {
namespace {

// Throws std::bad_cast when the area is not a component.
const SceneObject& ObjectOf(const IInteractable& area) { return *dynamic_cast<const Component&>(area).Object(); }

bool IsDrawnOnTheGround(const Renderer& renderer) {
    if (const auto* marking = dynamic_cast<const Marking*>(&renderer)) return !marking->upright;
    return dynamic_cast<const MeshRenderer*>(&renderer) != nullptr;
}

Bounds DrawnUnder(const SceneObject& object) {
    Bounds drawn;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>(Inactive::Include))
        if (IsDrawnOnTheGround(*renderer)) drawn.Include(renderer->WorldBounds());
    return drawn;
}

}  // namespace

bool IsPlace(const IInteractable& area) {
    const auto* trigger = ObjectOf(area).Get<Collider>();
    return trigger && trigger->IsTrigger() && area.GetInteractableType() != InteractableType::NUKE_TRIGGER_AREA;
}

bool AnswersOnlyTheLastEntered(InteractableType type) { return type == InteractableType::CHARGE_AREA; }

Bounds PlaceGround(const IInteractable& area) {
    const SceneObject& object = ObjectOf(area);
    Bounds ground = object.Require<Collider>()->WorldBounds();
    const Bounds drawn = DrawnUnder(object);
    // When the area draws nothing itself, everything drawn under its parent counts, siblings of
    // the area included.
    ground.Include(drawn.IsEmpty() && object.Parent() ? DrawnUnder(*object.Parent()) : drawn);
    return ground;
}

Bounds CrateReach(const SceneObject& crate, bool isMagnetRunning) {
    Bounds reach;
    for (const Collider* collider : crate.GetAllInChildren<Collider>(Inactive::Include))
        reach.Include(collider->WorldBounds());
    const auto* box = crate.Get<DropBoxBuildingMono>();
    if (box && box->coinBoxCollider) {
        const Vec3 middle = box->coinBoxCollider->WorldBounds().Center();
        const float power = isMagnetRunning ? static_cast<float>(MagnetReward::power) : 1;
        // Starts from the stored original size, so a collider that is enlarged at the moment is
        // not multiplied a second time.
        const Vec3 half = box->OriginalBoxColliderSize * power * 0.5f;
        reach.Include(Bounds{middle - half, middle + half});
    }
    return {reach.min - crate.Position(), reach.max - crate.Position()};
}

// The sides cross over: the crate's far side limits how near its root may come from before the
// ground. With ground from 0 to 4, reach from -1 to 3 and a width of 0.5, the root is barred from
// -3.5 to 5.5.
Bounds ShunnedByCrate(const Bounds& ground, const Bounds& reach, float playerWidth) {
    return {ground.min - playerWidth - reach.max, ground.max + playerWidth - reach.min};
}

Vec3 FirstClearAhead(Vec3 from, std::span<const Bounds> shunned) {
    // Past the far edge, so that the crate does not touch what it clears.
    constexpr float kLeeway = 0.01f;
    // Leaving one zone can lead into another that was already checked, so passes repeat until none
    // moves the point. From z = 1, with zones 2 to 5 and 0 to 3 in that order, the first pass
    // gives 3.01, the second 5.01, and the third changes nothing.
    for (bool hasMoved = true; hasMoved;) {
        hasMoved = false;
        for (const Bounds& ground : shunned) {
            if (from.x < ground.min.x || from.x > ground.max.x || from.z < ground.min.z || from.z > ground.max.z)
                continue;
            from.z = ground.max.z + kLeeway;
            hasMoved = true;
        }
    }
    return from;
}

}  // namespace fb
