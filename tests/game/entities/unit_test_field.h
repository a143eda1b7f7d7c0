#pragma once

#include <functional>
#include <vector>

#include "game/core/records/combat_vos.h"
#include "game/entities/units/combat_unit.h"
#include "tests/support/engine_test.h"

namespace fb {

/// Bare ground on which real units, from their templates and records, are spawned and ticked as the unit manager does.
/// Shots are collected and never land.
class UnitTestField : public EngineTest {
protected:
    using RecordEdit = std::function<void(UnitVo&)>;

    UnitTestField();
    ~UnitTestField() override;
    /// Readies the running engine.
    void PrepareField();

    template <class Unit>
    Unit* Place(PoolKey key, Vec3 position, const RecordEdit& edit = nullptr) {
        return PlaceUnit(key, position, edit)->Object()->template Require<Unit>();
    }
    /// Takes the unit through the pool and out again, with a fresh record.
    void Recycle(BaseUnitMono* unit, Vec3 position, const RecordEdit& edit = nullptr);

    /// Lets `unit` go for `opponent`, as a battle does.
    static void SetOn(CombatUnit* unit, BaseUnitMono* opponent);
    /// An enemy rifleman who is fair game and does nothing.
    CombatUnit* PlaceDummy(Vec3 position, const RecordEdit& edit = nullptr);
    /// The game seconds until `condition` held; the test fails after `limit`.
    float RunUntil(const std::function<bool()>& condition, float limit = 20);
    float RunUntilShot();

    std::vector<ProjectileSpawnArgsVo> shots;
    /// Called in every physics step, as the joystick is.
    std::function<void()> everyStep;

private:
    class Ticker;

    BaseUnitMono* PlaceUnit(PoolKey key, Vec3 position, const RecordEdit& edit);
    void BringIntoPlay(BaseUnitMono* unit, PoolKey key, Vec3 position, const RecordEdit& edit);

    std::vector<Handle<BaseUnitMono>> _units;
};

}  // namespace fb
