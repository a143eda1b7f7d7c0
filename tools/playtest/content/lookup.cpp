/*
 * Joins the config tables into values that the rules can query: pools, templates, buildings,
 * levels, sections and enemy clusters. The table queries go back to LoadConfig on each call, and
 * no state is kept between them. Sections() builds on Levels(), BuildingOf() on Buildings(), and
 * ClustersOf() takes a finished Section plus the settings of the level context scene. A lookup
 * whose target must exist ends in ThrowMissing(), while an optional one answers with null, 0 or an
 * empty value.
 */
#include "tools/playtest/content/lookup.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "game/core/rules/clustering.h"
#include "game/entities/clusters/unit_cluster.h"
#include "game/entities/interaction/interactable.h"

namespace fb::content {
namespace {

// The result points into the loaded list, so it is good only while that list stays in place. If
// two pools share a key, the first counts.
const PoolHelperVo* FindPool(PoolKey key) {
    const auto& pools = LoadConfig<RD_PoolHelper>()->List;
    const auto pool = std::ranges::find(pools, key, &PoolHelperVo::Key);
    return pool == pools.end() ? nullptr : &*pool;
}

}  // namespace

// `path` comes without its ending, since ".json" is added here. Being [[noreturn]], it lets
// callers end on it without a return.
void ThrowMissing(std::string_view path, std::string_view what) {
    throw DataError(fmt::format("{}.json: there is no {}", path, what));
}

std::vector<Collider*> Template::Solids() const {
    std::vector<Collider*> colliders = All<Collider>();
    std::erase_if(colliders, std::mem_fn(&Collider::IsTrigger));
    return colliders;
}

Collider* Template::Area(InteractableType type) const {
    for (Collider* collider : All<Collider>()) {
        // The interactable must sit on the same object as the collider; one on a parent is not
        // found.
        const auto* area = collider->Object()->Get<IInteractable>();
        if (collider->IsTrigger() && area && area->GetInteractableType() == type) return collider;
    }
    return nullptr;
}

Template TemplateOf(PoolKey key) {
    if (const PoolHelperVo* pool = FindPool(key)) return Template(pool->Prefab.path);
    ThrowMissing(kPoolsPath, fmt::format("pool for {}", PoolName(key)));
}

int PoolSize(PoolKey key) {
    const PoolHelperVo* pool = FindPool(key);
    return pool ? pool->Count : 0;
}

// Compares placement names, not types, so two buildings of one type stay distinct.
bool Building::Requires(const Building& other) const {
    return std::ranges::count(unlock.requiredBuildings, other.name) > 0;
}

std::vector<Building> Buildings() {
    const auto& prices = LoadConfig<CD_HqBuildingPrices>()->hqBuildingPrices;
    const auto& unlocks = LoadConfig<CD_HqUnlockConfig>()->unlockConfig;

    std::vector<Building> buildings;
    for (const BuildingPlacement& placement :
         LoadConfig<CD_PlayerHqConfig>()->headquartersConfigVo.buildingPlacements) {
        // Throws if the pool key has no HqBuildingVo, so a single bad placement fails the whole
        // list.
        const BuildingType type = RecordOf<HqBuildingVo>(placement.buildingPoolKey).buildingType;
        const auto unlock =
            std::ranges::find(unlocks, placement.placementName, &UnlockConfig::referencedBuildingPlacementName);
        // A building without a price entry gets an empty list, which makes LevelCount() 0.
        // `placement` points into the config, not into a copy.
        buildings.push_back({placement.placementName, type, &placement,
                             prices.contains(type) ? prices.at(type) : std::vector<Price>(),
                             unlock == unlocks.end() ? UnlockConfig() : *unlock});
    }
    return buildings;
}

// Returns a copy because the list is a temporary; its `placement` stays good, as that points into
// the config.
Building BuildingOf(BuildingType type) {
    for (const Building& building : Buildings())
        if (building.type == type) return building;
    ThrowMissing(kBasePath, EnumName(type));
}

std::vector<Level> Levels() {
    std::vector<Level> levels;
    for (const LevelVo& level : LoadConfig<CD_LevelConfigData>()->levels) {
        const int index = static_cast<int>(levels.size());
        // The n-th parsed level is matched with the n-th raw item, so both must keep the same
        // order. The ending is cut off ("a/b.json" becomes "a/b") because messages add ".json"
        // themselves.
        const std::string_view file =
            Assets::Load(kCampaignPath).Find("levels")->Items()[index].Find("sections")->File();
        levels.push_back({level, index, std::string(file.substr(0, file.rfind('.')))});
    }
    return levels;
}

// Takes the last level in list order, so the table must hold at least one.
int TopRank() { return Levels().back().requiredRankToFinishLevel; }

int LevelOfRank(int rank) {
    // The count serves as an index only if the ranks rise through the list. With 3, 7 and 12, rank
    // 7 gives 1 and rank 8 gives 2; rank 13 gives 3, one past the last level.
    const auto endsBelow = [rank](const LevelVo& level) { return level.requiredRankToFinishLevel < rank; };
    return static_cast<int>(std::ranges::count_if(LoadConfig<CD_LevelConfigData>()->levels, endsBelow));
}

int Section::Count(PoolKey key) const {
    return static_cast<int>(std::ranges::count(enemies, key, &EnemyPlacement::enemyPoolKey));
}

std::vector<Section> Sections() {
    std::vector<Section> sections;
    for (const Level& level : Levels()) {
        for (int index = 0; index < std::ssize(level.sectionStartPositions); ++index) {
            Section section{level, index, level.sectionStartPositions[index], {}, {}};
            for (const EnemyPlacement& enemy : level.enemyPlacements) {
                // An enemy whose sectionIndex matches no start position lands in no section.
                if (enemy.sectionIndex != index) continue;
                section.enemies.push_back(enemy);
                if (RecordOf<UnitVo>(enemy.enemyPoolKey).isCombatUnit) section.fighters.push_back(enemy);
            }
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

std::vector<std::vector<Vec3>> ClustersOf(const Section& section) {
    std::vector<ClusterExt::VectorPointData> points;
    // Each point carries its index in `fighters`, taken before the push, so that a clustered point
    // leads back to the exact position.
    for (const EnemyPlacement& enemy : section.fighters)
        points.push_back(ClusterExt::ConvertToPoint(enemy.localPosition, static_cast<int>(points.size())));

    // The Template is a temporary, but it does not own `root`, so the reference outlives it.
    const auto& settings = LevelContextScene().First<UnitCluster>();
    std::vector<std::vector<Vec3>> clusters;
    for (const auto& cluster : ClusterExt::FindClusters(points, settings.epsilon, settings.minPointPerCluster)) {
        std::vector<Vec3>& places = clusters.emplace_back();
        for (const auto& point : cluster) places.push_back(section.fighters[point.index].localPosition);
    }
    return clusters;
}

Template LevelContextScene() {
    const auto& scenes = LoadConfig<CD_SceneContextMap>()->sceneContextMap;
    // Tested before at(), so that a gap is reported as a DataError with the file's name.
    if (!scenes.contains(ContextType::LEVEL_CONTEXT)) ThrowMissing(CD_SceneContextMap::kPath, "LEVEL_CONTEXT");
    return Template("Scenes/" + scenes.at(ContextType::LEVEL_CONTEXT));
}

Bounds Ground(Vec3 from, Vec3 to, float margin) {
    constexpr float kFar = 1000;
    Bounds ground;
    // The points' own heights are dropped. From x = 0 to x = 10 with margin 2, the box spans x
    // from -2 to 12.
    ground.Include(WithY(from, -kFar));
    ground.Include(WithY(to, kFar));
    return ground.Grown(margin);
}

}  // namespace fb::content
