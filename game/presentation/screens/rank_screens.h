#pragma once

#include "engine/core/math.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

// The screens about the player's rank, which is the level of the rank area.
namespace fb {

struct CameraSignals;
class CanvasGroup;
struct GameplaySignals;
class HqBuildingVo;
class Image;
class IRankDataModel;
class IRuntimeHqModel;
struct ScreenSignals;
struct Sprite;
class Text;

/// The popup of a promotion.
class RankUpgradedScreensView : public MVCScreenView {
public:
    void UpdateRanks(const Sprite& current, const Sprite& previous);
    void UpdateRankName(const std::string& name);

    void ListFields(Fields& fields) override;

    Handle<Image> currentRank;
    Handle<Text> currentRankText;
    Handle<Image> prevRank;
};

/// Fills the popup in, and closes it after a moment.
class RankUpgradedScreensMediator : public Mediator<RankUpgradedScreensView> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRankDataModel> _rankDataModel{this};
    Inject<ScreenSignals> _screenSignals{this};

    void OnRegister() override;
};

/// The player's rank, the next one, and how much of that is paid.
class RankUpgradeProgressScreensView : public MVCScreenView {
public:
    void UpdateRanks(const Sprite& current, const Sprite& next);
    void UpdateRankNames(const std::string& current, const std::string& next);
    void UpdateProgress(float ratio);
    /// Grows the panel out of the screen's middle.
    void OpenAnim();

    void ListFields(Fields& fields) override;

    Handle<CanvasGroup> canvasGroup;
    Handle<Image> currentRank;
    Handle<Image> nextRank;
    Handle<Text> currentRankText;
    Handle<Text> nextRankText;
    Handle<Image> progress;

private:
    void OnCreate() override;
    void OnDisable() override;

    Vec3 _awakePos = kZero;
};

/// Follows the payments into the rank area, and takes the panel out of the way of camera pans.
class RankUpgradeProgressScreensMediator : public Mediator<RankUpgradeProgressScreensView> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRankDataModel> _rankDataModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<CameraSignals> _cameraSignals{this};
    std::shared_ptr<HqBuildingVo> _rankArea;

    void OnRegister() override;
    void OnUpdate() override;
    void OnRankUpgraded();
    void OnCameraPan();
};

}  // namespace fb
