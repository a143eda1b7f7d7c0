#pragma once

#include <memory>
#include <vector>

#include "framework/views/mediator.h"
#include "framework/views/pool_views.h"

namespace fb {

class BaseEntityMono;
class BaseUnitMono;
class UnitVo;
struct GameplaySignals;
struct ModelSignals;

/// Shows each unit record as a pooled object, ticks the units in the order of their spawning and reports their deaths.
/// While disabled it leaves the scene as it is.
class UnitManagerView : public MVCPoolView {
public:
    UnitManagerView();

    void OnUnitLoaded(const std::vector<std::shared_ptr<UnitVo>>& records);
    void OnUnitAdded(const std::shared_ptr<UnitVo>& record);
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& record);
    void OnUnitUpdated(const std::shared_ptr<UnitVo>& record);

    Event<std::shared_ptr<UnitVo>> OnUnitDied;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Tick(void (BaseUnitMono::*tick)());

    BaseUnitMono* SpawnNewUnit(const std::shared_ptr<UnitVo>& record);
    void OnUnitDead(BaseEntityMono* entity);
    Handle<BaseUnitMono>* Find(const UnitVo& record);

    /// A removed unit leaves a gap until the next pass begins, so that a tick may remove any unit.
    std::vector<Handle<BaseUnitMono>> _units;
};

/// Keeps the unit manager in step with the unit model.
class UnitManagerMediator : public Mediator<UnitManagerView> {
    Inject<ModelSignals> _modelSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    void OnRegister() override;
};

}  // namespace fb
