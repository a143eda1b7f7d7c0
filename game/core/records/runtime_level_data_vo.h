#pragma once

#include <optional>
#include <vector>

#include "game/core/records/level_vo.h"

namespace fb {

/// How far the level being played has got.
struct RuntimeLevelDataVo {
    /// Also true for a section without enemies.
    bool allEnemyUnitsAreDead() const { return killedEnemyUnitCount >= enemyUnitCount; }
    int sectionCount() const { return static_cast<int>(enemyCountPerSection.size()); }
    bool isThisLastSection() const { return currentSectionIndex + 1 == sectionCount(); }

    void ListFields(Fields& fields);

    /// The placements that have not been used yet.
    std::vector<DropPlacement> dropPlacements;
    std::vector<DropPlacement> magnetPlacements;
    /// Of the current section.
    int killedEnemyUnitCount = 0;
    int enemyUnitCount = 0;
    /// Combats started in this level.
    int combatCount = 0;
    int currentSectionIndex = 0;
    bool hasUnlockedMechForThisLevel = false;
    bool hasGenerateMechForThisLevel = false;
    bool hasUnlockedMechDestroyedForThisLevel = false;
    std::vector<int> enemyCountPerSection;
};

/// The tags that lie on the ground, each known by the id of its scene object.
class GroundedDogTagsVo {
public:
    /// One tag, at its pose in the world.
    struct GroundedDogTag {
        SerializableVector3 position = kZero;
        SerializableQuaternion rotation = kNoRotation;
        CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    };

    /// A hash code that is already known is forgotten instead, with a warning.
    void AddGroundedTag(Vec3 position, Quat rotation, CurrencyType currencyType, int hashCode);
    void RemoveGroundedTag(int hashCode);
    /// In the order added. Absent until a tag was added or the record cleared.
    std::optional<std::vector<GroundedDogTag>> GetAllGroundedDogTags() const;
    void ClearAll();

    void ListFields(Fields& fields);

private:
    struct Entry {
        void ListFields(Fields& fields);

        int hashCode = 0;
        GroundedDogTag tag;
    };

    bool Forget(int hashCode);

    std::optional<std::vector<Entry>> _groundedDogTags;
};

}  // namespace fb
