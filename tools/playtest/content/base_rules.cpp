/*
 * Checks that the base's layout, prices, unlock rules and records agree with each other and with
 * what the game's code takes for granted. Each rule joins data from several sources through the
 * lookup helpers and tells the Findings what it expects, naming the path to look at. Places are
 * local to the base, with forward along z, and the rules about room pose a template's colliders at
 * the building's placement. BaseRules hands out the table at the end, which pairs the rules with
 * their descriptions.
 */
#include "engine/physics/collider.h"
#include "game/core/records/clamped.h"
#include "game/core/rules/building_rules.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/buildings/nuke_bomb.h"
#include "game/entities/interaction/interactable.h"
#include "game/entities/props/drop_pod_building_mono.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

using enum BuildingType;

/// Where the pod lands, and where the mech is boarded, from the rank area.
constexpr Vec3 kPodOffset{-4.44f, 0, 8.841f};
// Counted along z from the rank area, like the z of 8.841 above, so MountLinesLieRight can compare
// the two without knowing where the rank area stands.
constexpr float kMechLine = 1;

Vec3 PlaceOf(BuildingType type) { return BuildingOf(type).placement->localPosition; }

// The rules below that pose colliders compose with a scale of one, so a scaled building would be
// measured at the wrong size there.
void BuildingsAreUnscaled(Findings& findings) {
    for (const Building& building : Buildings())
        findings.Expect(building.placement->localScale == kOne, kBasePath, "{} is scaled", building.name);
}

void BaseIsComplete(Findings& findings) {
    const std::vector<Building> buildings = Buildings();
    for (const BuildingType type : kBuildingsOfEveryBase) {
        // Exactly one is asked for, so a duplicate fails as well as a gap.
        const auto count = std::ranges::count(buildings, type, &Building::type);
        findings.Expect(count == 1, kBasePath, "it has {} of {}", count, EnumName(type));
    }
}

// The transfer pans to it and lines the trucks up beside it, from the first section on.
void TransferHasAnAnchor(Findings& findings) {
    // The order of the placements matters: whichever comes first is the anchor. `at` throws if the
    // base has no buildings.
    const Building anchor = Buildings().at(0);
    findings.Expect(anchor.unlock.visibleAtPlayerRank == 0 && anchor.unlock.requiredBuildings.empty(), kBasePath,
                    "{} waits for a rank or a building", anchor.name);
}

void UnlocksNameBuildings(Findings& findings) {
    const std::vector<Building> buildings = Buildings();
    for (const UnlockConfig& unlock : LoadConfig<CD_HqUnlockConfig>()->unlockConfig) {
        // A copy, so that the placement's own name can join the required ones and a misspelling in
        // either is found by the same test.
        std::vector<std::string> names = unlock.requiredBuildings;
        names.push_back(unlock.referencedBuildingPlacementName);
        for (const std::string& name : names)
            findings.Expect(std::ranges::count(buildings, name, &Building::name) > 0, kUnlocksPath,
                            "there is no \"{}\"", name);
    }
}

// Two arrays run in step with the levels: the rank that unlocks a level and the campaign level
// that enables it. Longer arrays pass, as extra entries do no harm to this rule.
void UnlocksCoverEveryLevel(Findings& findings) {
    for (const Building& building : Buildings())
        for (const auto& entries :
             {building.unlock.buildingLevelsUnlockRank, building.unlock.buildingLevelsEnabledLevel})
            findings.Expect(std::ssize(entries) >= building.LevelCount(), kUnlocksPath,
                            "{} has {} entries for {} levels", building.name, entries.size(), building.LevelCount());
}

void TablesCoverEveryLevel(Findings& findings) {
    // The sizes are compared as signed numbers, so a needed length below zero would pass instead
    // of turning into a huge one.
    const auto expect = [&](const auto& table, int levels, std::string_view path, std::string_view field) {
        findings.Expect(std::ssize(table) >= levels, path, "{} has {} entries for {} levels", field, table.size(),
                        levels);
    };
    const auto levelsOf = [](BuildingType type) { return BuildingOf(type).LevelCount(); };
    // Ranks count from 0, so a top rank of 7 needs 8 entries.
    const int ranks = TopRank() + 1;

    for (const Building& building : Buildings()) {
        const auto& record = RecordOf<HqBuildingVo>(building.placement->buildingPoolKey);
        // The record's own type decides which table applies; a building that is neither spawner
        // nor storage is passed over.
        if (const auto* spawner = dynamic_cast<const SpawnerBuildingVo*>(&record))
            expect(spawner->entitiesToSpawn, building.LevelCount(), kRecordsPath, building.name + "'s entitiesToSpawn");
        // A storage is measured by its unlock entries and not by its priced levels.
        if (const auto* storage = dynamic_cast<const StorageHqBuildingVo*>(&record))
            expect(storage->maxCapacity, std::ssize(building.unlock.buildingLevelsUnlockRank), kRecordsPath,
                   "maxCapacity");
    }
    expect(RecordOf<UnitStackBuildingVo>(SOLIDER_STACK).maxUnitCountLevels, ranks, kRecordsPath, "the soldier stack");
    // One entry fewer than the hangar has levels: a hangar with four levels needs three.
    expect(RecordOf<UnitStackBuildingVo>(TANK_STACK).maxUnitCountLevels, levelsOf(TANK_HANGAR) - 1, kRecordsPath,
           "the tank stack");
    expect(RecordOf<AirportHqBuildingVo>(AIRPORT_BUILDING).maxBombsPerLevel, levelsOf(AIRPORT_BUILDING), kRecordsPath,
           "maxBombsPerLevel");
    expect(LoadConfig<CD_Ranks>()->rankTextures, ranks, CD_Ranks::kPath, "rankTextures");
    expect(LoadConfig<CD_Ranks>()->rankSprites, ranks, CD_Ranks::kPath, "rankSprites");

    // These tables sit on components in the templates and not in the records, so a finding names
    // the template's path.
    const Template medic = TemplateOf(BuildingOf(MEDIC_TENT));
    expect(medic.First<MedicTentHqBuildingMono>().stretchersLevelMaps, levelsOf(MEDIC_TENT), medic.path,
           "stretchersLevelMaps");
    const Template ammo = TemplateOf(BuildingOf(AMMO_BUILDING));
    // Refers into `ammo`, which has to stay alive through the three checks.
    const auto& press = ammo.First<AmmoHqBuildingMono>();
    expect(press.weaponGenerateTime, levelsOf(AMMO_BUILDING), ammo.path, "weaponGenerateTime");
    expect(press.maxTagCapacity, levelsOf(AMMO_BUILDING), ammo.path, "maxTagCapacity");
    expect(press.maxWeaponCapacity, levelsOf(AMMO_BUILDING), ammo.path, "maxWeaponCapacity");
}

void AmmoBuildingHasFiveLevels(Findings& findings) {
    // Levels count from 0, so five of them have 4 as the top. More levels fail just as fewer do.
    const int top = BuildingOf(AMMO_BUILDING).LevelCount() - 1;
    findings.Expect(top == 4, kPricesPath, "its top level is {}", top);
}

// Several rules of the game test the rank for equality.
void RankStopsAtTheRequiredOne(Findings& findings) {
    const std::vector<int> offeredFrom = BuildingOf(RANK_AREA).unlock.buildingLevelsEnabledLevel;
    for (const Level& level : Levels()) {
        // Counts the entries before the first one that opens after this level, which is the rank a
        // player can reach in it. With entries 0, 0, 1, 2 and level 1 the cap is 3. This relies on
        // the entries never falling; if none opens later, the cap is their number.
        const auto cap =
            std::ranges::find_if(offeredFrom, [&](int from) { return from > level.index; }) - offeredFrom.begin();
        // Has to match exactly: a lower cap would make the level impossible to finish, and a
        // higher one would let the rank run past the one required.
        findings.Expect(cap == level.requiredRankToFinishLevel, kUnlocksPath, "level {} requires {} and offers {}",
                        level.index, level.requiredRankToFinishLevel, cap);
    }
}

void LevelsOpenWithTheirRank(Findings& findings) {
    for (const Building& building : Buildings()) {
        // Other buildings may open a level later than its rank, so they are passed over.
        if (building.type != STORAGE_BOX && !building.placement->resetValuesOnLevelSuccess) continue;
        const auto& [ranks, levels] =
            std::tie(building.unlock.buildingLevelsUnlockRank, building.unlock.buildingLevelsEnabledLevel);
        // The top level of a paid building has nothing to offer.
        const auto count = std::min(std::ssize(ranks), std::ssize(levels)) - (building.LevelCount() > 0);
        // With five entries in both arrays and a price, `count` is 4 and entries 0 to 3 are
        // compared. For empty arrays it can be -1, and the loop does not run.
        for (int i = 0; i < count; ++i)
            findings.Expect(levels[i] == LevelOfRank(ranks[i]), kUnlocksPath,
                            "entry {} of {} is {}, and rank {} comes on level {}", i, building.name, levels[i],
                            ranks[i], LevelOfRank(ranks[i]));
    }
}

void TheRightBuildingsAreReset(Findings& findings) {
    const auto isReset = [](BuildingType type) { return BuildingOf(type).placement->resetValuesOnLevelSuccess; };
    findings.Expect(isReset(TENT), kBasePath, "the tent is kept");
    findings.Expect(!isReset(RANK_AREA), kBasePath, "the rank area is reset");
    // Both or neither may be reset: the stack's size goes with the hangar's level, so one kept
    // without the other would no longer fit.
    findings.Expect(isReset(TANK_HANGAR) == isReset(TANK_STACK), kBasePath,
                    "only one of hangar and tank stack is reset");
}

// The statue needs no such rule: it is offered only when nothing else can be bought.
void FirstTentComesFirst(Findings& findings) {
    const Building tent = BuildingOf(TENT);
    for (const Building& building : Buildings()) {
        // The tent cannot require itself. The rank area is exempt as well, though it has prices.
        const bool isExempt = building.type == TENT || building.type == RANK_AREA || building.type == STATUE_BUILDING;
        // Silo and airport must require the tent even without a price; other buildings must if
        // they have one.
        if (building.type == NUKE_BUILDING || building.type == AIRPORT_BUILDING ||
            (building.LevelCount() > 0 && !isExempt))
            findings.Expect(building.Requires(tent), kUnlocksPath, "{} does not require {}", building.name, tent.name);
    }
}

// Or the statue is never offered.
void MountBuildingIsNotForSale(Findings& findings) {
    const Building mounts = BuildingOf(MOUNT_BUILDING);
    const BuildingStatsVo& stats = *mounts.placement->buildingStatsVo;
    // Having no prices is not enough: the starting stats are tested too, as they could show the
    // building or offer an upgrade by themselves.
    findings.Expect(mounts.LevelCount() == 0, kPricesPath, "{} has prices", mounts.name);
    findings.Expect(!stats.shouldBeVisible && !stats.canUpgrade(), kBasePath, "{} starts visible or upgradable",
                    mounts.name);
}

void WoundedFitOnTheStack(Findings& findings) {
    const Building medic = BuildingOf(MEDIC_TENT);
    const Template tent = TemplateOf(medic);
    const auto& levels = tent.First<MedicTentHqBuildingMono>().stretchersLevelMaps;
    // Starts at 1, as level 0 is the tent before it is built.
    for (int level = 1; level < std::ssize(levels); ++level) {
        // Entry `level - 1` holds the rank that unlocks this level, the lowest at which a player
        // can have it. The stack is compared at that rank. If level 2 opens at rank 3, entry 3 of
        // the stack's table has to exceed the stretchers of level 2.
        const int rank = ClampedAt(medic.unlock.buildingLevelsUnlockRank, level - 1);
        const int places = ClampedAt(RecordOf<UnitStackBuildingVo>(SOLIDER_STACK).maxUnitCountLevels, rank);
        const auto stretchers = std::ssize(levels[level].stretchersRoot);
        // Equal numbers fail as well, so one place is left when all the stretchers are emptied
        // onto the stack.
        findings.Expect(stretchers < places, tent.path, "level {} has {}, and the stack of rank {} holds {}", level,
                        stretchers, rank, places);
    }
}

// Tests the solids of each building against all the spots, its own included: the dispenser must
// not reach into the place where its crate lands.
void SpotsAreClear(Findings& findings) {
    const Vec3 airport = PlaceOf(AIRPORT_BUILDING);
    // A spot around a single point is a stretch of ground with the same start and end. The runway
    // below uses two different ones, 40 apart.
    const auto around = [](Vec3 place, float radius) { return Ground(place, place, radius); };
    const std::pair<const char*, Bounds> spots[] = {
        {"the player starts", around(PlaceOf(RANK_AREA) - 2.f * kForward, 0.5f)},
        {"the pod lands", around(PlaceOf(RANK_AREA) + kPodOffset, 1.5f)},
        {"the magnet stands", around(5.f * kForward, 1)},
        {"a crate lands", around(PlaceOf(DISPENSER) + 2.f * kForward, 0.9f)},
        {"the plane takes off", Ground(airport, airport + 40.f * kForward, 2)},
    };
    for (const Building& building : Buildings()) {
        // Takes the colliders from the template's own space to the building's place in the base.
        // The scale is one, which BuildingsAreUnscaled makes sure of.
        const Mat4 pose = Compose(building.placement->localPosition, building.placement->localRotation, kOne);
        for (const Collider* solid : TemplateOf(building).Solids())
            for (const auto& [use, ground] : spots)
                findings.Expect(!solid->WorldBounds().Transformed(pose).Overlaps(ground), kBasePath,
                                "{} stands where {}", building.name, use);
    }
}

// One who stood in two at once would be answered by both. A building shows one level's root at a time, and what starts
// hidden outside its roots shows once it is built, never beside the root of level 0. The nuke's area is not a place
// but the reach of its lid. Each section's flag stands among the base's areas, which are measured from its start too.
void AreasLieAPlayerApart(Findings& findings) {
    // One area of a building, with what is needed to tell when it shows.
    struct Placed {
        std::string name;
        /// The index of the level root that holds it; -1 outside the roots, -2 for one that shows once built.
        int root;
        // In the base's space, so areas of different buildings can be compared directly.
        Bounds bounds;
    };
    constexpr int kOutsideRoots = -1;
    constexpr int kOnceBuilt = -2;
    // Taken along x from the first collider of the player's template.
    const float playerWidth =
        TemplateOf(LoadConfig<CD_LevelConfigData>()->playerPoolKey).First<Collider>().WorldBounds().Size().x;
    // Collects the areas that have a collider on their own object; one without is not measured.
    const auto triggersOf = [](const Template& look) {
        std::vector<std::pair<const SceneObject*, const Collider*>> triggers;
        for (const IInteractable* area : look.All<IInteractable>()) {
            // The interface is not a component itself, so the object is reached by a cast across,
            // which throws if the area is no component.
            const SceneObject* object = dynamic_cast<const Component&>(*area).Object();
            if (const auto* trigger = object->Get<Collider>();
                trigger && area->GetInteractableType() != InteractableType::NUKE_TRIGGER_AREA)
                triggers.emplace_back(object, trigger);
        }
        return triggers;
    };
    std::vector<Placed> areas;
    for (const Building& building : Buildings()) {
        const Template look = TemplateOf(building);
        // Null for a building without level roots. Its areas then keep the value for those outside
        // the roots.
        const auto* levels = look.root->GetInChildren<BaseHqBuildingMono>(Inactive::Include);
        const Mat4 pose = Compose(building.placement->localPosition, building.placement->localRotation, kOne);
        for (const auto& [object, trigger] : triggersOf(look)) {
            // A first guess from whether the object is active, which the loop below replaces when
            // the object sits under a level's root. An area below root 2 gets 2, active or not.
            int root = object->IsActiveInHierarchy() ? kOutsideRoots : kOnceBuilt;
            for (int level = 0; levels && level < std::ssize(levels->levelVisualRoots); ++level)
                if (object->IsSelfOrBelow(levels->levelVisualRoots[level].Get())) root = level;
            areas.push_back({building.name, root, trigger->WorldBounds().Transformed(pose)});
        }
    }
    // Areas of different buildings are taken to show together, whatever their levels. Within one
    // building, roots 1 and 2 never do, nor does root 0 with one that shows once built; root 3
    // with that one does, and so does anything with an area outside the roots.
    const auto showTogether = [](const Placed& one, const Placed& other) {
        if (one.name != other.name) return true;
        if (one.root >= 0 && other.root >= 0) return one.root == other.root;
        return !(one.root == 0 && other.root == kOnceBuilt) && !(one.root == kOnceBuilt && other.root == 0);
    };
    // Starts the inner loop after the outer one, so a pair is tested once and no area against
    // itself. One box is grown by the player's width, so a gap narrower than he is counts as an
    // overlap.
    for (auto one = areas.begin(); one != areas.end(); ++one)
        for (auto other = std::next(one); other != areas.end(); ++other)
            findings.Expect(!showTogether(*one, *other) || !one->bounds.Grown(playerWidth).Overlaps(other->bounds),
                            kBasePath, "a player can stand in an area of {} and one of {} at once", one->name,
                            other->name);

    for (const Section& section : Sections())
        for (const EnemyPlacement& enemy : section.enemies)
            for (const auto& [object, trigger] : triggersOf(TemplateOf(enemy.enemyPoolKey))) {
                // Subtracting the section's start brings the enemy into the base's space: with a
                // start at z = 200, one at z = 212 lies at 12.
                const Bounds flag = trigger->WorldBounds().Transformed(
                    Compose(enemy.localPosition - section.start, enemy.localRotation, kOne));
                // The levels are not considered here: a flag has to keep away from an area even if
                // it belongs to a level not yet built.
                for (const Placed& area : areas)
                    findings.Expect(!flag.Grown(playerWidth).Overlaps(area.bounds), section.level.path,
                                    "in section {} a player can stand in a flag's ring and an area of {} at once",
                                    section.index, area.name);
            }
}

void MountLinesLieRight(Findings& findings) {
    const float horseLine = PlaceOf(MOUNT_BUILDING).z +
                            TemplateOf(BuildingOf(MOUNT_BUILDING)).First<MountHqBuildingMono>().spawnMountDistance;
    // The nearer of the two lines counts, so the airport lies behind both. With the horse line at
    // 5 and the rank area at 6, the mech line is at 7 and the airport must stay below 5.
    const float line = std::min(horseLine, PlaceOf(RANK_AREA).z + kMechLine);
    findings.Expect(PlaceOf(AIRPORT_BUILDING).z < line, kBasePath, "the airport is beyond z = {}", line);

    const Template pod = TemplateOf(PoolKey::Building_DropPod_1);
    // Both sides are measured from the rank area, so its own place drops out. With the pod at
    // 8.841 the content may sit up to 7.841 behind the pod's origin before this fails.
    findings.Expect(kPodOffset.z + pod.First<DropPodBuildingMono>().DropPodContentPos().z > kMechLine, pod.path,
                    "its content is behind the mech line");
}

// A reward is offered only with over 40 s left.
void SpecialWeaponsTakeTheirTime(Findings& findings) {
    // Leaves at least 60 s in which the reward can be offered.
    constexpr float kLeastSeconds = 100;
    const auto& airport = RecordOf<AirportHqBuildingVo>(AIRPORT_BUILDING);
    findings.Expect(airport.planeRepairTime >= kLeastSeconds, kRecordsPath, "planeRepairTime is {}",
                    airport.planeRepairTime);
    // The interval between bombs needs no such length, but it has to be above zero.
    findings.Expect(airport.bombSpawnTimePerItem > 0, kRecordsPath, "bombSpawnTimePerItem is {}",
                    airport.bombSpawnTimePerItem);
    // The timers are tested one by one, so each that is too short gives its own finding.
    for (const int seconds : RecordOf<NukeBuildingVo>(NUKE_BUILDING).fireTimersInSeconds)
        findings.Expect(seconds >= kLeastSeconds, kRecordsPath, "fireTimersInSeconds has {}", seconds);
}

void ExplosionFitsItsScene(Findings& findings) {
    // Loaded by its path, as it is no building of the base and the lookups above do not find it.
    const Template explosion("Templates/NukeBombExplosion");
    const float seconds = explosion.First<NukeBombExplosion>().duration;
    findings.Expect(seconds >= 6 && seconds <= 7, explosion.path, "its duration is {}", seconds);
}

// The text says what holds when the rule passes, while a finding says what is wrong. A rule that
// is not listed here is not handed out.
constexpr Rule kRules[] = {
    {"the base's buildings have scale 1", BuildingsAreUnscaled},
    {"the base has one of each building that the game looks for", BaseIsComplete},
    {"the first placement, which anchors the transfer, waits for nothing", TransferHasAnAnchor},
    {"unlock rules name buildings of the base", UnlocksNameBuildings},
    {"unlock arrays cover every level that has a price", UnlocksCoverEveryLevel},
    {"per-level arrays cover every reachable level", TablesCoverEveryLevel},
    {"the ammo building has levels 0 to 4", AmmoBuildingHasFiveLevels},
    {"the rank area caps the rank at each level's required one", RankStopsAtTheRequiredOne},
    {"the storage box and rebuilt buildings open each level on the level that first reaches its rank",
     LevelsOpenWithTheirRank},
    {"a won level resets the first tent, never the rank area, and hangar and tank stack together",
     TheRightBuildingsAreReset},
    {"silo, airport and whatever takes the starting tags require the first tent", FirstTentComesFirst},
    {"the mount building stays hidden and cannot be upgraded", MountBuildingIsNotForSale},
    {"stretchers are fewer than the soldier stack holds", WoundedFitOnTheStack},
    {"the spots of the player, pod, magnet, crate and plane are clear", SpotsAreClear},
    {"no player can stand in two areas of the base, or in one and a flag's ring, at once", AreasLieAPlayerApart},
    {"the airport lies behind both mount lines, and the pod's content beyond the mech's", MountLinesLieRight},
    {"repair and recharge take 100 s or more, and a bomb some time", SpecialWeaponsTakeTheirTime},
    {"the nuke's explosion lasts about 6.5 s", ExplosionFitsItsScene},
};

}  // namespace

// The table is static, so the span stays valid as long as the program runs.
std::span<const Rule> BaseRules() { return kRules; }

}  // namespace fb::content
