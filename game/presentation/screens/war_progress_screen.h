#pragma once

#include "engine/core/math.h"
#include "engine/scene/templates.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

namespace fb {

struct GameplaySignals;
class Image;
class IRuntimeLevelDataModel;

/// A bar across the level, with one equal stretch for each section and a flag between two stretches.
class WarProgressScreensView : public MVCScreenView {
public:
    void SetFlagCount(int count);
    /// Fills all stretches before `part`, and that one by `progress`.
    void SetProgress(float progress, int part);
    void UpdateFlagColors();

    void ListFields(Fields& fields) override;

    Handle<SceneObject> barStart;
    Handle<SceneObject> barEnd;
    Handle<Image> blueProgress;
    /// The marker at the end of the fill.
    Handle<SceneObject> blueArmy;
    /// Its second child is the enemy's colours, which cover the player's until the bar gets there.
    TemplateRef pfFlag;
    Handle<SceneObject> flagRoot;
    std::vector<Handle<SceneObject>> flags;

private:
    Vec3 PointOnBar(float share) const;

    float _lastProgress = 0;
    int _lastPart = 0;
};

/// Moves the bar on with each death.
class WarProgressScreensMediator : public Mediator<WarProgressScreensView> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelData{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    bool _isStale = false;

    void OnRegister() override;
    void OnLateUpdate() override;
    void OnUniDied();
    void ShowProgress();
    float KillRatio() const;
};

}  // namespace fb
