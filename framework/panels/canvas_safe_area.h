#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"

namespace fb {

class RectTransform;

/// Fits its canvas's child "SafeArea" to the part of the screen that no notch or system bar covers. The oldest instance
/// watches the screen for all of them.
class CanvasSafeArea : public Component {
public:
    void ApplySafeArea();

    static inline Event<> OnResolutionOrOrientationChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class ScreenOrientation { Portrait, LandscapeLeft };

    void OnUpdate() override;

    static ScreenOrientation Orientation();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();

    /// Oldest first.
    static inline std::vector<CanvasSafeArea*> _helpers;
    static inline bool _screenChangeVarsInitialized = false;
    static inline ScreenOrientation _lastOrientation = ScreenOrientation::LandscapeLeft;
    static inline Vec2 _lastResolution{0};
    static inline Rect _lastSafeArea;

    Handle<RectTransform> _safeAreaTransform;
};

}  // namespace fb
