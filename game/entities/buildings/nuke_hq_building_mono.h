/*
 * Joins the silo's scene parts to a timer kept in its record. Readiness depends on that timer
 * alone; the button and lid states are flags of this object and do not affect it. Reaching zero
 * does not reload the timer, so the silo stays ready until a caller resets it.
 */
#pragma once

#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class MeshRenderer;
class Text;

/// The nuke's silo. It counts its record's timer down, and blinks when the nuke is ready.
class NukeHqBuildingMono : public BaseHqBuildingMono {
public:
    /// The missile in the silo, whose pose is that of the launch.
    Handle<SceneObject> nukeRoot;
    Handle<SceneObject> lidRoot;
    Handle<MeshRenderer> button;
    std::shared_ptr<NukeBuildingVo> nukeBuildingVo;
    Handle<Text> remainingCounter;

    Vec3 NukeFirePos() const { return nukeRoot->Position(); }
    Quat NukeFireRot() const { return nukeRoot->Rotation(); }
    SceneObject* GetNukeTransform() const { return nukeRoot; }
    // Needs a record to be set, and does not ask whether the button is pressed.
    bool CanBeFired() const { return nukeBuildingVo->remainingTimeToNextFire <= 0; }
    bool HasPressedButton() const { return _hasPressedButton; }
    SceneObject* BigRedButton() const;

    void ResetFireTimer() { ResetFireTimerWithDelay(0); }
    // The delay is added to the level's own time: 60 s with a delay of 5 gives 65.
    void ResetFireTimerWithDelay(float delay);

    // Repeating any of these does nothing.
    void PushButton() { SetButtonPressed(true); }
    void ReleaseButton() { SetButtonPressed(false); }
    void OpenLid() { SetLidOpen(true); }
    void CloseLid() { SetLidOpen(false); }
    void EnableNukeVisual() { nukeRoot->SetActive(true); }
    void DisableNukeVisual() { nukeRoot->SetActive(false); }

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return nukeBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(nukeBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;
    // If the timer is still at zero when the building is enabled again, the next late update
    // restarts the blinking.
    void OnDisable() override { StopBlinking(); }

private:
    void OnLateUpdate() override;

    void SetButtonPressed(bool isPressed);
    void SetLidOpen(bool isOpen);
    Routine BlinkReady();
    void StopBlinking();

    // The state last asked for, not the tween's progress: it is true as soon as the lid begins to
    // open.
    bool _isLidOpen = false;
    bool _hasPressedButton = false;
    // Read in OnStart, before any press moves the button. Only its y is used, as the height to
    // return to.
    Vec3 _buttonStartPos = kZero;
    RoutineHandle _nukeAnimRoutine;
};

}  // namespace fb
