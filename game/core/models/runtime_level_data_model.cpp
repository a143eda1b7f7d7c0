#include "game/core/models/runtime_level_data_model.h"

#include "game/core/models/record_lists.h"

namespace fb {
namespace {

constexpr std::string_view kLevelDataKey = "runtime_level_data";
constexpr std::string_view kGroundTagsKey = "runtime_level_data_ground_tags";

/// Damage throws: the saved enemies could not be beaten without their counts, nor the rank paid without their tags.
template <class T>
std::shared_ptr<T> LoadOrEmpty(std::string_view key) {
    return std::make_shared<T>(SaveStore::KeyExists(key) ? SaveStore::Load<T>(key) : T());
}

}  // namespace

const std::shared_ptr<RuntimeLevelDataVo>& RuntimeLevelDataModel::runtimeLevelDataVo() const {
    return Required(_levelData);
}

const std::shared_ptr<GroundedDogTagsVo>& RuntimeLevelDataModel::groundedDogTags() const {
    return Required(_groundedDogTags);
}

bool RuntimeLevelDataModel::HasSavedProgress() const {
    return SaveStore::KeyExists(kLevelDataKey) && SaveStore::KeyExists(kGroundTagsKey);
}

void RuntimeLevelDataModel::Save() {
    SaveStore::Save(kLevelDataKey, *runtimeLevelDataVo());
    SaveStore::Save(kGroundTagsKey, *groundedDogTags());
}

void RuntimeLevelDataModel::Load() {
    // The recovery from a failed load reads the records before it clears them.
    _levelData = std::make_shared<RuntimeLevelDataVo>();
    _groundedDogTags = std::make_shared<GroundedDogTagsVo>();

    _levelData = LoadOrEmpty<RuntimeLevelDataVo>(kLevelDataKey);
    _groundedDogTags = LoadOrEmpty<GroundedDogTagsVo>(kGroundTagsKey);
}

// The record of the ground is absent only until the first tag lands on it or the first flag is taken, which clears it.
// Without a previous copy the level goes on with an empty ground rather than start anew.
void RuntimeLevelDataModel::ReportLostGroundTags() {
    if (!SaveStore::KeyExists(kGroundTagsKey) || _groundedDogTags->GetAllGroundedDogTags() ||
        _levelData->currentSectionIndex == 0)
        return;
    SaveStore::ReportDamage(kGroundTagsKey, "groundedDogTags: there is no record of the ground after a flag");
    _groundedDogTags->ClearAll();
    SaveStore::Save(kGroundTagsKey, *_groundedDogTags);
}

void RuntimeLevelDataModel::Clear() {
    SaveStore::DeleteKey(kLevelDataKey);
    SaveStore::DeleteKey(kGroundTagsKey);
    Load();
}

}  // namespace fb
