#include <map>

#include "engine/physics/collider.h"
#include "game/combat/drops/crate_ground.h"
#include "game/combat/drops/drop_boxes.h"
#include "game/entities/interaction/interactable.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

/// Where a player counts as standing in a place, on the ground of a level.
struct Place {
    std::string name;
    InteractableType type;
    Bounds ground;
};

std::vector<Place> PlacesOf(const Template& look, std::string_view name, const Mat4& pose) {
    std::vector<Place> places;
    for (const IInteractable* area : look.All<IInteractable>())
        if (IsPlace(*area))
            places.push_back({std::string(name), area->GetInteractableType(), PlaceGround(*area).Transformed(pose)});
    return places;
}

/// The places of the base when it stands at the start of that section, and those of the level's enemies, such as
/// the flags' rings.
std::vector<Place> PlacesOfLevel(const Level& level) {
    std::map<PoolKey, Template> looks;
    const auto lookOf = [&](PoolKey key) -> const Template& {
        if (!looks.contains(key)) looks.emplace(key, TemplateOf(key));
        return looks.at(key);
    };
    std::vector<Place> places;
    for (const Vec3 start : level.sectionStartPositions)
        for (const Building& building : Buildings()) {
            const BuildingPlacement& placement = *building.placement;
            const Mat4 pose = Compose(start + placement.localPosition, placement.localRotation, kOne);
            std::ranges::move(PlacesOf(lookOf(placement.buildingPoolKey), building.name, pose),
                              std::back_inserter(places));
        }
    for (const EnemyPlacement& enemy : level.enemyPlacements) {
        const Mat4 pose = Compose(enemy.localPosition, enemy.localRotation, enemy.localScale);
        std::ranges::move(PlacesOf(lookOf(enemy.enemyPoolKey), PoolName(enemy.enemyPoolKey), pose),
                          std::back_inserter(places));
    }
    return places;
}

/// How far the span from `from` to `to` lies outside the one from `min` to `max`; 0 where they meet.
float Gap(float from, float to, float min, float max) { return std::max({min - to, from - max, 0.f}); }

// A player whom a crate's area reaches is in another area than his place, and the charge button goes. The crate of a
// placement comes down a little ahead of wherever the player stands in the placement's circle, so that it can cover
// the ground within the radius of the line between the nearest and the farthest of those points ahead of its middle.
// The magnet may run whenever it comes down, and then the crate's tags reach far.
void CratesLandOffPlaces(Findings& findings) {
    const SceneObject& crate = *TemplateOf(PoolKey::Building_DropBox_1).root;
    const Bounds reach = CrateReach(crate, /*isMagnetRunning=*/false);
    const Bounds widestReach = CrateReach(crate, /*isMagnetRunning=*/true);
    const float playerWidth =
        TemplateOf(LoadConfig<CD_LevelConfigData>()->playerPoolKey).First<Collider>().WorldBounds().Size().x;
    for (const Level& level : Levels()) {
        const std::vector<Place> places = PlacesOfLevel(level);
        for (const DropPlacement& drop : level.dropPlacements) {
            const Vec3 point = drop.point;
            for (const Place& place : places) {
                const Bounds shunned = ShunnedByCrate(
                    place.ground, AnswersOnlyTheLastEntered(place.type) ? widestReach : reach, playerWidth);
                const float across = Gap(point.x, point.x, shunned.min.x, shunned.max.x);
                const float along = Gap(point.z + PlacementDrop::kNearest, point.z + PlacementDrop::kFarthest,
                                        shunned.min.z, shunned.max.z);
                findings.Expect(std::hypot(across, along) >= drop.radius, level.path,
                                "the crate of the placement at ({}, {}) can come down on the {} of {} at ({}, {})",
                                point.x, point.z, EnumName(place.type), place.name, place.ground.Center().x,
                                place.ground.Center().z);
            }
        }
    }
}

constexpr Rule kRules[] = {
    {"no crate of a level's placements lands where a player stands in a place, nor reaches him there",
     CratesLandOffPlaces},
};

}  // namespace

std::span<const Rule> DropRules() { return kRules; }

}  // namespace fb::content
