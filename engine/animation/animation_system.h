#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/service.h"

namespace fb {

/// A component that poses the parts below its object in the frame's animation phase. Disabling it puts them to rest.
class Animated : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    Skeleton _skeleton;

private:
    friend class AnimationSystem;

    virtual void Animate(float seconds) = 0;

    size_t _slot = 0;
};

/// Advances every enabled clip player and animator, in game time.
class AnimationSystem : public Service<AnimationSystem> {
public:
    void Update(bool isFrameDrawn);
    /// Whether anything within the sphere may be seen in this frame.
    bool IsSeen(const SceneObject& centre, float radius) const;

    /// Counts everything as seen: for pictures that are taken now and then, or not through the main camera.
    bool posesEverything = false;

private:
    friend class Animated;

    std::vector<Animated*> _enabled;
    bool _isFrameDrawn = false;
};

}  // namespace fb
