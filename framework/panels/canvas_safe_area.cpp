/*
 * Fits a child named "SafeArea" to the part of the screen that the platform reports as usable. The
 * instances register in a common list, and the first one in it watches the screen for all of them.
 * A changed safe area is applied to every registered helper.
 */
#include "framework/panels/canvas_safe_area.h"

#include "engine/platform/input.h"
#include "engine/ui/rect_transform.h"

namespace fb {
namespace {

// A desktop window has no orientation: its changes are all changes of resolution.
#ifdef __ANDROID__
constexpr bool kIsMobilePlatform = true;
#else
constexpr bool kIsMobilePlatform = false;
#endif

}  // namespace

void CanvasSafeArea::OnCreate() {
    _helpers.push_back(this);
    if (const SceneObject* child = Object()->Find("SafeArea")) _safeAreaTransform = child->Get<RectTransform>();
    if (!std::exchange(_screenChangeVarsInitialized, true)) {
        _lastOrientation = Orientation();
        _lastResolution = Input::ScreenSize();
        _lastSafeArea = Input::SafeArea();
    }
    ApplySafeArea();
}

void CanvasSafeArea::OnDestroy() { std::erase(_helpers, this); }

void CanvasSafeArea::ApplySafeArea() {
    if (!_safeAreaTransform) return;
    const Rect safeArea = Input::SafeArea();
    // Anchors are fractions of the screen: on a 1000 by 2000 screen, a safe area from (0, 100) to
    // (1000, 1900) gives anchors (0, 0.05) and (1, 0.95).
    _safeAreaTransform->anchorMin = safeArea.min / Input::ScreenSize();
    _safeAreaTransform->anchorMax = safeArea.max / Input::ScreenSize();
    LayOut(*_safeAreaTransform->Object());
}

void CanvasSafeArea::OnUpdate() {
    // One instance polls, so a change is handled once; when it is destroyed, the next in the list
    // takes over.
    if (_helpers.front() != this) return;
    // This also refreshes the last resolution, so the resolution check below does not report the
    // same rotation twice.
    if (kIsMobilePlatform && Orientation() != _lastOrientation) OrientationChanged();
    if (Input::SafeArea() != _lastSafeArea) SafeAreaChanged();
    if (Input::ScreenSize() != _lastResolution) ResolutionChanged();
}

CanvasSafeArea::ScreenOrientation CanvasSafeArea::Orientation() {
    const Vec2 size = Input::ScreenSize();
    // A square screen counts as portrait.
    return size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void CanvasSafeArea::OrientationChanged() {
    _lastOrientation = Orientation();
    ResolutionChanged();
}

void CanvasSafeArea::SafeAreaChanged() {
    _lastSafeArea = Input::SafeArea();
    for (CanvasSafeArea* helper : _helpers) helper->ApplySafeArea();
}

void CanvasSafeArea::ResolutionChanged() {
    _lastResolution = Input::ScreenSize();
    OnResolutionOrOrientationChanged();
}

}  // namespace fb
