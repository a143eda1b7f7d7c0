#pragma once

#include "engine/core/math.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"
#include "game/core/signals/indicate_location_args.h"

// The two screens through which the tutorial speaks.
namespace fb {

class Camera;
class IRuntimeLevelDataModel;
class LineRenderer;
class FootSolider;
class Text;

/// A message, an arrow above a place in the world, and a line on the ground from there to the player.
class LocationIndicatorScreensView : public MVCScreenView {
public:
    using IndicateLocationArgs = fb::IndicateLocationArgs;

    /// Shows what the screen was opened with. Any parameter but an `IndicateLocationArgs` leaves it blank.
    void Init();
    /// With a time above 0 the screen closes itself after that many seconds.
    void ShowPosition(SceneObject* from, SceneObject* to, float selfDestroyAfter);
    void ShowRouteLine(bool isShown) { showLine = isShown; }
    void DrawLine();

    void ListFields(Fields& fields) override;

    /// Where the line leads, whatever `from` was.
    static inline Handle<FootSolider> player;

    Handle<SceneObject> arrowDirectionalRoot;
    Handle<SceneObject> arrowPointRoot;
    Handle<Text> message;
    Handle<LineRenderer> line;
    Handle<SceneObject> tagetCircle;
    Handle<SceneObject> playerCircle;
    bool showLine = true;
    /// Lifts both ends of the line off the ground.
    Vec3 tmpPos{0, 0.5f, 0};
    Handle<SceneObject> showPosFrom;
    Handle<SceneObject> showPosTo;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Camera* _camera = nullptr;
};

/// Starts the indicator once it has its parameter.
class LocationIndicatorScreensMediator : public Mediator<LocationIndicatorScreensView> {
    void OnRegister() override { view->Init(); }
};

/// A pulsing reminder that the enemy's flag is there for the taking.
class CaptureEnemyFlagHintScreensView : public MVCScreenView {
public:
    void SetFlagIndex(int flagIndex, bool isLast);

    void ListFields(Fields& fields) override;

    Handle<Text> hintText;

private:
    void OnStart() override;
    void OnDisable() override;
};

/// Words the reminder for the section being played.
class CaptureEnemyFlagHintScreensMediator : public Mediator<CaptureEnemyFlagHintScreensView> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void OnRegister() override;
};

}  // namespace fb
