#pragma once

#include <optional>

#include "game/core/records/unit_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "tests/support/game_test.h"

namespace fb {

/// The real game, with ways to raise an army at once and to stage the enemy.
class BattleTest : public GameTest {
protected:
    using Squad = std::vector<std::shared_ptr<UnitVo>>;

    /// Puts new units on their stack. `NONE` leaves them their own weapon.
    Squad Recruit(PoolKey key, int count, WeaponType weapon = WeaponType::NONE);
    /// Takes away all enemies but the flag.
    void ClearTheField();
    /// Adds enemies to the section, in rows of ten from `corner` on.
    Squad Deploy(PoolKey key, int count, Vec3 corner);
    /// A new unit of the same kind on the very object that `gone` has left in the pool.
    std::shared_ptr<UnitVo> Respawn(const std::shared_ptr<UnitVo>& gone, Vec3 position);
    /// Wins the section without a fight and waits for the base to have moved.
    void SkipSection();

    void Charge();
    /// Whether the battle was won; absent when `seconds` pass before it ends.
    std::optional<bool> AwaitOutcome(float seconds = 90);

    GameplaySignals& Gameplay() const { return game->Get<GameplaySignals>(); }
    bool IsOnField(const std::shared_ptr<UnitVo>& unit) const;
    static Vec3 PositionOf(const std::shared_ptr<UnitVo>& unit) { return unit->gameObjectRef->Position(); }
    static int HealthLost(const std::shared_ptr<UnitVo>& unit);
    static int CountLiving(const Squad& squad);
    static void Kill(const Squad& squad);
    static void MakeInvulnerable(const Squad& squad);

private:
    std::optional<bool> _outcome;
    Connection _outcomeConnection;
};

}  // namespace fb
