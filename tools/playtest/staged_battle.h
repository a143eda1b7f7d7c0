#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/core/enums/pool_key.h"

namespace fb {

class GameSession;
class UnitVo;

/// Two armies of riflemen face to face in the current section, on a field strewn with tags. Between them, so that
/// the camera sees the fight, stands the player with a full pile. He cannot be hurt.
class StagedBattle {
public:
    StagedBattle(GameSession& game, int units);

    /// Gives the attack order.
    void Charge();

    int Shots() const { return _shots; }
    int Deaths() const;

private:
    /// Removes the section's own enemies but the flag, and answers where the flag stands.
    Vec3 ClearTheField();
    /// In ranks behind the front line, on the side of it that `towardsRear` (1 or -1, along z) gives.
    std::vector<std::shared_ptr<UnitVo>> Muster(PoolKey key, int count, float towardsRear);
    void DeployEnemies(int count);
    void RecruitArmy(int count);
    void PlacePlayer();
    void StrewTags();

    GameSession& _game;
    Vec3 _center = kZero;
    std::vector<std::shared_ptr<UnitVo>> _soldiers;
    int _shots = 0;
    Owner _listeners;
};

}  // namespace fb
