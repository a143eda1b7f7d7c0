#include "game/core/records/stats_vo.h"

#include "engine/core/random.h"
#include "game/core/records/clamped.h"
#include "game/core/records/saved_bounds.h"

namespace fb {

float BaseStatsVo::healthRatio() const {
    return static_cast<float>(_currentHealth) / static_cast<float>(std::max(maxHealth, 1));
}

void BaseStatsVo::ApplyHealthLevel(int index) {
    if (healthLevels.empty()) return;
    maxHealth = ClampedAt(healthLevels, index);
    Heal(maxHealth);
}

void BaseStatsVo::ApplyDamage(int amount) {
    if (!isGod) _currentHealth = std::max(_currentHealth - amount, 0);
}

void BaseStatsVo::Heal(int amount) { _currentHealth = std::max(std::min(_currentHealth + amount, maxHealth), 0); }

std::shared_ptr<BaseStatsVo> BaseStatsVo::Clone() const {
    auto copy = std::make_shared<BaseStatsVo>();
    CopyHealthTo(*copy);
    return copy;
}

void BaseStatsVo::CopyHealthTo(BaseStatsVo& copy) const {
    copy._currentHealth = _currentHealth;
    copy.maxHealth = maxHealth;
    copy.isGod = isGod;
}

void BaseStatsVo::ListFields(Fields& fields) { ListFields(fields, 0); }

void BaseStatsVo::ListFields(Fields& fields, int leastMaxHealth) {
    fields("healthLevels", healthLevels).Within(0, kMostHealth);
    fields("maxHealth", maxHealth).Within(leastMaxHealth, kMostHealth);
    fields("_currentHealth", _currentHealth).Within(0, kMostHealth)("isGod", isGod);
}

const Price* BuildingStatsVo::GetCurrentLevelPrices() const { return PriceOfLevel(buildingLevel); }

const Price* BuildingStatsVo::GetNextLevelPrices() const { return PriceOfLevel(buildingLevel + 1); }

const Price* BuildingStatsVo::PriceOfLevel(int level) const {
    return level < std::ssize(levelPrices) ? &levelPrices.at(level) : nullptr;
}

std::shared_ptr<BaseStatsVo> BuildingStatsVo::Clone() const {
    auto copy = std::make_shared<BuildingStatsVo>();
    CopyHealthTo(*copy);
    copy->buildingLevel = buildingLevel;
    copy->buildingMaxLevel = buildingMaxLevel;
    copy->ignoreVisibilityUpdate = ignoreVisibilityUpdate;
    return copy;
}

void BuildingStatsVo::ListFields(Fields& fields) {
    BaseStatsVo::ListFields(fields);
    // A level above today's top is brought down to it at the restore.
    fields("buildingLevel", buildingLevel).Within(0, kLargestCount);
    // One more than the top level, or 0 for a building without prices.
    fields("buildingMaxLevel", buildingMaxLevel).Within(0, kLargestCount);
    fields("shouldBeVisible", shouldBeVisible)("shouldBeUnlocked", shouldBeUnlocked);
    fields("ignoreVisibilityUpdate", ignoreVisibilityUpdate)("levelPrices", levelPrices);
}

std::shared_ptr<BaseStatsVo> UnitStatsVo::Clone() const {
    constexpr float kLowestOffset = -2;
    constexpr float kHighestOffset = -0.4f;

    auto copy = std::make_shared<UnitStatsVo>();
    CopyHealthTo(*copy);
    copy->detectRange = detectRange;
    copy->unitLevel = unitLevel;
    copy->isControlledByPlayer = isControlledByPlayer;
    copy->randomOffset = Random::Range(kLowestOffset, kHighestOffset);
    return copy;
}

void UnitStatsVo::ListFields(Fields& fields) {
    // A unit is made at the health of its level, and its record goes once it has died.
    BaseStatsVo::ListFields(fields, 1);
    // The player's unit level is his rank. Tables by level give a level beyond them their last entry.
    fields("unitLevel", unitLevel).Within(kNoRankYet, kLargestCount)("isControlledByPlayer", isControlledByPlayer);
    fields("detectRange", detectRange)("randomOffset", randomOffset);
}

}  // namespace fb
