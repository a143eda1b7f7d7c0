#pragma once

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/lifetime.h"

namespace fb {

class VirtualCamera;

/// Puts the main camera where the live virtual camera says, blending from the one before. Blends run in real time,
/// so that they also happen while the game is frozen; shakes run in game time.
class CameraRig : public Service<CameraRig> {
public:
    /// As of the last camera update; null when no virtual camera is enabled. At equal priority the live one stays.
    static VirtualCamera* Live() { return Get()._live; }
    static bool IsBlending() { return Get()._blendProgress < 1; }

    void Update();

private:
    friend class ImpulseSource;
    friend class VirtualCamera;

    struct Impulse {
        Vec3 jolt;
        float duration;
        float frequency;
        float age = 0;
    };

    VirtualCamera* Highest() const;
    void SwitchTo(VirtualCamera* camera);
    Vec3 AdvanceImpulses();

    std::vector<VirtualCamera*> _cameras;
    std::vector<Impulse> _impulses;
    Handle<VirtualCamera> _live;
    bool _hadLive = false;
    Handle<VirtualCamera> _outgoing;  ///< Keeps `_blendStart` moving. Null when the blend began inside another.
    CameraShot _blendStart;
    float _blendProgress = 1;
};

}  // namespace fb
