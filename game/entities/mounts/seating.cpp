/*
 * Ties the player to a mount by two FakeChild links, one for the unit and one for its animated
 * body, and cuts both when he gets off.
 */
#include "game/entities/mounts/seating.h"

#include "engine/animation/animator.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

void Follow(SceneObject* follower, SceneObject* leader, Vec3 offset, FakeChild::UpdateType updateType) {
    auto* link = follower->Add<FakeChild>();
    link->SetFakeParent(leader, updateType);
    link->SetLocalPosRot(offset, kNoRotation);
}

void LetGo(SceneObject* follower) {
    for (FakeChild* link : follower->GetAll<FakeChild>()) link->SetEnabled(false);
}

}  // namespace

void SeatDriver(PlayerSoldier& driver, BaseMount* mount, const Seat& seat) {
    Follow(driver.Object(), seat.anchor, seat.anchorOffset, FakeChild::UpdateType::FIXED);
    Follow(driver.animator->Object(), seat.ridePoint, kZero, seat.bodyUpdate);
    // OnMountAttached comes last, so that it finds the links and currentMount in place.
    driver.currentMount = mount;
    driver.OnMountAttached();
}

void UnseatDriver(PlayerSoldier& driver) {
    LetGo(driver.Object());
    LetGo(driver.animator->Object());
    // Cleared before OnMountDetached, which then finds him without a mount.
    driver.currentMount = nullptr;
    driver.OnMountDetached();
}

}  // namespace fb
