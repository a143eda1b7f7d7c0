#include "game/core/flow/saving.h"

#include "engine/core/log.h"
#include "game/core/models/game_model.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/unit_vo.h"

namespace fb {

void SaveGameCommand::Execute() {
    if (!_gameModel->Status().CanSave()) return;

    // Should a model throw, the marker stays off and the next start does not restore half a save.
    _playerModel->SetCurrentLevelHasSavedProgress(false);
    _runtimeUnitModel->Save();
    _runtimeHqModel->Save();
    _runtimeBuildingModel->Save();
    _playerModel->Save();
    _unitStackModel->Save();
    _runtimeLevelDataModel->Save();
    _analyticsModel->Save();
    _buildingUnlockHistoryModel->Save();
    _playerModel->SetCurrentLevelHasSavedProgress(true);
    Log::Info("Save Game");
}

void LoadGameCommand::Execute() {
    // Every save writes all of these, so a level in progress that lacks one of them cannot be restored.
    const std::pair<const char*, const ISaveLoad*> kParts[] = {{"units", &*_runtimeUnitModel},
                                                               {"base", &*_runtimeHqModel},
                                                               {"props", &*_runtimeBuildingModel},
                                                               {"purse", &*_playerModel},
                                                               {"progress", &*_runtimeLevelDataModel}};
    for (const auto& [part, model] : kParts)
        if (!model->HasSavedProgress()) throw DataError(fmt::format("save.json: the saved level has no {}", part));

    _runtimeUnitModel->Load();
    _runtimeHqModel->Load();
    _runtimeBuildingModel->Load();
    _playerModel->Load();
    _runtimeLevelDataModel->Load();
    _analyticsModel->Load();

    // A level cannot start without its player: a save that lacks him goes to the recovery.
    if (!_runtimeUnitModel->GetPlayer())
        throw DataError("save.json: runtime_unit_model: the saved level has no player");
    RequirePurseEntries();
    _unitStackModel->LoadUnits(_runtimeUnitModel->AllUnits());
}

// A purse loses its entries only when a level is won. On the first level the only army comes from the first tent,
// which is paid in grey tags from the purse. On later levels an army can come from the rest of the base, and a rank
// from a start override, so a purse may have carried no tag of either colour through a battle.
void LoadGameCommand::RequirePurseEntries() const {
    constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
    if (_playerModel->currentLevelIndex() != 0 || _runtimeLevelDataModel->runtimeLevelDataVo()->combatCount == 0)
        return;
    if (!_playerModel->SavedPurseHeld(kGrey))
        throw DataError(
            "save.json: player_currency: the first level has had a battle, and the purse never held a "
            "grey tag");
}

void ClearSaveGameCommand::Execute() {
    _runtimeHqModel->Clear();
    _runtimeUnitModel->Clear();
    _runtimeLevelDataModel->Clear();
}

}  // namespace fb
