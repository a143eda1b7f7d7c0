/*
 * Checks how each level is laid out and paid for: its start values, section order, scenery, flags,
 * fighters and clusters, and the tags it gives. Most rules walk Sections(), in which a section
 * carries its level, its index within that level, its start and its enemies. Enemy positions are
 * in the level's space, whereas building placements are relative to a section's start and have to
 * be added to it. Broken expectations become findings, but a price that a rule needs in order to
 * calculate is reported through ThrowMissing.
 */
#include "engine/physics/collider.h"
#include "game/core/enums/teams.h"
#include "game/entities/clusters/unit_cluster.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

// Both the count of flags in a section and the check of the flag's record go by this key, so
// another kind of flag would not be counted.
constexpr PoolKey kFlag = PoolKey::Flag_Enemy_1;

// A currency that the price does not list costs 0. If one were listed twice, only its first line
// would count.
int AmountOf(const Price& price, CurrencyType type) {
    const auto line = std::ranges::find(price, type, &CurrencyItemVo::currencyType);
    return line == price.end() ? 0 : line->amount;
}

// A value other than -1 would start the game somewhere else than at its beginning. The finding
// gives the value but not which of the three fields holds it.
void NoStartOverrides(Findings& findings) {
    const auto config = LoadConfig<CD_LevelConfigData>();
    for (const int value : {config->startLevelIndex, config->startLevelSectionIndex, config->startRankIndex})
        findings.Expect(value == -1, kCampaignPath, "one is {}", value);
}

// Equal ranks are allowed. Each level is compared with the one just before it, not with the
// highest so far, so ranks of 3, 2, 3 give one finding, "2 follows 3".
void RanksNeverFall(Findings& findings) {
    int rank = 0;
    for (const Level& level : Levels()) {
        findings.Expect(level.requiredRankToFinishLevel >= rank, level.path, "{} follows {}",
                        level.requiredRankToFinishLevel, rank);
        rank = level.requiredRankToFinishLevel;
    }
}

void LevelsRunForward(Findings& findings) {
    // Carried from section to section, across levels too, so this rule needs Sections() in playing
    // order.
    float lastStart = 0;
    for (const Section& section : Sections()) {
        const std::string& path = section.level.path;
        findings.Expect(section.start.y == 0, path, "section {} starts off the ground", section.index);
        // Index 0 begins a new level, whose start may lie behind the last section of the level
        // before.
        findings.Expect(section.index == 0 || section.start.z > lastStart, path,
                        "section {} starts behind the one before", section.index);
        // An enemy level with the start is reported as well, not just one behind it.
        for (const EnemyPlacement& enemy : section.enemies)
            findings.Expect(enemy.localPosition.z > section.start.z, path, "section {} has a {} behind its start",
                            section.index, PoolName(enemy.enemyPoolKey));
        lastStart = section.start.z;
    }
}

// As a destination, the origin means "no order".
void OriginIsFree(Findings& findings) {
    for (const Section& section : Sections()) {
        // One closure for each section, so that the start, the enemies and the buildings share a
        // message that names the section.
        const auto expectElsewhere = [&](Vec3 place, std::string_view what) {
            findings.Expect(place != kZero, section.level.path, "{} does, in section {}", what, section.index);
        };
        expectElsewhere(section.start, "the start");
        for (const EnemyPlacement& enemy : section.enemies)
            expectElsewhere(enemy.localPosition, PoolName(enemy.enemyPoolKey));
        // The base moves along with the sections, so a building can hit the origin in one section
        // and miss it in another. With a start at z = 30, one placed at z = -30 and x = 0 would
        // land on it.
        for (const Building& building : Buildings())
            expectElsewhere(section.start + building.placement->localPosition, building.name);
    }
}

// Everything walks straight, and so do the plane and the trucks.
void SceneryLeavesTheWayClear(Findings& findings) {
    // Lengths of the way ahead, measured from the airport and from the first building. An airport
    // at x = -10, z = 5 from the start stretches the way to x = -10, z = 45.
    constexpr Vec3 kRunway{0, 0, 40};
    constexpr Vec3 kTruckLane{15, 0, 30};
    const std::vector<Building> buildings = Buildings();
    for (const Section& section : Sections()) {
        // The way is one box that grows to take in every point added to it. It therefore also
        // covers ground between far-off points where nobody walks, and scenery there is reported
        // too.
        Bounds way =
            Ground(section.start,
                   section.start + BuildingOf(BuildingType::AIRPORT_BUILDING).placement->localPosition + kRunway);
        // The lane starts at the first building in the list. The list must not be empty, and a
        // change in its order moves the lane.
        way.Include(section.start + buildings.front().placement->localPosition + kTruckLane);
        for (const Building& building : buildings) way.Include(section.start + building.placement->localPosition);
        for (const EnemyPlacement& enemy : section.enemies) way.Include(enemy.localPosition);

        const Template scene = section.level.Scene();
        for (const Collider* solid : scene.Solids())
            findings.Expect(!solid->WorldBounds().Overlaps(way), scene.path, "{} stands in section {}",
                            solid->Object()->Name(), section.index);
    }
}

// Exactly one flag is needed, so a second one is as wrong as none. The fighters are checked
// separately, and a section can give both findings.
void SectionsHaveAFlagAndAFighter(Findings& findings) {
    for (const Section& section : Sections()) {
        findings.Expect(section.Count(kFlag) == 1, section.level.path, "section {} has {} flags", section.index,
                        section.Count(kFlag));
        findings.Expect(!section.fighters.empty(), section.level.path, "nobody fights in section {}", section.index);
    }
}

void FlagIsOutOfTheFight(Findings& findings) {
    const auto& flag = RecordOf<UnitVo>(kFlag);
    // All five properties share one finding, which does not say which of them is wrong.
    findings.Expect(flag.team == kEnemyTeam && flag.unitType == UnitType::STATIC && !flag.isCombatUnit &&
                        !flag.canBeTargeted && flag.unitStatsVo->isGod,
                    kRecordsPath, "{} is not", PoolName(kFlag));
}

// A health level would heal a damaged one when a save is restored.
void WorksDoNotFight(Findings& findings) {
    for (const UnitVo* unit : AllRecords<UnitVo>()) {
        // Chosen by unit type and not by team or key, so the flag, which has to be STATIC, is held
        // to this rule as well.
        if (unit->unitType != UnitType::STATIC) continue;
        findings.Expect(!unit->isCombatUnit, kRecordsPath, "{} is a combat unit", PoolName(unit->poolKey));
        findings.Expect(unit->unitStatsVo->healthLevels.empty(), kRecordsPath, "{} has healthLevels",
                        PoolName(unit->poolKey));
    }
}

void TowerSoldiersStandHigh(Findings& findings) {
    constexpr float kTowerReach = 1;
    for (const Section& section : Sections()) {
        for (const EnemyPlacement& enemy : section.fighters) {
            const Vec3 place = enemy.localPosition;
            // The soldier is brought down to y = 0 before measuring, so that his height does not
            // count. With a tower at (10, 0, 20), a soldier at (10.5, 3, 20) is 0.5 away and
            // counts as on it. At x = 11 he is exactly 1 away, counts as standing without a tower,
            // and is reported for his height.
            const bool isOnTower = std::ranges::any_of(section.enemies, [&](const EnemyPlacement& other) {
                return other.enemyPoolKey == PoolKey::Unit_Static_Tower_1 &&
                       Distance(other.localPosition, WithY(place, 0)) < kTowerReach;
            });
            // The ground is y = 0 exactly, so even a slight offset is reported.
            findings.Expect(isOnTower ? place.y > 1 : place.y == 0, section.level.path,
                            "in section {} a {} stands at y = {} {} a tower", section.index,
                            PoolName(enemy.enemyPoolKey), place.y, isOnTower ? "on" : "without");
        }
    }
}

void FightersAreClusteredEnemies(Findings& findings) {
    for (const Section& section : Sections()) {
        // Goes through the placements, so a record that is wrong but not used in any level is not
        // noticed here.
        for (const EnemyPlacement& enemy : section.fighters) {
            const auto& unit = RecordOf<UnitVo>(enemy.enemyPoolKey);
            findings.Expect(unit.team == kEnemyTeam && unit.shouldBeConsideredInCluster, kRecordsPath,
                            "{} is placed as an enemy, and is not", PoolName(unit.poolKey));
        }
    }
}

void LastSurvivorIsACluster(Findings& findings) {
    constexpr float kRadius = 6;
    constexpr float kTolerance = 2;
    const Template scene = LevelContextScene();
    const auto& cluster = scene.First<UnitCluster>();
    // The minimum has to be exactly 1, because with 2 an enemy left alone would form no cluster.
    // The radius may lie from 4 to 8, both included.
    findings.Expect(cluster.minPointPerCluster == 1 && std::abs(cluster.epsilon - kRadius) <= kTolerance, scene.path,
                    "UnitCluster asks for {} within {}", cluster.minPointPerCluster, cluster.epsilon);
}

// The army marches to a cluster's centre, and fights only what it sees from there.
void ClustersAreSeenFromTheirCentres(Findings& findings) {
    // The shortest sight among the player's combat units decides, so that every one of them can
    // see the whole cluster. Without any such unit the range stays at its maximum and every
    // cluster passes.
    float range = std::numeric_limits<float>::max();
    for (const UnitVo* unit : AllRecords<UnitVo>())
        if (unit->team == kPlayerTeam && unit->isCombatUnit) range = std::min(range, unit->unitStatsVo->detectRange);

    for (const Section& section : Sections()) {
        for (const std::vector<Vec3>& members : ClustersOf(section)) {
            Vec3 centre = kZero;
            // The centre is the mean of the members' places on the ground. An empty cluster would
            // not divide by zero, as the loop would not run.
            for (const Vec3 member : members) centre += WithY(member, 0) / static_cast<float>(members.size());
            float reach = 0;
            // Here a member's height does count, as he is seen from the ground. Members at x = 0
            // and x = 8 have their centre at 4 and a reach of 4; if one of them stands at y = 3,
            // the reach is 5, and a detectRange of 5 is then too short.
            for (const Vec3 member : members) reach = std::max(reach, Distance(member, centre));
            findings.Expect(reach < range, section.level.path,
                            "a cluster of section {} reaches {:.1f}, and the army sees {}", section.index, reach,
                            range);
        }
    }
}

void StartingTagsBuyTheFirstTent(Findings& findings) {
    constexpr int kLastGuidedLevel = 2;
    constexpr int kPurse = 150;
    const Building tent = BuildingOf(BuildingType::TENT);
    // The first tent is bought at prices[1], so the rule cannot go on without a second entry.
    if (tent.LevelCount() < 2) ThrowMissing(kPricesPath, "price for TENT");
    for (const Level& level : Levels()) {
        const CurrencyVo& money = *level.startingMoney;
        // Grey and yellow together serve the purse limit and the messages. Whether the tent can be
        // paid is asked of the money itself, against the full price.
        const int tags =
            money.GetCurrency(CurrencyType::DOG_TAG_GREY) + money.GetCurrency(CurrencyType::DOG_TAG_YELLOW);
        findings.Expect(money.HasEnoughCurrency(tent.prices[1]), level.path, "{} are too few", tags);
        // Holds for levels 0 to 2: there 150 tags fit and 151 do not. From level 3 on, any amount
        // passes.
        findings.Expect(tags <= kPurse || level.index > kLastGuidedLevel, level.path, "{} are too many", tags);
    }
}

void YellowTagsCoverTheRanks(Findings& findings) {
    const std::vector<Price> prices = BuildingOf(BuildingType::RANK_AREA).prices;
    // Kept across levels, so that each level pays just for the ranks it adds. If level 0 requires
    // rank 2 and level 1 rank 3, the first pays prices[1] and prices[2], and the second prices[3].
    // prices[0] is not charged, as the game starts at rank 0.
    int rank = 0;
    for (const Level& level : Levels()) {
        // The required rank is itself the last index read below, so it has to be less than the
        // number of prices.
        if (level.requiredRankToFinishLevel >= std::ssize(prices))
            ThrowMissing(kPricesPath, fmt::format("price for rank {}", level.requiredRankToFinishLevel));
        int cost = 0;
        while (rank < level.requiredRankToFinishLevel) cost += AmountOf(prices[++rank], CurrencyType::DOG_TAG_YELLOW);

        // Each level has to manage on its own: tags left over from an earlier one are not counted.
        int tags = level.startingMoney->GetCurrency(CurrencyType::DOG_TAG_YELLOW);
        // isCombatUnit adds 1 or 0, so every combat enemy is worth one yellow tag here, and mines,
        // obstacles and the flag are worth none.
        for (const EnemyPlacement& enemy : level.enemyPlacements)
            tags += RecordOf<UnitVo>(enemy.enemyPoolKey).isCombatUnit;
        findings.Expect(tags >= cost, level.path, "it has {} and its ranks cost {}", tags, cost);
    }
}

// Several titles contain values that the functions check, such as the purse of 150 and the radius
// of 6, and have to follow when those change.
constexpr Rule kRules[] = {
    {"the three start overrides are -1", NoStartOverrides},
    {"required ranks never fall", RanksNeverFall},
    {"levels run along +z on flat ground", LevelsRunForward},
    {"nothing stands at the origin", OriginIsFree},
    {"no solid scenery stands in the base, on the runway, in the trucks' lane or on the way to the flag",
     SceneryLeavesTheWayClear},
    {"each section has one flag and at least one combat enemy", SectionsHaveAFlagAndAFighter},
    {"the flag is of team 1, STATIC, no combat unit, untargetable and isGod", FlagIsOutOfTheFight},
    {"mines and obstacles are no combat units and have no health levels", WorksDoNotFight},
    {"tower soldiers stand above y = 1, and all others on the ground", TowerSoldiersStandHigh},
    {"every combat enemy is of team 1 and clustered", FightersAreClusteredEnemies},
    {"a cluster needs 1 point within about 6, so that the last survivor is one", LastSurvivorIsACluster},
    {"the members of a cluster stand within detectRange of its centre", ClustersAreSeenFromTheirCentres},
    {"the starting tags cover the first tent, and up to level 2 they fit the purse of 150",
     StartingTagsBuyTheFirstTent},
    {"a level's yellow tags cover its required rank", YellowTagsCoverTheRanks},
};

}  // namespace

// Hands out the table without copying it, so callers can keep the span.
std::span<const Rule> LevelRules() { return kRules; }

}  // namespace fb::content
