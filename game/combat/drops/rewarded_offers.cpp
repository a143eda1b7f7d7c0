/*
 * Runs every ad offer along one path: Execute shows the ad for Place(), the answer comes back to
 * OnRewardedResult, and Grant() follows only if the reward was earned and the context still
 * exists. A subclass supplies just the placement and the grant. Some grants hand over to another
 * command, the crate's sends a signal with a landing point, and the plane's edits the airport
 * record itself before it moves the player.
 */
#include "game/combat/drops/rewarded_offers.h"

#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/combat/drops/air_support.h"
#include "game/combat/drops/crate_ground.h"
#include "game/combat/nuke/nuke.h"
#include "game/combat/plane/airport.h"
#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/interaction/interactable.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/rewards.h"

namespace fb {

void BaseRewardedCommand::Execute() {
    ZERodUvuvero::showRewarded(Place(), this, [this](bool isRewarded, bool) { OnRewardedResult(isRewarded); });
}

void BaseRewardedCommand::OnRewardedResult(bool isRewarded) {
    // The answer arrives through a callback, by which time the context may be gone. The reward is
    // then dropped, since the grants work on models and signals of that context.
    if (isRewarded && _context.Get()) Grant();
}

std::string_view RewardedAirSupportCommand::Place() const { return ZERodUvuvero::plane; }

void RewardedAirSupportCommand::Grant() { commandBinder->RunCommand<SpawnAirSupportCommand>(); }

std::string_view RewardedDropBoxCommand::Place() const { return ZERodUvuvero::box; }

void RewardedDropBoxCommand::Grant() {
    constexpr int kTags = 20;
    constexpr float kFarOut = 10;
    constexpr float kAheadOfDispenser = 2;
    const Vec3 dispenser = RequireBuilding(*_runtimeHqModel, BuildingType::DISPENSER)->gameObjectRef->Position();
    const SceneObject& player = *Required(_runtimeUnitModel->GetPlayer())->gameObjectRef;
    // The comparison is strict: with the dispenser at z = 5, a player at z = 15 still gets the
    // crate two units ahead of the dispenser, while one at z = 15.5 gets it near himself.
    const Vec3 point =
        player.Position().z > dispenser.z + kFarOut ? ClearOfPlaces(player) : dispenser + kForward * kAheadOfDispenser;
    _gameplaySignals->SpawnDropBoxAt.Dispatch(point, kTags);
}

// On him, unless he stands in or beside a place: then just ahead of it, or of where the magnet that runs would let its
// tags reach that place.
Vec3 RewardedDropBoxCommand::ClearOfPlaces(const SceneObject& player) const {
    const auto& pools = LoadConfig<RD_PoolHelper>()->List;
    const auto crate = std::ranges::find(pools, PoolKey::Building_DropBox_1, &PoolHelperVo::Key);
    // Without a pool entry for the crate there is no template to measure, so the player's own
    // position is used unadjusted.
    if (crate == pools.end()) return player.Position();
    const SceneObject& look = *Templates::Load(crate->Prefab.path);
    const Bounds reach = CrateReach(look, /*isMagnetRunning=*/false);
    // This differs from the plain reach only while the magnet runs; otherwise both calls get the
    // same arguments.
    const Bounds widestReach = CrateReach(look, MagnetReward::isRewarding);
    const float playerWidth = player.Require<Collider>()->WorldBounds().Size().x;

    std::vector<Bounds> shunned;
    const auto shun = [&](const SceneObject* owner) {
        // A record may have no scene object, and then it has no areas to keep clear of.
        if (!owner) return;
        // One owner can contribute several areas. Those whose type answers only the last one to
        // enter are kept clear by the magnet's reach, the others by the crate's own.
        for (const IInteractable* area : owner->GetAllInChildren<IInteractable>())
            if (IsPlace(*area))
                shunned.push_back(ShunnedByCrate(
                    PlaceGround(*area), AnswersOnlyTheLastEntered(area->GetInteractableType()) ? widestReach : reach,
                    playerWidth));
    };
    for (const auto& building : _runtimeHqModel->AllHqBuildings()) shun(building->gameObjectRef.Get());
    for (const auto& unit : _runtimeUnitModel->AllUnits()) shun(unit->gameObjectRef.Get());
    return FirstClearAhead(player.Position(), shunned);
}

std::string_view RewardedRearmNukeCommand::Place() const { return ZERodUvuvero::bullet; }

void RewardedRearmNukeCommand::Grant() { commandBinder->RunCommand<InstantFireNukeCommand>(); }

std::string_view RewardedRepairRearmPlaneCommand::Place() const { return ZERodUvuvero::plane_rearm_repair; }

void RewardedRepairRearmPlaneCommand::Grant() {
    const auto airport = _runtimeHqModel->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    // Without an airport the whole grant is skipped, the teleport included.
    if (!airport) return;
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped();
    airport->planeRemainingTimeToRepair = 0;
    airport->isPlaneDestroyed = false;
    // The signal goes out after all three fields are set, so that listeners never see a plane that
    // is repaired but not yet loaded.
    _modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    commandBinder->RunCommand<TeleportPlayerToAirportCommand>();
}

}  // namespace fb
