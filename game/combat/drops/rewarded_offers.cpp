#include "game/combat/drops/rewarded_offers.h"

#include "game/combat/drops/air_support.h"
#include "game/combat/nuke/nuke.h"
#include "game/combat/plane/airport.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "services/hooks/ads_manager.h"

namespace fb {

void BaseRewardedCommand::Execute() {
    ZERodUvuvero::showRewarded(Place(), this, [this](bool isRewarded, bool) { OnRewardedResult(isRewarded); });
}

void BaseRewardedCommand::OnRewardedResult(bool isRewarded) {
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
    const Vec3 player = Required(_runtimeUnitModel->GetPlayer())->gameObjectRef->Position();
    const Vec3 point = player.z > dispenser.z + kFarOut ? player : dispenser + kForward * kAheadOfDispenser;
    _gameplaySignals->SpawnDropBoxAt.Dispatch(point, kTags);
}

std::string_view RewardedRearmNukeCommand::Place() const { return ZERodUvuvero::bullet; }

void RewardedRearmNukeCommand::Grant() { commandBinder->RunCommand<InstantFireNukeCommand>(); }

std::string_view RewardedRepairRearmPlaneCommand::Place() const { return ZERodUvuvero::plane_rearm_repair; }

void RewardedRepairRearmPlaneCommand::Grant() {
    const auto airport = _runtimeHqModel->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    if (!airport) return;
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped();
    airport->planeRemainingTimeToRepair = 0;
    airport->isPlaneDestroyed = false;
    _modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    commandBinder->RunCommand<TeleportPlayerToAirportCommand>();
}

}  // namespace fb
