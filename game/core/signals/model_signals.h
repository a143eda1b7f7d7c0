#pragma once

#include <memory>
#include <vector>

#include "framework/kernel/signal.h"
#include "game/core/enums/currency_enums.h"
#include "game/core/enums/game_status.h"

namespace fb {

class BuildingVo;
class HqBuildingVo;
class UnitVo;

/// Changes of the models, which the scene's managers and the screens follow.
struct ModelSignals {
    /// One unit that entered or left the player's purse.
    struct PlayerCurrencyChangeArgs {
        CurrencySource currencySource = CurrencySource::NOT_SPECIFIED;
        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
        /// The player's total of that type after the whole change.
        int newAmount = 0;
        bool isSpend = false;
    };

    Signal<std::vector<std::shared_ptr<UnitVo>>> OnUnitsLoaded;
    Signal<std::shared_ptr<UnitVo>> OnUnitAdded;
    Signal<std::shared_ptr<UnitVo>> OnUnitRemoved;
    Signal<std::shared_ptr<UnitVo>> OnUnitUpdated;

    Signal<std::vector<std::shared_ptr<HqBuildingVo>>> OnHqBuildingsLoaded;
    Signal<std::shared_ptr<HqBuildingVo>> OnHqBuildingAdded;
    Signal<std::shared_ptr<HqBuildingVo>> OnHqBuildingRemoved;
    Signal<std::shared_ptr<HqBuildingVo>> OnHqBuildingUpdated;
    Signal<std::shared_ptr<HqBuildingVo>> OnHqBuildingLevelUpdated;

    Signal<std::vector<std::shared_ptr<BuildingVo>>> OnBuildingsLoaded;
    Signal<std::shared_ptr<BuildingVo>> OnBuildingAdded;
    Signal<std::shared_ptr<BuildingVo>> OnBuildingRemoved;
    Signal<std::shared_ptr<BuildingVo>> OnBuildingUpdated;

    Signal<GameStatus> OnGameStatusChanged;
    /// Once for each unit.
    Signal<PlayerCurrencyChangeArgs> OnPlayerCurrencyChanged;
    Signal<> OnPlayerCurrencyMaxCapacity;
};

}  // namespace fb
