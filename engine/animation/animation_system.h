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
    void Update();

    /// Whether frames are being drawn. While they are not, crowds save themselves the posing.
    bool isWatched = false;

private:
    friend class Animated;

    std::vector<Animated*> _enabled;
};

}  // namespace fb
