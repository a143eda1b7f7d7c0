#pragma once

#include "game/entities/animation/fake_child.h"

// Getting the player on and off a mount. He follows it without becoming its child, since both belong to pools.

namespace fb {

class BaseMount;
class PlayerSoldier;

/// Where a mount carries its driver.
struct Seat {
    /// What the unit itself follows, in each physics step.
    SceneObject* anchor = nullptr;
    Vec3 anchorOffset = kZero;
    /// What his visible body follows.
    SceneObject* ridePoint = nullptr;
    FakeChild::UpdateType bodyUpdate = FakeChild::UpdateType::UPDATE;
};

void SeatDriver(PlayerSoldier& driver, BaseMount* mount, const Seat& seat);
void UnseatDriver(PlayerSoldier& driver);

}  // namespace fb
