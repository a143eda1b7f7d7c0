/*
 * Shows the health of the player and his mount in a group that follows him on screen. The mediator
 * turns signals about damage, mounting and unit updates into plain numbers for the view. Both bars
 * go through ShowRatio, which restarts one shared timer and sets one shared low-health flag.
 * OnUpdate fades and pulses from these, while a routine started on enabling moves the group. A
 * maximum must be stored before a current value, because the ratio is taken against it.
 */
#include "game/presentation/screens/player_health_bar_screen.h"

#include "engine/camera/camera.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/presentation/screens/ridden_mount.h"

namespace fb {
namespace {

constexpr float kLowHealthRatio = 0.4f;
constexpr float kMaxHealthMargin = 0.01f;
constexpr float kFillSeconds = 0.2f;
constexpr float kSecondsBeforeFade = 2;
constexpr float kPulseAlphaPerSecond = 1.25f;
constexpr float kHeightOnFoot = 3;
constexpr float kHeightMounted = 6;

}  // namespace

void PlayerHealthBarScreensView::OnPlayerHealthChange(int current) {
    // An unchanged value returns early, so a repeated report neither restarts the fill nor brings
    // a faded bar back.
    if (current == _prevHealth) return;
    _prevHealth = current;
    // The margin keeps the divisor above zero while the maximum is still 0. It also pulls the
    // ratio down slightly: 40 of 100 gives 0.39996, which already counts as low, whereas the
    // mount's 40 of 100 gives 0.4 and does not.
    ShowRatio(fillImage, static_cast<float>(current) / (static_cast<float>(_maxHealth) + kMaxHealthMargin));
}

void PlayerHealthBarScreensView::SetCurrentHealthMount(int current) {
    if (current == _prevMountHealth) return;
    _prevMountHealth = current;
    ShowRatio(mountFillImage, static_cast<float>(current) / static_cast<float>(std::max(_maxMountHealth, 1)));
}

void PlayerHealthBarScreensView::SetMaxHealth(int maxHealth) {
    _maxHealth = maxHealth;
    OnPlayerHealthChange(maxHealth);
}

void PlayerHealthBarScreensView::SetMaxHealthMount(int maxHealth) {
    _maxMountHealth = maxHealth;
    SetCurrentHealthMount(maxHealth);
}

void PlayerHealthBarScreensView::SetMountHealthEnabled(bool isEnabled) {
    mountHealthRoot->SetActive(isEnabled);
    // Also decides the height in FollowPlayer: 6 units above the player when mounted, 3 on foot.
    _isMountEnabled = isEnabled;
}

void PlayerHealthBarScreensView::SetFollowPlayer(SceneObject* player) { playerTransform = player; }

void PlayerHealthBarScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("healthBarGroup", healthBarGroup)("fillImage", fillImage)("mountFillImage", mountFillImage);
    fields("mountHealthRoot", mountHealthRoot)("lowDamageIndicator", lowDamageIndicator);
}

void PlayerHealthBarScreensView::OnEnable() {
    MVCScreenView::OnEnable();
    _worldToScreenCamera = Camera::Main();
    StartRoutine(FollowPlayer());
}

void PlayerHealthBarScreensView::OnUpdate() {
    // With game time stopped, neither the pulse nor the fade may advance.
    if (Time::Delta() == 0) return;
    PulseIndicator();
    // The alpha falls by 1 a second, so a bar left alone stays full for two seconds and is gone
    // after about three.
    if (Time::Now() - _lastChangeTime > kSecondsBeforeFade)
        healthBarGroup->alpha = Clamp01(healthBarGroup->alpha - Time::Delta());
}

Routine PlayerHealthBarScreensView::FollowPlayer() {
    while (IsActiveAndEnabled()) {
        // Waiting comes first, so the loop still yields on each pass when there is no player to
        // follow, and the position is read after the frame's updates have moved him.
        co_await EndOfFrame{};
        if (!playerTransform) continue;
        const Vec3 aboveHead = playerTransform->Position() + kUp * (_isMountEnabled ? kHeightMounted : kHeightOnFoot);
        healthBarGroup->Object()->SetPosition(WithZ(_worldToScreenCamera->WorldToScreenPoint(aboveHead), 0));
    }
}

void PlayerHealthBarScreensView::ShowRatio(Image* fill, float ratio) {
    _lastChangeTime = Time::Now();
    healthBarGroup->alpha = 1;
    _isLowHealth = ratio < kLowHealthRatio;
    // Two changes within 0.2 seconds would otherwise leave two tweens pulling at the same fill.
    tween::Kill(fill);
    tween::Fill(this, fill, ratio, kFillSeconds);
}

void PlayerHealthBarScreensView::PulseIndicator() {
    float& alpha = lowDamageIndicator->alpha;
    if (!_isLowHealth) {
        alpha = 0;
        return;
    }
    if (alpha >= 1) _nextAlphaDir = -1;
    if (alpha <= 0) _nextAlphaDir = 1;
    // The clamp comes before the step, so the result may pass 1 or 0, and that is what turns the
    // direction next time. From 0.99 a step of 0.02 seconds gives 1.015; the next one starts from
    // 1 and goes down to 0.975. A full sweep takes 0.8 seconds.
    alpha = Clamp01(alpha) + Time::Delta() * static_cast<float>(_nextAlphaDir) * kPulseAlphaPerSecond;
}

void PlayerHealthBarScreensMediator::OnRegister() {
    const std::shared_ptr<UnitVo> player = _runtimeUnitModel->GetPlayer();
    view->SetMountHealthEnabled(false);
    // Screens arrive a frame after they are opened, by when the level may have been taken down again.
    if (player) {
        view->SetMaxHealth(player->unitStatsVo->maxHealth);
        view->SetFollowPlayer(player->gameObjectRef);
    }

    Listen(_gameplaySignals->OnPlayerTakeDamage, &PlayerHealthBarScreensMediator::OnPlayerTakeDamage);
    Listen(_mountSignals->OnAttachCurrentPlayerMount, &PlayerHealthBarScreensMediator::OnMountAttached);
    Listen(_mountSignals->OnDetachCurrentPlayerMount, &PlayerHealthBarScreensMediator::OnMountDetached);
    Listen(_modelSignals->OnUnitUpdated, &PlayerHealthBarScreensMediator::OnUnitUpdated);
}

void PlayerHealthBarScreensMediator::OnPlayerTakeDamage(int current) {
    view->OnPlayerHealthChange(current);
    // The mount's health is read again on the same signal. If it has not changed, the view ignores
    // it.
    if (_playerMountVo) view->SetCurrentHealthMount(_playerMountVo->unitStatsVo->currentHealth());
}

// A new rank raises the player's maximum.
void PlayerHealthBarScreensMediator::OnUnitUpdated(const std::shared_ptr<UnitVo>& unit) {
    const UnitStatsVo& stats = *unit->unitStatsVo;
    // Updates of other units, and those that leave the maximum alone, must not make the bar
    // reappear.
    if (unit != _runtimeUnitModel->GetPlayer() || stats.maxHealth == view->MaxHealth()) return;
    view->SetMaxHealth(stats.maxHealth);
    // SetMaxHealth has just shown a full bar, so the real value has to follow: at 80 of 120 the
    // fill heads for 1, then at once for 0.67.
    view->OnPlayerHealthChange(stats.currentHealth());
}

void PlayerHealthBarScreensMediator::OnMountAttached() {
    const std::shared_ptr<UnitVo> mount = FindRiddenMount(*_runtimeUnitModel);
    if (!mount) return;
    _playerMountVo = mount;
    view->SetMountHealthEnabled(true);
    view->SetMaxHealthMount(mount->unitStatsVo->maxHealth);
    view->SetCurrentHealthMount(mount->unitStatsVo->currentHealth());
}

void PlayerHealthBarScreensMediator::OnMountDetached() {
    // Dropping the record stops OnPlayerTakeDamage from feeding the hidden mount bar.
    _playerMountVo = nullptr;
    view->SetMountHealthEnabled(false);
}

}  // namespace fb
