/*
 * Keeps the upgrade table and the current level under two separate keys. The table is held in
 * memory, while the level goes to the store on each read and write.
 */
#include "game/core/models/runtime_upgrade_model.h"

#include "engine/storage/save_store.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"

namespace fb {
namespace {

constexpr std::string_view kTableKey = "runtime_upgrade_model";
constexpr std::string_view kLevelKey = "upgrade_model_currentUpgradeLevel";

}  // namespace

void RuntimeUpgradeModel::ReadSave() {
    const auto config = LoadConfig<CD_UpgradeConfig>();
    // Set before `Load`, which passes this table to the store as the fallback.
    _upgradeVo = config->upgradeVo;
    // The table's key alone decides: without it the level goes back to the start too, even if one
    // is stored.
    if (HasSavedProgress())
        Load();
    else
        SetCurrentUpgradeLevel(config->startUpgradeLevel);
    // No save point covers this model, so this is also where a damaged table is replaced.
    Save();
}

int RuntimeUpgradeModel::currentUpgradeLevel() const { return SaveStore::Load(kLevelKey, 0); }

void RuntimeUpgradeModel::SetCurrentUpgradeLevel(int level) { SaveStore::Save(kLevelKey, level); }

bool RuntimeUpgradeModel::HasSavedProgress() const { return SaveStore::KeyExists(kTableKey); }

void RuntimeUpgradeModel::Save() { SaveStore::Save(kTableKey, *_upgradeVo); }

void RuntimeUpgradeModel::Load() {
    if (HasSavedProgress()) _upgradeVo = std::make_shared<UpgradeVo>(SaveStore::Load(kTableKey, *_upgradeVo));
}

// The stored level and the table in memory stay.
void RuntimeUpgradeModel::Clear() { SaveStore::DeleteKey(kTableKey); }

}  // namespace fb
