/*
 * Shows the plane's levels as rows of steps, sells further ones, and runs the HUD button that
 * opens the shop. A click goes through `Buy` to `PlaneUpgradeManager`, and the panel then redraws
 * itself from the stored levels instead of counting along. Changes in the purse redraw only the
 * damage button, since they alter what can be paid but no level.
 */
#include "services/shop/plane_upgrade_panel.h"

#include <fmt/core.h>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/models/player_model.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/panels/qel_ui_manager.h"
#include "services/power_ups/game_tip.h"
#include "services/power_ups/pulse.h"

namespace fb {

namespace {

constexpr const char* kTopLevelText = "满级";

std::string LevelText(int level) {
    return level < PlaneUpgradeManager::maxLevel ? fmt::format("Lv.{0}", level) : kTopLevelText;
}

}  // namespace

void PlaneUpgradePanel::OnStart() {
    lifeBtn->onClick.Add(this, &PlaneUpgradePanel::OnLifeBtnClick);
    damageBtn->onClick.Add(this, &PlaneUpgradePanel::OnDamageBtnClick);
    closeBtn->onClick.Add(this, &PlaneUpgradePanel::Hide);
}

void PlaneUpgradePanel::Show() {
    // A second call while the panel is open ends here, before it connects to the purse again or
    // redraws a row.
    if (std::exchange(isShowing, true)) return;
    Object()->SetActive(true);

    // Anew each time, because loading a save replaces the purse.
    CurrencyVo& purse = *DebugOptions::playerModel->PlayerCurrency();
    _added = purse.OnCurrencyAdd.Connect(this, &PlaneUpgradePanel::OnCurrencyAdd);
    _spent = purse.OnCurrencySpend.Connect(this, &PlaneUpgradePanel::OnCurrencySpend);

    // Opening passes false, so no step flashes, and a highlight left on by an earlier purchase is
    // turned off.
    RefreshProgress(PlaneUpgradeManager::lifeLevel(), progressTrans_life, false);
    RefreshProgress(PlaneUpgradeManager::damageLevel(), progressTrans_damage, false);
    RefreshBtn();
}

void PlaneUpgradePanel::Hide() {
    isShowing = false;
    Object()->SetActive(false);
    QelUIManager::instance->OnCloseCoinReward();
}

void PlaneUpgradePanel::Buy(Type type, const Row& row) {
    // `Upgrade` answers false for two reasons, and `IsAtTop` tells them apart for the tip. A
    // refused purchase changes nothing, so nothing is redrawn.
    if (!PlaneUpgradeManager::Upgrade(type)) {
        GameTip::instance->ShowTip(PlaneUpgradeManager::IsAtTop(type) ? kTopLevelText : "铭牌不足");
        return;
    }
    RefreshProgress(PlaneUpgradeManager::Level(type), row, true);
    RefreshBtn();
}

void PlaneUpgradePanel::RefreshBtn() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f};
    damageBtn->Object()->SetActive(!PlaneUpgradeManager::IsAtTop(Type::Damage));
    // Without the price the button only turns grey. It stays active, so that a click still reaches
    // `Buy` and is answered with a tip.
    damageBtn->GetImage()->color = PlaneUpgradeManager::UpgradeCostEnough() ? kWhite : kGrey;
}

void PlaneUpgradePanel::RefreshProgress(int level, const Row& row, bool showLightAnim) {
    for (int step = 0; step < std::ssize(row); ++step) {
        SceneObject* highlight = row[step]->Child(0);
        // Levels count from 1 and steps from 0: on buying level 3, step 2 flashes, and steps 0 to
        // 2 show as owned.
        const bool isJustBought = showLightAnim && step == level - 1;
        highlight->SetActive(isJustBought);
        if (isJustBought) Flash(highlight);
        row[step]->Child(1)->SetActive(step < level);
    }
    lifeLvText->text = LevelText(PlaneUpgradeManager::lifeLevel());
    damageLvText->text = LevelText(PlaneUpgradeManager::damageLevel());
    costText->text = std::to_string(PlaneUpgradeManager::GetCost());
}

void PlaneUpgradePanel::Flash(SceneObject* highlight) {
    constexpr float kFadeSeconds = 0.5f;
    constexpr int kFades = 10;

    Image* image = highlight->Require<Image>();
    // The fade is given only its end, so the start is set here. A flash that was cut short may
    // have left any alpha behind.
    image->color.a = 1;
    tween::Fade(this, image, 0, kFadeSeconds).Loops(kFades, Loop::Yoyo).OnComplete([highlight] {
        highlight->SetActive(false);
    });
}

void PlaneUpgradePanel::ListFields(Fields& fields) {
    fields("progressTrans_life", progressTrans_life)("progressTrans_damage", progressTrans_damage);
    fields("lifeBtn", lifeBtn)("damageBtn", damageBtn)("closeBtn", closeBtn);
    fields("lifeLvText", lifeLvText)("damageLvText", damageLvText)("costText", costText);
}

void PlaneUpgradeButton::OnStart() {
    constexpr int kFirstLevelIndex = 3;
    constexpr float kPulseScale = 1.2f;
    constexpr float kPulseSeconds = 0.5f;

    Object()->SetActive(ZERodUvuvero::LevelIndex() >= kFirstLevelIndex);
    if (auto* button = Object()->Get<Button>()) button->onClick.Add(this, &PlaneUpgradeButton::OpenPanel);
    // `hasClick` is static, so once the shop has been opened, a button created later does not
    // pulse either.
    if (!hasClick) StartPulse(this, icon->Object(), kPulseScale, kPulseSeconds);
}

void PlaneUpgradeButton::OpenPanel() {
    QelUIManager::instance->OpenPlaneUpgradePanel();
    if (!std::exchange(hasClick, true)) StopPulse(icon->Object());
}

void PlaneUpgradeButton::ListFields(Fields& fields) { fields("icon", icon); }

}  // namespace fb
