#pragma once

#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

namespace fb {

class Camera;
class CanvasGroup;
struct GameplaySignals;
class Image;
class IRuntimeUnitModel;
struct ModelSignals;
struct MountSignals;
class UnitVo;

/// The health of the player and of his mount, above his head. It shows on a change and then fades.
class PlayerHealthBarScreensView : public MVCScreenView {
public:
    void OnPlayerHealthChange(int current);
    void SetCurrentHealthMount(int current);
    /// These two also show the maximum as the current health.
    void SetMaxHealth(int maxHealth);
    void SetMaxHealthMount(int maxHealth);
    int MaxHealth() const { return _maxHealth; }
    void SetMountHealthEnabled(bool isEnabled);
    void SetFollowPlayer(SceneObject* player);

    void ListFields(Fields& fields) override;

    Handle<CanvasGroup> healthBarGroup;
    Handle<Image> fillImage;
    Handle<Image> mountFillImage;
    Handle<SceneObject> mountHealthRoot;
    Handle<CanvasGroup> lowDamageIndicator;
    Handle<SceneObject> playerTransform;

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine FollowPlayer();
    void ShowRatio(Image* fill, float ratio);
    void PulseIndicator();

    Camera* _worldToScreenCamera = nullptr;
    int _prevHealth = 0;
    int _prevMountHealth = 0;
    int _maxHealth = 0;
    int _maxMountHealth = 0;
    float _lastChangeTime = 0;
    int _nextAlphaDir = 0;
    /// Of whichever bar changed last.
    bool _isLowHealth = false;
    bool _isMountEnabled = false;
};

/// Feeds the bars from the records of the player and of what he rides.
class PlayerHealthBarScreensMediator : public Mediator<PlayerHealthBarScreensView> {
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<MountSignals> _mountSignals{this};
    Inject<ModelSignals> _modelSignals{this};
    std::shared_ptr<UnitVo> _playerMountVo;

    void OnRegister() override;
    void OnPlayerTakeDamage(int current);
    void OnUnitUpdated(const std::shared_ptr<UnitVo>& unit);
    void OnMountAttached();
    void OnMountDetached();
};

}  // namespace fb
