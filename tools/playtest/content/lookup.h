#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/unit_vo.h"

// The data as the rules look at it. What must exist and does not throws a `DataError` that names the file.

namespace fb {
class Collider;
}

namespace fb::content {

inline constexpr std::string_view kCampaignPath = CD_LevelConfigData::kPath;
inline constexpr std::string_view kBasePath = CD_PlayerHqConfig::kPath;
inline constexpr std::string_view kRecordsPath = CD_EntityData::kPath;
inline constexpr std::string_view kPricesPath = CD_HqBuildingPrices::kPath;
inline constexpr std::string_view kUnlocksPath = CD_HqUnlockConfig::kPath;
inline constexpr std::string_view kPoolsPath = RD_PoolHelper::kPath;

[[noreturn]] void ThrowMissing(std::string_view path, std::string_view what);

/// A template or a scene.
struct Template {
    explicit Template(std::string_view path) : path(path), root(Templates::Load(path)) {}

    /// Active or not.
    template <class T>
    std::vector<T*> All() const {
        return root->GetAllInChildren<T>(Inactive::Include);
    }
    template <class T>
    T& First() const {
        if (T* found = root->GetInChildren<T>(Inactive::Include)) return *found;
        ThrowMissing(path, TypeName<T>());
    }
    /// The colliders that are no triggers.
    std::vector<Collider*> Solids() const;
    /// The trigger of its first area of that type, or null.
    Collider* Area(InteractableType type) const;

    std::string path;
    SceneObject* root;
};

Template TemplateOf(PoolKey key);
/// 0 for a key without a pool.
int PoolSize(PoolKey key);

template <class Record>
const Record& RecordOf(PoolKey key) {
    const auto& records = LoadConfig<CD_EntityData>()->entityDataMap;
    const auto found = records.find(key);
    if (const auto* record = found == records.end() ? nullptr : dynamic_cast<const Record*>(found->second.get()))
        return *record;
    ThrowMissing(kRecordsPath, TypeName<Record>() + " for " + std::string(PoolName(key)));
}

template <class Record>
std::vector<const Record*> AllRecords() {
    std::vector<const Record*> all;
    for (const auto& [key, record] : LoadConfig<CD_EntityData>()->entityDataMap)
        if (const auto* wanted = dynamic_cast<const Record*>(record.get())) all.push_back(wanted);
    return all;
}

/// One placement of the base, with what the other tables say about it.
struct Building {
    /// The number of levels that have a price entry; 0 when it is not paid for.
    int LevelCount() const { return static_cast<int>(prices.size()); }
    bool Requires(const Building& other) const;

    std::string name;
    BuildingType type;
    const BuildingPlacement* placement;
    std::vector<Price> prices;
    UnlockConfig unlock;
};

std::vector<Building> Buildings();
/// The first of that type.
Building BuildingOf(BuildingType type);
inline Template TemplateOf(const Building& building) { return TemplateOf(building.placement->buildingPoolKey); }

template <class Record>
const Record& RecordOf(BuildingType type) {
    return RecordOf<Record>(BuildingOf(type).placement->buildingPoolKey);
}

struct Level : LevelVo {
    Template Scene() const { return Template("Scenes/" + sceneName); }

    int index = 0;
    std::string path;
};

std::vector<Level> Levels();
/// The rank that the last level asks for.
int TopRank();
/// The index of the level on which that rank is first reached.
int LevelOfRank(int rank);

struct Section {
    int Count(PoolKey key) const;

    Level level;
    int index;
    Vec3 start;
    std::vector<EnemyPlacement> enemies;
    /// Those of the enemies that are combat units.
    std::vector<EnemyPlacement> fighters;
};

/// Of all levels.
std::vector<Section> Sections();
/// The places of the section's fighters, grouped as the game groups them.
std::vector<std::vector<Vec3>> ClustersOf(const Section& section);

/// The scene that is loaded anew for every level.
Template LevelContextScene();

/// The column above and below the rectangle between two points, grown by `margin` on every side.
Bounds Ground(Vec3 from, Vec3 to, float margin = 0);

}  // namespace fb::content
