/*
 * Drives a vehicle through its controller and turns it by the velocity that the controller
 * measures, so it faces where it really goes. The jeep adds two gunners and ramming: a collision
 * hurts the driver, kills the enemy and starts SlowDown, which varies the speed that Move passes
 * on.
 */
#include "game/entities/mounts/wheeled_mounts.h"

#include "engine/animation/animator.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

constexpr AnimatorId kIdle{"Idle"};
constexpr AnimatorId kIsAiming{"IsAiming"};
constexpr AnimatorId kShoot{"Shoot"};

}  // namespace

void WheeledMount::ListFields(Fields& fields) {
    BasePlayerMount::ListFields(fields);
    fields("speed", speed)("vehicleController", _vehicleController);
}

void WheeledMount::Move(Vec3 direction) {
    // The controller forgets a command after use, so the vehicle rolls on only if this is called
    // every frame.
    _vehicleController->Motion(direction, speed);
    SoundLoop(Length(direction));
}

void WheeledMount::OnUpdate() {
    BasePlayerMount::OnUpdate();
    TurnTowards(_vehicleController->velocity);
}

void JeepMount::ListFields(Fields& fields) {
    WheeledMount::ListFields(fields);
    fields("shooterSoldierLeft", shooterSoldierLeft)("shooterSoldierRight", shooterSoldierRight);
}

void JeepMount::OnCreate() {
    WheeledMount::OnCreate();
    _awakeSpeed = speed;
}

void JeepMount::AimAt(Vec3 point) {
    // Each gunner aims from his own place, and the height difference is dropped so that he stays
    // upright.
    for (SceneObject* gunner : {shooterSoldierLeft->Object(), shooterSoldierRight->Object()})
        gunner->SetRotation(LookRotation(WithY(point - gunner->Position(), 0)));
}

void JeepMount::NewTarget() {
    for (Animator* gunner : {shooterSoldierLeft, shooterSoldierRight}) gunner->SetBool(kIsAiming, true);
}

void JeepMount::NoTarget() {
    for (Animator* gunner : {shooterSoldierLeft, shooterSoldierRight}) {
        gunner->SetBool(kIsAiming, false);
        gunner->SetTrigger(kIdle);
    }
}

void JeepMount::OnFired() { shooterSoldierLeft->SetTrigger(kShoot); }

void JeepMount::OnCollisionEnter(Collider* other) {
    constexpr float kShareOfHealthPerRam = 0.1f;
    if (!other || !HasDriver() || other->Object()->Layer() != "Enemy") return;
    auto* enemy = other->Object()->Get<CombatUnit>();
    if (!enemy || enemy->IsDead() || enemy->GetUnitVo()->team == 0) return;

    // A share of the full health, not of what is left: with a maximum of 255, each ram costs 25.
    currentDriver->TakeDamage(static_cast<int>(kShareOfHealthPerRam * Stats().maxHealth));
    enemy->TakeDamage(enemy->Stats().currentHealth());
    SlowDown();
}

void JeepMount::SlowDown() {
    constexpr float kSeconds = 0.35f;
    constexpr float kSlowestShare = 0.25f;
    _slowDownTween.Kill();
    _slowDownTween = tween::Value(this, 0, 1, kSeconds, [this](float progress) {
        const float slowest = kSlowestShare * _awakeSpeed;
        // The first half closes in on the slowest speed from the present one at each tick, and the
        // second climbs back evenly: with a normal speed of 8 the slowest is 2, and progress 0.75
        // gives 5.
        speed = progress < 0.5f ? Lerp(speed, slowest, progress + 0.5f) : Lerp(slowest, _awakeSpeed, progress * 2 - 1);
    });
    _slowDownTween.OnEnd([this] { speed = _awakeSpeed; });
}

}  // namespace fb
