/*
 * Fills two screens from the level of the base's rank area, which serves as the index for rank
 * names and sprites. The promotion popup is filled once and clears itself by a timer. The progress
 * panel springs open on creation, reads its ranks again on each promotion signal and its payment
 * ratio on each update, and hides for a while when the camera pans. Both mediators find the rank
 * area through the same helper.
 */
#include "game/presentation/screens/rank_screens.h"

#include <cctype>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/screens/screen_signals.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/rules/building_rules.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/screen_keys.h"

namespace fb {
namespace {

constexpr float kPopupSeconds = 2.35f;
constexpr float kOpenSeconds = 0.35f;
constexpr float kSecondsHiddenByPan = 2;

std::string UpperCase(std::string text) {
    // toupper is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative, hence the cast to unsigned first.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::shared_ptr<HqBuildingVo> RankAreaOf(const IRuntimeHqModel& base) {
    std::shared_ptr<HqBuildingVo> rankArea = base.GetBuildingByType(BuildingType::RANK_AREA);
    // Callers use the result without a null check, so a base without this building has to stop
    // here.
    if (!rankArea) throw std::runtime_error("The base has no rank area");
    return rankArea;
}

}  // namespace

void RankUpgradedScreensView::UpdateRanks(const Sprite& current, const Sprite& previous) {
    currentRank->sprite = current;
    prevRank->sprite = previous;
}

void RankUpgradedScreensView::UpdateRankName(const std::string& name) { currentRankText->text = UpperCase(name); }

void RankUpgradedScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("currentRank", currentRank)("currentRankText", currentRankText)("prevRank", prevRank);
}

void RankUpgradedScreensMediator::OnRegister() {
    const int rank = RankAreaOf(*_runtimeHqModel)->buildingStatsVo->buildingLevel;
    // The level is taken as already raised: at level 3 the popup shows sprite 3 as current and
    // sprite 2 as previous.
    view->UpdateRanks(_rankDataModel->GetRankSprite(rank), _rankDataModel->GetRankSprite(rank - 1));
    view->UpdateRankName(_rankDataModel->GetRankName(rank));

    const auto close = [this] { ScreenSignalsExt::Clear(*_screenSignals, ScreenKeys::kRankUpgraded); };
    // Unscaled, so the popup also closes while game time is stopped.
    tween::Delay(this, kPopupSeconds, close).Unscaled();
}

void RankUpgradeProgressScreensView::UpdateRanks(const Sprite& current, const Sprite& next) {
    currentRank->sprite = current;
    nextRank->sprite = next;
}

void RankUpgradeProgressScreensView::UpdateRankNames(const std::string& current, const std::string& next) {
    currentRankText->text = UpperCase(current);
    nextRankText->text = UpperCase(next);
}

void RankUpgradeProgressScreensView::UpdateProgress(float ratio) { progress->fillAmount = ratio; }

void RankUpgradeProgressScreensView::OpenAnim() {
    SceneObject* panel = canvasGroup->Object();
    canvasGroup->alpha = 0;
    // The panel starts at the position of the screen's own object and travels to the place saved
    // in OnCreate.
    panel->SetPosition(Object()->Position());
    panel->SetLocalScale(kZero);
    tween::Move(this, panel, _awakePos, kOpenSeconds);
    tween::Scale(this, panel, 1, kOpenSeconds);
    tween::Fade(this, canvasGroup, 1, kOpenSeconds);
}

void RankUpgradeProgressScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("canvasGroup", canvasGroup)("currentRank", currentRank)("nextRank", nextRank);
    fields("currentRankText", currentRankText)("nextRankText", nextRankText)("progress", progress);
}

void RankUpgradeProgressScreensView::OnCreate() {
    MVCScreenView::OnCreate();
    // Must be read before OpenAnim moves the panel, or the tween would end where it starts.
    _awakePos = canvasGroup->Object()->Position();
    OpenAnim();
}

void RankUpgradeProgressScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    tween::Kill(canvasGroup);
    // The opening runs on two targets, the fade on the group and the move and scale on its object,
    // so each needs its own kill.
    tween::Kill(canvasGroup->Object());
}

void RankUpgradeProgressScreensMediator::OnRegister() {
    _rankArea = RankAreaOf(*_runtimeHqModel);
    // Called by hand for the first fill, since the signal reports later promotions. It reads
    // _rankArea, which must therefore be set first.
    OnRankUpgraded();
    Listen(_gameplaySignals->OnRankUpgraded, &RankUpgradeProgressScreensMediator::OnRankUpgraded);
    Listen(_cameraSignals->PanInOutToObject, &RankUpgradeProgressScreensMediator::OnCameraPan);
}

void RankUpgradeProgressScreensMediator::OnUpdate() {
    // The ratio is polled, so payments show up without a signal of their own.
    if (_rankArea) view->UpdateProgress(BuildingVoExt::NextLevelProgressRatio(*_rankArea));
}

void RankUpgradeProgressScreensMediator::OnRankUpgraded() {
    const int rank = _rankArea->buildingStatsVo->buildingLevel;
    // At level 2 this pairs sprite 2 with sprite 3; the names below follow the same rule.
    view->UpdateRanks(_rankDataModel->GetRankSprite(rank), _rankDataModel->GetRankSprite(rank + 1));
    view->UpdateRankNames(_rankDataModel->GetRankName(rank), _rankDataModel->GetRankName(rank + 1));
}

void RankUpgradeProgressScreensMediator::OnCameraPan() {
    view->canvasGroup->alpha = 0;
    // Counts two seconds of real time, whatever the game's time scale.
    tween::Delay(this, kSecondsHiddenByPan, [this] { view->canvasGroup->alpha = 1; }).Unscaled();
}

}  // namespace fb
