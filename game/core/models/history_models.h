#pragma once

#include <set>
#include <string>

#include "framework/kernel/injection.h"
#include "game/core/enums/tutorial_type.h"
#include "game/core/models/save_load.h"

// The models that remember what has happened once, so that it does not come again.

namespace fb {

/// The buildings whose unlock has been shown, by name. `Clear` deletes the stored names only.
class IBuildingUnlockHistoryModel : public ISaveLoad {
public:
    virtual bool HasUnlockedBuilding(const std::string& name) const = 0;
    virtual void SetBuildingUnlocked(const std::string& name) = 0;
    virtual void ResetBuildingUnlocked(const std::string& name) = 0;
};

/// The ids for which a first payment, and a first upgrade, have been reported. `Clear` deletes the stored ids only.
class IAnalyticsModel : public ISaveLoad {
public:
    virtual bool HasInteractedBefore(const std::string& id) const = 0;
    virtual void SetInteracted(const std::string& id) = 0;
    virtual bool HasUpdatedBefore(const std::string& id) const = 0;
    virtual void SetUpdated(const std::string& id) = 0;
};

/// The finished steps of the tutorial.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    virtual bool HasTutorialCompletedForLevel(TutorialType tutorialType, int levelIndex) const = 0;
    /// Writes to the save store at once.
    virtual void SetTutorialCompleted(TutorialType tutorialType, int levelIndex) = 0;
};

class BuildingUnlockHistoryModel : public IBuildingUnlockHistoryModel, public ReadsTheSaveWhenMade {
public:
    bool HasUnlockedBuilding(const std::string& name) const override { return _names.contains(name); }
    void SetBuildingUnlocked(const std::string& name) override { _names.insert(name); }
    void ResetBuildingUnlocked(const std::string& name) override { _names.erase(name); }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    void ReadSave() override;

    std::set<std::string> _names;
};

class AnalyticsModel : public IAnalyticsModel, public ReadsTheSaveWhenMade {
public:
    bool HasInteractedBefore(const std::string& id) const override { return _interacted.contains(id); }
    void SetInteracted(const std::string& id) override { _interacted.insert(id); }
    bool HasUpdatedBefore(const std::string& id) const override { return _updated.contains(id); }
    void SetUpdated(const std::string& id) override { _updated.insert(id); }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    void ReadSave() override;

    std::set<std::string> _interacted;
    std::set<std::string> _updated;
};

/// Keeps one key in the save store for each finished step.
class TutorialModel : public ITutorialModel, public Injectable {
public:
    bool HasTutorialCompletedForLevel(TutorialType tutorialType, int levelIndex) const override;
    void SetTutorialCompleted(TutorialType tutorialType, int levelIndex) override;
};

}  // namespace fb
