/*
 * Forwards the game's panel calls to the `StartPanel` and `QelUIManager` instances, which must
 * exist before the first call, and turns the plane's damage level into a bonus.
 */
#include "services/hooks/panels.h"

#include "services/panels/qel_ui_manager.h"
#include "services/panels/revive_panel.h"
#include "services/panels/start_panel.h"
#include "services/shop/plane_upgrade_manager.h"

namespace fb {

void EditionPanels::ShowStartPanel() { StartPanel::instance->Show(); }

void EditionPanels::OpenCoinRewardPanel(bool isYellow) { QelUIManager::instance->OpenCoinRewardPanel(isYellow); }

void EditionPanels::OnInteractableExit() { QelUIManager::instance->OnInteractableExit(); }

void EditionPanels::ShowRevivePanel(std::shared_ptr<UnitVo> player) {
    QelUIManager::instance->revivePanel->Show(std::move(player));
}

int PlaneUpgrades::GetDamageFloat() {
    // The bonus grows evenly: level 0 gives 0 and level 3 gives 15.
    constexpr int kDamagePerLevel = 5;
    return PlaneUpgradeManager::damageLevel() * kDamagePerLevel;
}

}  // namespace fb
