/*
 * Lists the saved fields of a level's progress and keeps the tags on the ground, in the order
 * added, under their hash codes. The tag list is optional: the first add or `ClearAll` creates it,
 * and from then on it may be empty but is present. Adding and removing both go through `Forget`.
 */
#include "game/core/records/runtime_level_data_vo.h"

#include "engine/core/log.h"
#include "game/core/records/saved_bounds.h"

namespace fb {

void RuntimeLevelDataVo::ListFields(Fields& fields) {
    fields("dropPlacements", dropPlacements)("magnetPlacements", magnetPlacements);
    fields("killedEnemyUnitCount", killedEnemyUnitCount).Within(0, kLargestCount);
    fields("enemyUnitCount", enemyUnitCount).Within(0, kLargestCount);
    fields("combatCount", combatCount).Within(0, kLargestCount);
    fields("currentSectionIndex", currentSectionIndex).Within(0, kLargestCount);
    fields("hasUnlockedMechForThisLevel", hasUnlockedMechForThisLevel);
    fields("hasGenerateMechForThisLevel", hasGenerateMechForThisLevel);
    fields("hasUnlockedMechDestroyedForThisLevel", hasUnlockedMechDestroyedForThisLevel);
    fields("enemyCountPerSection", enemyCountPerSection).Within(0, kLargestCount);
}

void GroundedDogTagsVo::AddGroundedTag(Vec3 position, Quat rotation, CurrencyType currencyType, int hashCode) {
    // Creates the list, which the `push_back` below dereferences.
    if (!_groundedDogTags) ClearAll();
    if (Forget(hashCode))
        Log::Warning("Handle me {0}", hashCode);
    else
        _groundedDogTags->push_back({hashCode, {position, rotation, currencyType}});
}

void GroundedDogTagsVo::RemoveGroundedTag(int hashCode) { Forget(hashCode); }

// Returns copies without their hash codes. An absent list and an empty one stay distinct for the
// caller.
std::optional<std::vector<GroundedDogTagsVo::GroundedDogTag>> GroundedDogTagsVo::GetAllGroundedDogTags() const {
    if (!_groundedDogTags) return std::nullopt;
    std::vector<GroundedDogTag> tags;
    for (const Entry& entry : *_groundedDogTags) tags.push_back(entry.tag);
    return tags;
}

// Assigns an empty list; a `reset` would make `GetAllGroundedDogTags` report it as absent.
void GroundedDogTagsVo::ClearAll() { _groundedDogTags = std::vector<Entry>(); }

// True when an entry was removed. The list is tested first because `erase_if` needs one.
bool GroundedDogTagsVo::Forget(int hashCode) {
    return _groundedDogTags &&
           std::erase_if(*_groundedDogTags, [hashCode](const Entry& entry) { return entry.hashCode == hashCode; }) > 0;
}

void GroundedDogTagsVo::ListFields(Fields& fields) { fields("groundedDogTags", _groundedDogTags); }

// Writes the tag's members beside the hash code, not as a nested record.
void GroundedDogTagsVo::Entry::ListFields(Fields& fields) {
    fields("hashCode", hashCode)("position", tag.position)("rotation", tag.rotation)("currencyType", tag.currencyType);
}

}  // namespace fb
