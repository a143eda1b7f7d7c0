/*
 * Sets up a fight in a running level and counts its shots and deaths. The constructor does all the
 * staging, and its order matters: the flag gives the center, and the player, the tags and both
 * armies are placed around that. The soldiers are added to the game's own unit model, and the
 * game's signals announce them. Nothing orders the attack until Charge is called.
 */
#include "tools/playtest/staged_battle.h"

#include "engine/core/random.h"
#include "framework/commands/command_binder.h"
#include "game/combat/orders/set_enemy_idle_state_command.h"
#include "game/core/enums/teams.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/projectile_signals.h"
#include "game/entities/units/player_soldier.h"
#include "tools/playtest/game_session.h"

namespace fb {
namespace {

constexpr int kCarriedTags = 150;
constexpr int kGroundTags = 500;
// The tags cover a field of 18 by 32 around the center.
constexpr Vec2 kStrewnHalfSize{9, 16};

// The enemy's front rank stands 8 from the center towards the flag, which leaves 10 between that
// rank and the flag.
constexpr float kFlagToCenter = 18;
constexpr float kCenterToFront = 8;
constexpr float kSpacing = 1.3f;

/// Those at the front fall to a few shots, and the rest outlast the battle.
constexpr float kFrailShare = 0.3f;
constexpr int kFrailHealth = 100;
constexpr int kStoutHealth = 100'000;

}  // namespace

StagedBattle::StagedBattle(GameSession& game, int units) : _game(game) {
    _center = ClearTheField() - Vec3(0, 0, kFlagToCenter);
    PlacePlayer();
    StrewTags();
    constexpr float kSecondsForPileAndCamera = 3;
    // The armies are not there yet, so this wait costs them nothing.
    game.Run(kSecondsForPileAndCamera);

    DeployEnemies(units / 2);
    // Takes the odd one: 7 units make 3 enemies and 4 of the player's own.
    RecruitArmy(units - units / 2);
    // Counts the projectiles of either side. The listener captures `this`, so the battle must stay
    // at its address while it listens.
    game.Get<ProjectileSignals>().OnProjectileSpawned.AddListener(&_listeners, [this](Vec3, WeaponType) { ++_shots; });
}

void StagedBattle::Charge() { _game.Get<GameplaySignals>().StartCombat.Dispatch(); }

// Covers both armies. `_soldiers` shares ownership of the records, so the dead are counted even if
// the unit model drops them.
int StagedBattle::Deaths() const {
    return static_cast<int>(
        std::ranges::count_if(_soldiers, [](const auto& soldier) { return soldier->unitStatsVo->isDead(); }));
}

Vec3 StagedBattle::ClearTheField() {
    auto& units = _game.Get<IRuntimeUnitModel>();
    Vec3 flag = kZero;
    // Walks over a copy, because RemoveUnit changes the model's list. The flag is tested first so
    // that it is never removed as an enemy. Without a flag the answer is the origin.
    for (const auto& unit : std::vector(units.AllUnits())) {
        if (unit->poolKey == PoolKey::Flag_Enemy_1)
            flag = unit->gameObjectRef->Position();
        else if (unit->team == kEnemyTeam)
            units.RemoveUnit(unit);
    }
    return flag;
}

std::vector<std::shared_ptr<UnitVo>> StagedBattle::Muster(PoolKey key, int count, float towardsRear) {
    // Makes a side about twice as many columns wide as it is ranks deep: 50 soldiers stand in 10
    // columns and 5 ranks. For a count of 0 this is 0, but then the loop that divides by it does
    // not run.
    const int columns = static_cast<int>(std::sqrt(2 * count));
    std::vector<std::shared_ptr<UnitVo>> side;
    for (int i = 0; i < count; ++i) {
        const auto soldier = EntityVoExt::CloneNewInstance(_game.Get<IEntityDataModel>().GetDataFor<UnitVo>(key));
        // `i / columns` is a whole number, the rank. With 50 soldiers, number 49 stands in rank 4,
        // at 8 + 4 * 1.3 = 13.2 from the center.
        soldier->cachedPosition = _center + Vec3((i % columns - (columns - 1) / 2.f) * kSpacing, 0,
                                                 (kCenterToFront + i / columns * kSpacing) * towardsRear);
        // Numbers run from the front, so of 50 soldiers the first 15 are frail: the whole front
        // rank and half of the next.
        soldier->unitStatsVo->healthLevels = {i < count * kFrailShare ? kFrailHealth : kStoutHealth};
        // Must follow the new health levels, since it applies the first of them.
        soldier->unitStatsVo->ApplyHealthLevel(0);
        _game.Get<IRuntimeUnitModel>().AddUnit(soldier);
        side.push_back(soldier);
        _soldiers.push_back(soldier);
    }
    return side;
}

void StagedBattle::DeployEnemies(int count) {
    Muster(PoolKey::Solider_Rifle_E, count, 1);
    // The total includes those already killed: after 4 kills, 25 new enemies make it 29. It is set
    // before the signal below, so listeners find the new total.
    _game.Progress().enemyUnitCount = _game.Progress().killedEnemyUnitCount + count;
    _game.Get<LevelSignals>().OnNewSectionLoaded.Dispatch();
    // Comes last, when the new enemies are in the unit model.
    _game.Level()->commandBinder->RunCommand<SetEnemyIdleStateCommand>();
}

void StagedBattle::RecruitArmy(int count) {
    // A charge takes those who belong to the stack, wherever they stand.
    for (const auto& soldier : Muster(PoolKey::Solider_Rifle_F, count, -1))
        _game.Get<GameplaySignals>().OnSpawnerBuildingUnitSpawned.Dispatch(soldier);
}

void StagedBattle::PlacePlayer() {
    _game.Player()->Stats().isGod = true;
    _game.Player()->Object()->SetPosition(_center);
    const int carried = _game.Carried(CurrencyType::DOG_TAG_GREY) + _game.Carried(CurrencyType::DOG_TAG_YELLOW);
    // Tops up the two colors together: 20 grey and 30 yellow get 100 more grey.
    _game.Get<IPlayerModel>().PlayerCurrency()->AddCurrency(CurrencyType::DOG_TAG_GREY, kCarriedTags - carried,
                                                            CurrencySource::CHEAT);
}

void StagedBattle::StrewTags() {
    for (int i = 0; i < kGroundTags; ++i) {
        const Vec3 offset{Random::Range(-kStrewnHalfSize.x, kStrewnHalfSize.x), 0,
                          Random::Range(-kStrewnHalfSize.y, kStrewnHalfSize.y)};
        // The colors alternate, starting with yellow, so there are 250 of each.
        _game.Get<GameplaySignals>().SpawnUnitCurrency.Dispatch(
            {_center + offset, Euler({0, Random::Range(0.f, 360.f), 0}), PoolKey::DogTag,
             i % 2 ? CurrencyType::DOG_TAG_GREY : CurrencyType::DOG_TAG_YELLOW});
    }
}

}  // namespace fb
