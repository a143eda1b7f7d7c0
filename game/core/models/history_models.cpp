/*
 * Keeps one-time events in the save store under fixed keys. The unlock and analytics models work
 * on sets in memory and touch the store only when read, saved or cleared, whereas the tutorial
 * model has no memory of its own and asks the store each time.
 */
#include "game/core/models/history_models.h"

#include <fmt/core.h>

#include "engine/storage/save_store.h"

namespace fb {
namespace {

constexpr std::string_view kUnlockHistoryKey = "unlock_history_model";
constexpr std::string_view kInteractedKey = "analytics_interact";
constexpr std::string_view kUpdatedKey = "analytics_update";

std::set<std::string> LoadNames(std::string_view key) { return SaveStore::Load(key, std::set<std::string>()); }

std::string TutorialKey(TutorialType tutorialType, int levelIndex) {
    // The key is part of the save format: level 2 gives a name ending in "_2". Changing the format
    // or an enum name would make finished steps look undone.
    return fmt::format("tutorial_{0}_{1}", EnumName(tutorialType), levelIndex);
}

}  // namespace

void BuildingUnlockHistoryModel::ReadSave() {
    _names.clear();
    if (HasSavedProgress())
        Load();
    else
        Save();
}

bool BuildingUnlockHistoryModel::HasSavedProgress() const { return SaveStore::KeyExists(kUnlockHistoryKey); }

void BuildingUnlockHistoryModel::Save() { SaveStore::Save(kUnlockHistoryKey, _names); }

void BuildingUnlockHistoryModel::Load() {
    // With nothing stored, the names in memory stay as they are.
    if (HasSavedProgress()) _names = LoadNames(kUnlockHistoryKey);
}

void BuildingUnlockHistoryModel::Clear() { SaveStore::DeleteKey(kUnlockHistoryKey); }

void AnalyticsModel::ReadSave() {
    _interacted.clear();
    _updated.clear();
    if (HasSavedProgress()) Load();
}

bool AnalyticsModel::HasSavedProgress() const {
    // Both keys are needed: with only one present, `ReadSave` leaves both sets empty.
    return SaveStore::KeyExists(kInteractedKey) && SaveStore::KeyExists(kUpdatedKey);
}

void AnalyticsModel::Save() {
    SaveStore::Save(kInteractedKey, _interacted);
    SaveStore::Save(kUpdatedKey, _updated);
}

void AnalyticsModel::Load() {
    _interacted = LoadNames(kInteractedKey);
    _updated = LoadNames(kUpdatedKey);
}

void AnalyticsModel::Clear() {
    SaveStore::DeleteKey(kInteractedKey);
    SaveStore::DeleteKey(kUpdatedKey);
}

bool TutorialModel::HasTutorialCompletedForLevel(TutorialType tutorialType, int levelIndex) const {
    // The key's presence is the answer; the stored value is not read.
    return SaveStore::KeyExists(TutorialKey(tutorialType, levelIndex));
}

void TutorialModel::SetTutorialCompleted(TutorialType tutorialType, int levelIndex) {
    SaveStore::Save(TutorialKey(tutorialType, levelIndex), true);
}

}  // namespace fb
