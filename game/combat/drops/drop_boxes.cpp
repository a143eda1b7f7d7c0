/*
 * Runs the life of the crates, from drop to removal. A reached placement or the SpawnDropBoxAt
 * signal leads to Drop, which has the spawn function add a record to the building model and then
 * sets the ad and starts the animation on its scene object. The updater keeps the record in its
 * own list and removes the crate once its grey tags are gone.
 */
#include "game/combat/drops/drop_boxes.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/config_models.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"

namespace fb {

void DropBoxUpdaterCommand::OnInit() {
    _playerSoldier = FindPlayerSoldier(*_runtimeUnitModel);
    // Crates that are already in the level join the list, so that they too are removed when empty.
    for (const auto& building : _runtimeBuildingModel->AllBuildings())
        if (auto box = std::dynamic_pointer_cast<DropBoxBuildingVo>(building)) _dropBoxVos.push_back(std::move(box));
    Listen(_gameplaySignals->SpawnDropBoxAt, [this](Vec3 at, int count) { Drop(at, count, /*needsAd=*/false); });
}

void DropBoxUpdaterCommand::OnUpdate() {
    UseReachedPlacement();
    RemoveEmptyBoxes();
}

void DropBoxUpdaterCommand::UseReachedPlacement() {
    std::vector<DropPlacement>& placements = _runtimeLevelData->runtimeLevelDataVo()->dropPlacements;
    const Vec3 player = _playerSoldier->Object()->Position();
    // Searches from the back, so of several overlapping placements the last in the list is used,
    // and one at most per update. The comparison is strict: a radius of 0 is never reached.
    const auto reached = std::find_if(placements.rbegin(), placements.rend(), [&](const DropPlacement& placement) {
        return Distance(placement.point, player) < placement.radius;
    });
    if (reached == placements.rend()) return;

    const int count = reached->greyTagCount;
    // The base of a reverse iterator lies one element further on, hence the step: for the last of
    // three placements, reached.base() is the end and next(reached).base() is index 2. The count
    // is read beforehand because erasing invalidates the iterator.
    placements.erase(std::next(reached).base());
    DropNearPlayer(count);
}

void DropBoxUpdaterCommand::DropNearPlayer(int count) {
    const bool isFree = DebugOptions::HasFreeDropBox();
    // Without the free crate, nothing drops unless an ad is available right now. The placement has
    // already been used up by then.
    if (!isFree && !ZERodUvuvero::isRewardedAvailableImmediately_event(ZERodUvuvero::box)) return;
    DebugOptions::SetHasFreeDropBox(false);
    const float ahead = Random::Range(PlacementDrop::kNearest, PlacementDrop::kFarthest);
    Drop(_playerSoldier->Object()->Position() + kForward * ahead, count, !isFree);
}

void DropBoxUpdaterCommand::Drop(Vec3 position, int count, bool needsAd) {
    // The player may be in the plane, and the crate still belongs on the ground.
    const auto record = _mvcFunctionBinder->Run<SpawnDropBoxFunction>(WithY(position, 0), count);
    if (!record) return Log::Error("Handle Me");

    auto* box = record->gameObjectRef->Require<DropBoxBuildingMono>();
    box->SetAd(needsAd);
    box->PlayDropAnimation();
    _dropBoxVos.push_back(box->GetDropBoxBuildingVo());
}

void DropBoxUpdaterCommand::RemoveEmptyBoxes() {
    // Goes backwards, so that an erase shifts only entries that were already checked. The test
    // comes before the decrement takes effect in the body: size 3 visits 2, 1 and 0, and an empty
    // list visits none.
    for (size_t i = _dropBoxVos.size(); i-- > 0;) {
        if (_dropBoxVos[i]->currencyVo->GetCurrency(CurrencyType::DOG_TAG_GREY) > 0) continue;
        _runtimeBuildingModel->RemoveBuilding(_dropBoxVos[i]);
        _dropBoxVos.erase(_dropBoxVos.begin() + i);
    }
}

std::shared_ptr<BuildingVo> SpawnDropBoxFunction::Execute(Vec3 position, int count) {
    const auto boxTemplate = _entityDataModel->GetDataFor<DropBoxBuildingVo>(PoolKey::Building_DropBox_1);
    if (!boxTemplate) return nullptr;

    const auto box = EntityVoExt::CloneNewInstance(boxTemplate, "unassinged");
    box->cachedPosition = position;
    box->cachedRotation = kNoRotation;
    box->cachedScale = kOne;
    // The tags are set before the record is added, so it enters the model with its final count.
    box->currencyVo->SetCurrency(CurrencyType::DOG_TAG_GREY, count);
    _runtimeBuildingModel->AddBuilding(box);
    return box;
}

bool RemoveDropBoxFunction::Execute(std::shared_ptr<BuildingVo> building) {
    _runtimeBuildingModel->RemoveBuilding(std::move(building));
    return true;
}

}  // namespace fb
