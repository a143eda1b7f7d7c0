#pragma once

#include "engine/scene/templates.h"
#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class MeshRenderer;
class Text;

/// The airport: it shows the plane or its wreck, the bombs that are ready, the one being made and the repair time.
/// The airport's updater runs the timers.
class AirportHqBuildingMono : public BaseHqBuildingMono {
public:
    /// The template has one too, whose `maxBombsPerLevel` says how many bombs to make.
    std::shared_ptr<AirportHqBuildingVo> airportHqBuildingVo;
    TemplateRef pfBombVisual;
    Handle<SceneObject> aircraftFullRoot;
    Handle<SceneObject> aircraftDamagedRoot;
    Handle<SceneObject> bombRoot;
    Handle<SceneObject> repairTimerRoot;
    Handle<Text> repairTimerLeft;
    Handle<SceneObject> variablesRoot;
    std::vector<Handle<SceneObject>> bombVisuals;
    /// One for each bomb, each the child of its slot's object.
    std::vector<Handle<MeshRenderer>> bombProgressRenderers;

    SceneObject* PlaneTransform() const { return aircraftFullRoot; }
    Vec3 PlaneSpawnPos() const { return aircraftFullRoot->Position(); }
    Quat PlaneSpawnRot() const { return aircraftFullRoot->Rotation(); }

    /// Flies the ready bombs into the plane, and returns the seconds to wait for that.
    float PlayBombLoadAnimation();
    void AutoFindBombProgressRenderers(const SceneObject* root);

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return airportHqBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(airportHqBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { CacheBombVisuals(); }
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    void OnLateUpdate() override;

    void CacheBombVisuals();
    void PutInSlot(int bomb);
    void OnBombLoaded(int bomb);
    void ShowEverything();
    void ShowProgress();
};

}  // namespace fb
