#pragma once

#include <memory>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/runtime_level_data_vo.h"

namespace fb {

/// The progress of the level being played, and the tags on its ground. `Load` and `Clear` replace both records.
class IRuntimeLevelDataModel : public ISaveLoad {
public:
    /// These throw before the first `Load` or `Clear`.
    virtual const std::shared_ptr<RuntimeLevelDataVo>& runtimeLevelDataVo() const = 0;
    virtual const std::shared_ptr<GroundedDogTagsVo>& groundedDogTags() const = 0;
    /// Once the saved section is known to be one of the level's: a save of a level whose flag has been taken and
    /// that holds no record of the ground has lost the tags on it, which is damage.
    virtual void ReportLostGroundTags() = 0;
};

/// A record that the store lacks loads as an empty one.
class RuntimeLevelDataModel : public IRuntimeLevelDataModel, public Injectable {
public:
    const std::shared_ptr<RuntimeLevelDataVo>& runtimeLevelDataVo() const override;
    const std::shared_ptr<GroundedDogTagsVo>& groundedDogTags() const override;

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;
    void ReportLostGroundTags() override;

private:
    std::shared_ptr<RuntimeLevelDataVo> _levelData;
    std::shared_ptr<GroundedDogTagsVo> _groundedDogTags;
};

}  // namespace fb
