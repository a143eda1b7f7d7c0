#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class ParticleSystem;

/// Something that celebrates a new level. A building plays all those in the root that it has just shown.
class IUpgradeAnimation {
public:
    virtual void Play() = 0;

protected:
    ~IUpgradeAnimation() = default;
};

/// Makes a building that stands on the ground jump, and plays the first particles below it when it lands.
class TentBuildingUpgradeAnimation : public Component, public IUpgradeAnimation {
public:
    void Play() override;

protected:
    void OnCreate() override;

private:
    Vec3 _awakeScale = kOne;
    Vec3 _awakeLocalPos = kZero;
    /// Euler angles.
    Vec3 _awakeLocalRot = kZero;
};

/// The sparkle of a unit that got a new weapon.
class UnitUpgradeAnimation : public Component, public IUpgradeAnimation {
public:
    void Play() override;
    void ListFields(Fields& fields) override;

private:
    Handle<ParticleSystem> _particleSystem;
};

}  // namespace fb
