#pragma once

#include <string>

#include "engine/scene/bound_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace fb::HongbaoStarter {

/// A message over everything, which then floats up and fades. It counts real time.
class HongbaoFloatTips : public Component {
public:
    Handle<Canvas> canvas;
    Handle<CanvasGroup> canvasGroup;
    Handle<Text> txtMsg;
    /// Behind the message.
    Handle<Canvas> mask;
    Handle<CanvasGroup> canvasGroupMask;

    /// Makes a tip that stands for `seconds` before it fades.
    static void Show(std::string message, float seconds);
    void ShowMsg(std::string message, float seconds);

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    Routine FloatAway(float seconds);
};

/// Opens the cash-out window. It has scale 0 while the red envelope is off.
class ButtonTixian : public Component {
public:
    BoundEvent onShowTixianWin;
    BoundEvent onBackFromTixianWin;
    Vec3 initScale = kOne;

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClick();
};

/// A pointing finger that moves to and fro between two poses, in real time.
class FingerClick : public Component {
public:
    Handle<SceneObject> fingerPoint;
    Vec2 point0{0}, scale0{1};
    Vec2 point1{0}, scale1{1};
    /// Seconds for each way.
    float clickSpeed = 0.5f;

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetPose(Vec3 point, Vec3 scale) const;

    /// True on the way back.
    bool _dirClick = false;
    /// The speeds of position and scale.
    float _deltaDist = 0, _deltaScale = 0;
};

/// A bench for trying the red envelope on its own: see "Edition/HongbaoBench".
class Test : public Component, public MethodSource {
public:
    void CheckAgain();
    void OpenTixianWin();
    void ShowNextTip();

    void ListMethods(Methods& methods) override;

private:
    static inline size_t _nextTip = 0;

    void OnCreate() override;
};

}  // namespace fb::HongbaoStarter
