/*
 * Checks the campaign as a whole against its design: how many levels and sections it has, that its
 * buildings and enemies turn up, when buildings and upgrades come within reach, and how large the
 * armies get. The rules set placements against game records and unlock data, which they fetch
 * through the lookup helpers. Level numbers are zero-based throughout. A rank counts as reached at
 * a level's end if it is no higher than that level's requiredRankToFinishLevel.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/enums/teams.h"
#include "game/core/records/clamped.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

// Too few levels are filed against the campaign, a wrong number of sections against the level
// itself. The levels there are get checked in both cases.
void SixLevelsOfTwoToFourSections(Findings& findings) {
    const std::vector<Level> levels = Levels();
    findings.Expect(levels.size() >= 6, kCampaignPath, "there are {} levels", levels.size());
    for (const Level& level : levels) {
        const size_t count = level.sectionStartPositions.size();
        findings.Expect(count >= 2 && count <= 4, level.path, "it has {} sections", count);
    }
}

// A scene's landscape is taken to be its first MeshRenderer, so another mesh placed ahead of it
// would be compared instead. insert() yields false for a mesh already seen, which puts the finding
// on the later of two equal levels.
void LandscapesDiffer(Findings& findings) {
    std::set<MeshRef> seen;
    for (const Level& level : Levels())
        findings.Expect(seen.insert(level.Scene().First<MeshRenderer>().mesh).second, level.path,
                        "{} shows an earlier one", level.sceneName);
}

void EveryBuildingAppears(Findings& findings) {
    const std::vector<Building> buildings = Buildings();
    // This direction starts from the records, so that a kind of building that was defined but not
    // placed is found.
    for (const HqBuildingVo* record : AllRecords<HqBuildingVo>())
        findings.Expect(std::ranges::count(buildings, record->buildingType, &Building::type) > 0, kBasePath,
                        "{} is not placed", PoolName(record->poolKey));
    // Being placed is not enough: a building that waits for a rank above the highest one would
    // stay hidden. A rank equal to the highest passes.
    for (const Building& building : buildings)
        findings.Expect(building.unlock.visibleAtPlayerRank <= TopRank(), kUnlocksPath, "{} waits for rank {}",
                        building.name, building.unlock.visibleAtPlayerRank);
}

void EveryEnemyAppears(Findings& findings) {
    const std::vector<Section> sections = Sections();
    for (const UnitVo* unit : AllRecords<UnitVo>()) {
        // One placement in any section of any level is enough. Units of other teams pass by the
        // first operand below, without a search.
        const auto hasOne = [&](const Section& section) { return section.Count(unit->poolKey) > 0; };
        findings.Expect(unit->team != kEnemyTeam || std::ranges::any_of(sections, hasOne), kCampaignPath,
                        "no level has a {}", PoolName(unit->poolKey));
    }
}

// The clusters must be together in one section; they are not added up. Sections with 2, 3 and 4
// clusters pass through the last one, while 3 and 3 do not.
void OneSectionHasFourClusters(Findings& findings) {
    size_t most = 0;
    for (const Section& section : Sections()) most = std::max(most, ClustersOf(section).size());
    findings.Expect(most >= 4, kCampaignPath, "the most is {}", most);
}

// The first tent builds the silo from level 1 on and the airport from level 2 on, once they show. The statue is offered
// from level 2 on.
void BuildingsComeOnTheirLevels(Findings& findings) {
    const std::vector<Level> levels = Levels();
    for (const auto& [type, index] :
         {std::pair(BuildingType::NUKE_BUILDING, 1), std::pair(BuildingType::AIRPORT_BUILDING, 2),
          std::pair(BuildingType::STATUE_BUILDING, 2)}) {
        // A shorter campaign has no such level to check. SixLevelsOfTwoToFourSections reports its
        // length.
        if (index >= std::ssize(levels)) continue;
        const Building building = BuildingOf(type);
        // A level starts at the rank that the one before had to reach. This needs an index of at
        // least 1, which the table above keeps. If level 0 ends at rank 3, a silo that shows at
        // rank 3 passes and one that shows at 4 is reported.
        const int rank = levels[index - 1].requiredRankToFinishLevel;
        findings.Expect(building.unlock.visibleAtPlayerRank <= rank, kUnlocksPath,
                        "{} shows at rank {}, and level {} starts at rank {}", building.name,
                        building.unlock.visibleAtPlayerRank, index, rank);
    }
}

// A level that is offered at all is offered by level 4, at a rank that level reaches. The rank goes on with the levels.
void EverythingTopsOutByLevelFour(Findings& findings) {
    constexpr int kTopLevel = 4;
    const std::vector<Level> levels = Levels();
    // The top level is read by index below, so a campaign of four levels or fewer ends the rule
    // here.
    if (kTopLevel >= std::ssize(levels)) return;
    const int rank = levels[kTopLevel].requiredRankToFinishLevel;
    for (const Building& building : Buildings()) {
        if (building.type == BuildingType::RANK_AREA) continue;
        // std::tie makes both names references to the building's own lists, so nothing is copied.
        // Entry i of each belongs to the step from building level i to i + 1.
        const auto& [ranks, offeredFrom] =
            std::tie(building.unlock.buildingLevelsUnlockRank, building.unlock.buildingLevelsEnabledLevel);
        const auto count = std::min<ptrdiff_t>({building.LevelCount() - 1, std::ssize(ranks), std::ssize(offeredFrom)});
        for (int level = 0; level < count; ++level) {
            // Such a step is not offered in this campaign and may ask for any rank. With 8 levels
            // an entry of 8 is skipped, while a 5 is reported as coming after level 4.
            if (offeredFrom[level] >= std::ssize(levels)) continue;
            findings.Expect(offeredFrom[level] <= kTopLevel && ranks[level] <= rank, kUnlocksPath,
                            "{} offers level {} on level {} at rank {}", building.name, level + 1, offeredFrom[level],
                            ranks[level]);
        }
    }
}

void ArmiesGrowLarge(Findings& findings) {
    constexpr int kArmy = 40;
    int enemies = 0;
    // The largest single section counts, since enemies of different sections are not met as one
    // army. std::max needs its type spelled out because std::ssize is wider than int.
    for (const Section& section : Sections()) enemies = std::max<int>(enemies, std::ssize(section.fighters));
    findings.Expect(enemies >= kArmy, kCampaignPath, "the largest section has {}", enemies);

    // The player's side is measured by the soldier stack alone, at the highest rank. Other stacks
    // add nothing to it.
    const int soldiers =
        ClampedAt(RecordOf<UnitStackBuildingVo>(BuildingType::SOLIDER_STACK).maxUnitCountLevels, TopRank());
    findings.Expect(soldiers >= kArmy, kRecordsPath, "the soldier stack ends at {}", soldiers);
}

// The numbers in these titles repeat constants from the functions above, such as kTopLevel and
// kArmy, so the two have to change together.
constexpr Rule kRules[] = {
    {"the campaign has six or more levels of two to four sections", SixLevelsOfTwoToFourSections},
    {"each level has its own landscape", LandscapesDiffer},
    {"every building appears in the campaign", EveryBuildingAppears},
    {"every kind of enemy appears in the campaign", EveryEnemyAppears},
    {"one section has four or more clusters", OneSectionHasFourClusters},
    {"the silo shows by level 1, and the airport and the statue by level 2", BuildingsComeOnTheirLevels},
    {"every building can reach its top level on level 4", EverythingTopsOutByLevelFour},
    {"armies grow to 40 or more a side", ArmiesGrowLarge},
};

}  // namespace

std::span<const Rule> CampaignRules() { return kRules; }

}  // namespace fb::content
