#pragma once

#include "framework/views/mediator.h"

namespace fb {

class IRuntimeUnitModel;
class ProjectileManagerView;
struct LevelSignals;
struct ModelSignals;
struct ProjectileSignals;

/// From the level's start on, hands the view every unit and every shot that no unit fires, and reports its shots.
class ProjectileManagerMediator : public Mediator<ProjectileManagerView> {
    Inject<LevelSignals> _levelSignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<ProjectileSignals> _projectileSignals{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnLevelStart();

    bool _hasLevelStarted = false;
};

}  // namespace fb
