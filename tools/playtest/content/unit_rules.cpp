/*
 * Tests the unit records, their templates, the player and the pool sizes against what movement,
 * combat and spawning need. Most checks go through ForEachUnit(), which loads the template of each
 * unit record and passes on those whose root holds the wanted component, so units are chosen by
 * component and not by name. The others work on records, the player's template or the pools
 * directly. A finding names the file that holds the value: the template, the records or the pool
 * table. A missing pool or component throws and ends that one rule, not the rest.
 */
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/core/enums/teams.h"
#include "game/economy/stacks/player_currency_aligner.h"
#include "game/entities/units/helicopter_unit.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/units/tank_unit.h"
#include "game/entities/weapons/weapons.h"
#include "services/hooks/rewards.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

PoolKey PlayerKey() { return LoadConfig<CD_LevelConfigData>()->playerPoolKey; }

/// Calls `visit` for each unit whose template's root holds a `Mono`.
template <class Mono, class Visit>
void ForEachUnit(Visit visit) {
    // TemplateOf() throws for a record without a pool, so each unit record needs one, even if its
    // template would not match `Mono`.
    for (const UnitVo* record : AllRecords<UnitVo>()) {
        const Template unit = TemplateOf(record->poolKey);
        // Looks at the root only; a component on a child does not make it such a unit.
        if (const Mono* mono = unit.root->Get<Mono>()) visit(*mono, *record, unit);
    }
}

void UnitsAreAlive(Findings& findings) {
    for (const UnitVo* unit : AllRecords<UnitVo>()) {
        const UnitStatsVo& stats = *unit->unitStatsVo;
        // all_of is true for an empty list, so a record without healthLevels is judged by isDead()
        // alone.
        const bool isAlive =
            !stats.isDead() && std::ranges::all_of(stats.healthLevels, [](int health) { return health > 0; });
        findings.Expect(isAlive, kRecordsPath, "{} has none", PoolName(unit->poolKey));
    }
}

void FightersStandOnOneCollider(Findings& findings) {
    constexpr float kTolerance = 0.25f;
    ForEachUnit<CombatUnit>([&](const CombatUnit&, const UnitVo& record, const Template& unit) {
        // Counts the colliders on the root itself, not those on children.
        const auto colliders = unit.root->GetAll<Collider>();
        findings.Expect(colliders.size() == 1, unit.path, "it has {} there", colliders.size());
        // The empty case is already noted above and must stop here, before front(). A helicopter
        // flies, so its collider need not start at the ground.
        if (colliders.empty() || record.unitType == UnitType::HELICOPTER) return;
        // Bounds that start at 0.1 pass; at -0.3 the pivot is too far above the feet and is
        // reported.
        const float feet = colliders.front()->WorldBounds().min.y;
        findings.Expect(std::abs(feet) < kTolerance, unit.path, "its collider starts at y = {:.2f}", feet);
    });
}

void SoldiersAreLifeSize(Findings& findings) {
    ForEachUnit<FootSolider>([&](const FootSolider&, const UnitVo&, const Template& unit) {
        // The range spans both sizes that the rule's text names, 2.2 and 3.
        const float height = unit.First<Collider>().WorldBounds().Size().y;
        findings.Expect(height >= 2 && height <= 3.2f, unit.path, "its collider is {:.2f} high", height);
    });
}

// A unit arrives within 0.1 of its goal. With a longer step it would jump over it for ever.
void StepsAreShort(Findings& findings) {
    // Within 0.1 on either side makes a window 0.2 wide, which a shorter step cannot cross without
    // landing in it. A step of 0.3 can: from 0.15 before the goal it lands 0.15 behind, and then
    // the same way back.
    constexpr float kLongestStep = 0.2f;
    const auto expectSlow = [&](float speed, const UnitVo& record, const Template& unit) {
        // Only the player's team gets the power-up, so its units need slower base speeds. The
        // message shows the base speed beside the multiplied step.
        const float step = speed * Time::kStep * (record.team == kPlayerTeam ? PowerReward::moveSpeed : 1);
        findings.Expect(step < kLongestStep, unit.path, "speed {} makes steps of {:.2f}", speed, step);
    };
    // Each upgrade level is tested, since a later one may be the first to be too fast.
    ForEachUnit<FootSolider>([&](const FootSolider& soldier, const UnitVo& record, const Template& unit) {
        for (const float speed : soldier.speedPerLevel) expectSlow(speed, record, unit);
    });
    ForEachUnit<TankUnit>([&](const TankUnit& tank, const UnitVo& record, const Template& unit) {
        expectSlow(tank.speed, record, unit);
    });
}

// He turns only on a step of more than 0.1.
void PlayerIsFastEnoughToTurn(Findings& findings) {
    // Together with StepsAreShort() this bounds the player's speed from both sides. At 60 steps a
    // second a speed of 6 moves exactly 0.1, which is not more than 0.1, so 6 itself fails. The
    // limit is a fixed number and does not follow Time::kStep.
    const Template player = TemplateOf(PlayerKey());
    for (const float speed : player.First<PlayerSoldier>().speedPerLevel)
        findings.Expect(speed > 6, player.path, "his speed is {}", speed);
}

void HelicopterReachesTheGround(Findings& findings) {
    constexpr float kAltitude = 12;
    ForEachUnit<HelicopterUnit>([&](const HelicopterUnit& helicopter, const UnitVo& record, const Template& unit) {
        const WeaponVo& weapon = unit.First<BaseWeapon>().weaponVo;
        // Takes the worst case, with the largest random offset subtracted: a range of 15 with an
        // offset of 2 leaves 13 and passes, 14 leaves 12 and fails. The message shows the range
        // alone.
        findings.Expect(weapon.shootRange - weapon.randRangOffsetMax > kAltitude, unit.path, "its shootRange is {}",
                        weapon.shootRange);
        // Reported against the records, because detectRange is kept there and not in the template.
        findings.Expect(record.unitStatsVo->detectRange > kAltitude, kRecordsPath, "its detectRange is {}",
                        record.unitStatsVo->detectRange);
        findings.Expect(helicopter.rockets.size() >= 8, unit.path, "it has {} rockets", helicopter.rockets.size());
    });
}

void TanksFinishTheirRecoil(Findings& findings) {
    ForEachUnit<TankUnit>([&](const TankUnit&, const UnitVo&, const Template& unit) {
        // Throws for a tank without a cannon, and the tanks after it are then not tested.
        const float delay = unit.First<TankCannon>().weaponVo.fireDelay;
        findings.Expect(delay > 1.7f, unit.path, "it is {}", delay);
    });
}

// One that is left out would keep the clip of the weapon before.
void HandWeaponsSetAllClips(Findings& findings) {
    ForEachUnit<FootSolider>([&](const FootSolider&, const UnitVo&, const Template& unit) {
        // Covers each weapon in the template, inactive ones included, because any of them may be
        // the next one in hand.
        for (const BaseWeapon* weapon : unit.All<BaseWeapon>())
            findings.Expect(weapon->weaponAimClipOverride && weapon->weaponFireClipOverride &&
                                weapon->weaponIdleClipOverride && weapon->weaponAimMoveClipOverride,
                            unit.path, "{} does not", weapon->Object()->Name());
    });
}

void GreyIsPiledBelowYellow(Findings& findings) {
    const Template player = TemplateOf(PlayerKey());
    const std::vector<CurrencyType> order{CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW};
    // Compares the whole list, so an additional currency breaks the rule just as a swapped order
    // does.
    findings.Expect(player.First<PlayerCurrencyAligner>().currencyOrder == order, player.path, "currencyOrder differs");
}

// Tests three demands one by one, without adding them up: the enemies of a section, the buildings
// of the base, and the units of a full stack. For a stack the largest entry of maxUnitCountLevels
// counts, whatever its level.
void PoolsNeedNotGrow(Findings& findings) {
    // A key without a pool has size 0, so it is reported as too small and does not end the rule.
    const auto expectRoom = [&](PoolKey key, int count) {
        findings.Expect(PoolSize(key) >= count, kPoolsPath, "{} has {} and needs {}", PoolName(key), PoolSize(key),
                        count);
    };
    // Exactly one, where the other pools may be larger than needed.
    findings.Expect(PoolSize(PlayerKey()) == 1, kPoolsPath, "the player's has {}", PoolSize(PlayerKey()));

    // Each section is measured alone, so the fullest one decides: 5 and 8 enemies of one kind need
    // a pool of 8, not 13.
    for (const Section& section : Sections())
        for (const EnemyPlacement& enemy : section.enemies)
            expectRoom(enemy.enemyPoolKey, section.Count(enemy.enemyPoolKey));

    // Buildings are added up over the whole base, unlike enemies: three placements with one key
    // need a pool of 3.
    std::map<PoolKey, int> placed;
    for (const Building& building : Buildings()) ++placed[building.placement->buildingPoolKey];
    for (const auto& [key, count] : placed) expectRoom(key, count);

    // The first tent, or the hangar, can fill its stack alone.
    for (const auto& [spawner, stack] : {std::pair(BuildingType::TENT, BuildingType::SOLIDER_STACK),
                                         std::pair(BuildingType::TANK_HANGAR, BuildingType::TANK_STACK)})
        for (const auto& spawn : RecordOf<SpawnerBuildingVo>(spawner).entitiesToSpawn)
            expectRoom(spawn.unitKey, std::ranges::max(RecordOf<UnitStackBuildingVo>(stack).maxUnitCountLevels));
}

// The numbers in these texts repeat limits in the checks above, so change both together.
constexpr Rule kRules[] = {
    {"a unit's record has health above 0", UnitsAreAlive},
    {"a combat unit has one collider beside its component, and its pivot at the feet", FightersStandOnOneCollider},
    {"a soldier is about 2.2 high, and a big one 3", SoldiersAreLifeSize},
    {"a unit's step stays under 0.2, power-up included", StepsAreShort},
    {"the player is faster than 6", PlayerIsFastEnoughToTurn},
    {"the helicopter sees and shoots further than its altitude of 12, and has 8 or more rockets",
     HelicopterReachesTheGround},
    {"a tank's fire delay exceeds its recoil of 1.7 s", TanksFinishTheirRecoil},
    {"a soldier's weapon sets all four clip overrides", HandWeaponsSetAllClips},
    {"the player piles grey tags below yellow ones", GreyIsPiledBelowYellow},
    {"the player's pool holds one object, and no pool has to grow", PoolsNeedNotGrow},
};

}  // namespace

std::span<const Rule> UnitRules() { return kRules; }

}  // namespace fb::content
