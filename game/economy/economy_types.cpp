/*
 * Hands the economy's component classes to the type registry in one call. A new component of this
 * module needs its header included here and a place in one of the lists.
 */
#include "game/economy/economy_types.h"

#include "game/economy/displays/hq_building_unlock_at_level_progress.h"
#include "game/economy/displays/payment_displays.h"
#include "game/economy/stacks/currency_visual_manager_view.h"
#include "game/economy/stacks/player_currency_aligner.h"
#include "game/economy/stacks/player_currency_stacker.h"
#include "game/economy/stacks/renderer_pile_stackers.h"
#include "game/economy/stacks/stackable_currency.h"
#include "game/economy/stacks/storage_box_currency_stacker.h"
#include "game/economy/stacks/upgrade_slot_stacker.h"

namespace fb {

void AddEconomyTypes(ComponentTypes& types) {
    types.Add<StackableCurrency, CurrencyVisualManagerView>();
    types.Add<PlayerCurrencyStacker, AmmoBuildingCurrencyStacker, PlayerCurrencyStacker_2, PlayerCurrencyStacker_3,
              StorageBoxCurrencyStacker, UpgradeSlotStacker>();
    types.Add<PlayerCurrencyAligner, AmmoBuildingAligner, UpgradeSlotAligner, UpgradeSlotAlignerMultiple>();
    // PaymentDisplay and MountPaymentDisplay are not listed: they leave Refresh pure virtual, so
    // no object of them can be made. CurrencyToTextMap is no component but a plain struct inside
    // the counters' fields.
    types.Add<HqBuildingGroundUpgradeProgress, HqBuildingRemainingItemCount, MountBuildingPurchaseGroundUpgradeProgress,
              MountBuildingPurchaseRemainingItemCount, HqBuildingUnlockAtLevelProgress>();
}

}  // namespace fb
