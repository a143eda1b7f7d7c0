/*
 * Ends a section by first blocking the game, taking the player off his mount and emptying the unit
 * stacks, and then choosing between the next section and the level's success. The next section is
 * built by a fixed chain of commands: old records go, the section index rises, the base and
 * enemies are set up, and the result is saved before it is announced. Both commands here work on
 * the grounded tags of the same runtime level data.
 */
#include "game/core/flow/section_completion.h"

#include "game/combat/mounts/riding.h"
#include "game/core/flow/hq_transfer.h"
#include "game/core/flow/level_building.h"
#include "game/core/flow/saving.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/economy/rules/rank_reactions.h"
#include "services/hooks/commands.h"

namespace fb {

void SectionCompletedCommand::Execute() {
    _gameModel->Status().Block();
    const LevelVo& level = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex());
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    _unitStackModel->Clear();

    // With three start positions, index 1 gives 2 < 3 and moves on, while index 2 gives 3 < 3 and
    // ends the level.
    if (_runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex + 1 <
        std::ssize(level.sectionStartPositions)) {
        EnterNextSection(level);
    } else {
        // Tags left after the last section are dropped without credit.
        ClearGroundedTags();
        _levelSignals->LevelSuccess.Dispatch();
    }
}

void SectionCompletedCommand::EnterNextSection(const LevelVo& level) {
    _runtimeBuildingModel->Clear();
    // Has to run before the tags are cleared, because it reads them from the list that
    // `ClearGroundedTags` empties.
    commandBinder->RunCommand<TransferGroundedTagsToDispenserCommand>();
    ClearGroundedTags();

    ++_runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    _runtimeLevelDataModel->Save();
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ClearAllUnitsCommand>();
    commandBinder->RunCommand<GenerateEnemyDataFromConfig>(level);
    EditionCommands::PlaceMagnet(*commandBinder, level);
    commandBinder->RunCommand<SetFlagRequiredRankCommand>();

    // Idle for an instant, so that a game that ends during the transfer starts again in the new section.
    _gameModel->Status().SetValue(GameStatus::ON_IDLE);
    // The save does nothing in a blocked game, so it must stand between the two status writes.
    // Listeners to the status see both writes too.
    commandBinder->RunCommand<SaveGameCommand>();
    _gameModel->Status().SetValue(GameStatus::Blocked);

    _levelSignals->OnNewSectionLoaded.Dispatch();
    _gameplaySignals->CalculateEnemyClusters.Dispatch();
    commandBinder->RunCommand<MoveHqAnimationCommand>();
}

void SectionCompletedCommand::ClearGroundedTags() {
    _runtimeLevelDataModel->groundedDogTags()->ClearAll();
    _gameplaySignals->ClearAllGroundedTags.Dispatch();
}

void TransferGroundedTagsToDispenserCommand::Execute() {
    const auto tags = _runtimeLevelDataModel->groundedDogTags()->GetAllGroundedDogTags();
    if (!tags) return;
    const auto dispenser = Required(_runtimeHqModel->GetBuildingByType(BuildingType::DISPENSER));
    // Each tag counts as one unit of its own currency, so three tags of one type add 3.
    for (const auto& tag : *tags)
        dispenser->currencyVo->AddCurrency(tag.currencyType, 1, CurrencySource::NOT_SPECIFIED);
}

}  // namespace fb
