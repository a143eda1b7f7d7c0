#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/core/enums/pool_key.h"
#include "game/core/enums/unit_enums.h"
#include "game/core/records/currency_vo.h"

namespace fb {

/// Where one enemy stands.
struct EnemyPlacement {
    PoolKey enemyPoolKey = PoolKey::None;
    /// 0 and `NONE` keep the template's.
    int overrideUnitLevel = 0;
    WeaponType overrideUnitWeapon = WeaponType::NONE;
    SerializableVector3 localPosition = kZero;
    SerializableQuaternion localRotation = kNoRotation;
    SerializableVector3 localScale = kOne;
    int sectionIndex = 0;
};

/// A crate that comes down once the player is within `radius` of `point`.
struct DropPlacement {
    void ListFields(Fields& fields);

    SerializableVector3 point = kZero;
    float radius = 0;
    int greyTagCount = 0;
};

/// One level of the campaign.
struct LevelVo {
    bool isValid = true;
    std::string levelId;
    std::string levelName;
    std::string sceneName;
    /// Shown on the charge area.
    std::string levelVisualName;
    /// Of all sections.
    std::vector<EnemyPlacement> enemyPlacements;
    /// Where the base stands in each section.
    std::vector<SerializableVector3> sectionStartPositions;
    std::vector<DropPlacement> dropPlacements;
    std::vector<DropPlacement> magnetPlacements;
    /// The rank that the last flag asks for.
    int requiredRankToFinishLevel = 0;
    /// What the dispenser holds at the start. Never null.
    std::shared_ptr<CurrencyVo> startingMoney = std::make_shared<CurrencyVo>();
    Color groundRectangleBackgroundColor;
};

/// A level is written as sections, each with its formations of enemies: see assets/Data/Levels.
template <>
struct FieldCodec<LevelVo> {
    static void Read(const DataCursor& at, LevelVo& level);
};

}  // namespace fb
