#pragma once

#include "game/entities/buildings/base_building_mono.h"
#include "services/hooks/panels.h"
#include "services/hooks/rewards.h"

namespace fb {

/// The magnet pickup. It is invisible until its ad is ready.
class MagnetBuildingMono : public BaseBuildingMono, public IMagnetPickup {
public:
    static constexpr Event<>& OnMagnetExecute = MagnetReward::OnMagnetExecute;
    static constexpr Event<>& OnMagnetStopExecute = MagnetReward::OnMagnetStopExecute;

    /// The part that spins.
    Handle<SceneObject> citieTransform;
    Handle<SceneObject> container;
    /// What does not shrink with the pickup, and so is switched off while the base moves.
    Handle<SceneObject> effect;

    void Remove() override;
    SceneObject* Effect() const override { return effect; }
    std::shared_ptr<BaseGameEntityVo> GetBaseGameEntityVo() const override { return _magnetBuildingVo; }

    void ListFields(Fields& fields) override;

private:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUpdate() override;

    /// Its own record, which has the id and pose of the model's.
    std::shared_ptr<MagnetBuildingVo> _magnetBuildingVo = std::make_shared<MagnetBuildingVo>();
};

}  // namespace fb
