#pragma once

#include "engine/camera/camera.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/stacks/stackable_currency.h"
#include "game/entities/units/player_soldier.h"
#include "tests/support/game_test.h"
#include "tools/playtest/bot/route.h"

namespace fb {

inline constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
inline constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;

/// The real game, with the questions that tests of the base ask of it.
class EconomyTest : public GameTest {
protected:
    using enum InteractableType;

    Vec3 Pad(std::string_view building) const { return Area(building, UPGRADE_AREA); }
    SceneObject* ObjectOf(std::string_view building) const { return game->Building(building)->gameObjectRef; }
    int Holds(std::string_view building, CurrencyType type = kGrey) const {
        return game->Building(building)->currencyVo->GetCurrency(type);
    }
    template <class Record>
    Record& RecordOf(std::string_view building) const {
        return dynamic_cast<Record&>(*game->Building(building));
    }

    /// Open ground in the middle of the base, clear of the magnet.
    Vec3 Yard() const { return ObjectOf("RankArea")->Position() + Vec3{0, 0, 9}; }
    /// Steers there around the buildings, the magnet and the dispenser, and stands still.
    void WalkAndStand(Vec3 point, float seconds) {
        std::vector<Hazard> pickUps{{Area("Dispenser", DISPENSER), 3.5f}};
        for (const auto& magnet : Props(BuildingType::MAGNET))
            pickUps.push_back({magnet->gameObjectRef->Position(), 2});
        for (const Vec3& corner : PlanRoute(game->PlayerPosition(), point, pickUps))
            ASSERT_TRUE(game->WalkTo(corner, 15)) << "stuck on the way";
        game->Run(seconds);
    }
    /// The same at once, for where the time of the walk would get in the way.
    void StandAt(Vec3 point, float seconds) {
        Teleport(point);
        game->Run(seconds);
    }
    /// Also waits for the promotion and its pans.
    void SetRank(int rank) {
        SetLevel("RankArea", rank);
        game->Run(7);
    }

    static constexpr float kMiddleHeight = 1.1f;
    static constexpr float kChestHeight = 1.3f;
    /// Where a player stands when, seen through the play camera, the part of him at that height hides that point of
    /// the ground.
    static Vec3 WhereHeHides(Vec3 point, float height) {
        const Camera& camera = *Camera::Main();
        const float screenUp = camera.WorldToScreenPoint(point + kUp).y - camera.WorldToScreenPoint(point).y;
        const float screenForward = camera.WorldToScreenPoint(point + kForward).y - camera.WorldToScreenPoint(point).y;
        return WithY(point, 0) - kForward * (height * screenUp / screenForward);
    }

    std::vector<std::shared_ptr<BuildingVo>> Props(BuildingType type) const {
        auto props = game->Get<IRuntimeBuildingModel>().AllBuildings();
        std::erase_if(props, [type](const auto& prop) { return prop->buildingType != type; });
        return props;
    }
    std::vector<std::shared_ptr<UnitVo>> Stacked(std::string_view stack = "SoldierStack") const {
        const auto* units = game->Get<IUnitStackModel>().GetAllUnitsIn(game->Building(stack)->id);
        return units ? *units : std::vector<std::shared_ptr<UnitVo>>();
    }

    /// The tags of that type that show on or below an object.
    static std::vector<StackableCurrency*> Pile(const SceneObject* holder, CurrencyType type) {
        auto tags = holder->GetAllInChildren<StackableCurrency>();
        std::erase_if(tags, [type](const auto* tag) { return tag->currencyType != type; });
        return tags;
    }
    void ExpectPilesMatchPurses() const {
        for (const CurrencyType type : {kGrey, kYellow}) {
            EXPECT_EQ(std::ssize(Pile(game->Player()->Object(), type)), game->Carried(type)) << EnumName(type);
            EXPECT_EQ(std::ssize(Pile(ObjectOf("Dispenser"), type)), Holds("Dispenser", type)) << EnumName(type);
        }
    }

    void LayTags(CurrencyType type, int count, Vec3 point) {
        for (int i = 0; i < count; ++i)
            game->Get<GameplaySignals>().SpawnUnitCurrency.Dispatch({point, kNoRotation, PoolKey::DogTag, type});
    }
};

}  // namespace fb
