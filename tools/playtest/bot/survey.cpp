/*
 * Answers the bot's questions about the running game by reading its models, its scene objects and
 * the picture on the screen. Nothing is cached: each call reads the session anew, so an answer
 * holds for the moment it was asked. Positions for walking are mostly laid flat at height 0, while
 * hazards and marks keep their height. The helpers at the top turn screen points and sprites into
 * ground positions for the tutorial's arrow, and the free functions at the end work on the lists
 * that the methods return.
 */
#include "tools/playtest/bot/survey.h"

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/art/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/rules/building_rules.h"
#include "game/economy/stacks/stackable_currency.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/weapons/base_weapon.h"
#include "game/presentation/screens/guidance_screens.h"

namespace fb {
namespace {

/// Where a point of the screen lies on the ground.
Vec3 GroundUnder(Vec2 screenPoint) {
    const CameraRay ray = Camera::Main()->ScreenPointToRay(screenPoint);
    // Follows the ray to height 0. From 10 up with a direction.y of -0.5 that is 20 lengths of the
    // direction. The ray must not run level, since its slope is the divisor.
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}

/// Where the lowest opaque pixel of a picture lies in its rectangle, as shares from the bottom left: the middle of the
/// lowest row's opaque pixels, at their lower edge.
Vec2 LowestPoint(const Sprite& sprite, Vec2 rectangle) {
    constexpr uint8_t kOpaque = 128;
    const Bitmap picture = sprite.Load().Rasterise();
    int row = 0;  // Rows run down from the top.
    float sum = 0;
    float count = 0;
    for (int at = 0; at < picture.width * picture.height; ++at) {
        // The fourth byte of a pixel is its alpha.
        if (picture.pixels[at * 4 + 3] < kOpaque) continue;
        // The scan goes downwards, so an opaque pixel in a later row makes the sums so far
        // worthless and they start again.
        if (at / picture.width > row) row = at / picture.width, sum = 0, count = 0;
        sum += float(at % picture.width) + 0.5f;
        ++count;
    }
    const Vec2 size{float(picture.width), float(picture.height)};
    // Turns the row over, as shares count from the bottom: in a picture 100 high, row 79 gives
    // (100 - 79 - 1) / 100 = 0.2. A picture without opaque pixels gives the middle of its top row.
    const Vec2 share = Vec2{count > 0 ? sum / count : size.x / 2, size.y - float(row) - 1} / size;

    // The picture keeps its shape, centred in its rectangle.
    const float scale = std::min(rectangle.x / size.x, rectangle.y / size.y);
    // A 50 by 50 picture in a 200 by 100 rectangle is drawn 100 by 100 with 50 free on either
    // side, so its left edge lies at a share of 0.25.
    const Vec2 fitted = size * scale;
    return ((rectangle - fitted) / 2.f + share * fitted) / rectangle;
}

/// The indicator screen, when it is open.
const LocationIndicatorScreensView* Indicator() {
    for (const Scene& scene : World::Get().LoadedScenes())
        for (const SceneObject* root : scene.roots)
            if (const auto* view = root->GetInChildren<LocationIndicatorScreensView>()) return view;
    return nullptr;
}

}  // namespace

int Survey::LevelIndex() const { return _game.Get<IPlayerModel>().loadLevelIndex(); }

int Survey::Rank() const { return _game.Get<IPlayerModel>().playerRankIndex(); }

int Survey::RequiredRank() const {
    return _game.Get<ILevelConfigDataModel>().GetLevelCycled(LevelIndex()).requiredRankToFinishLevel;
}

bool Survey::IsInCombat() const { return HasFlag(_game.Status(), GameStatus::ON_COMBAT); }

bool Survey::HasControl() const {
    const PlayerSoldier* player = _game.Player();
    // The null test has to come first, as there may be no player at the moment.
    return player && !player->IsDead() && !player->forceDisableInteraction &&
           !HasFlag(_game.Status(), GameStatus::Blocked);
}

MountType Survey::Mount() const {
    const PlayerSoldier* player = _game.Player();
    return player && player->currentMount ? player->currentMount->mountType : MountType::NONE;
}

float Survey::Clearance() const {
    // What he keeps beyond the narrowest half-width of what carries him, as on foot.
    constexpr float kRoom = 0.2f;
    const PlayerSoldier* player = _game.Player();
    const Collider* body = player && player->currentMount ? player->currentMount->Object()->Get<Collider>() : nullptr;
    if (!body) return kFootClearance;
    const Shape shape = body->WorldShape();
    // The radius and the smaller half extent are added up, and the result never falls below the
    // clearance on foot. A radius of 0 with half extents of 1.2 and 2.5 gives 1.4.
    return std::max(kFootClearance, shape.radius + std::min(shape.halfExtents.x, shape.halfExtents.z) + kRoom);
}

bool Survey::IsPurseFull() const { return _game.Get<IPlayerModel>().PlayerCurrency()->IsCapacityFull(); }

const std::vector<std::shared_ptr<UnitVo>>& Survey::Units() const { return _game.Get<IRuntimeUnitModel>().AllUnits(); }

// Team 0 is the player's side and any other number an enemy. The unit under the player's control
// and the mounts are left out, so neither is counted as army or as a target.
std::vector<Vec3> Survey::Fighters(bool areEnemies) const {
    std::vector<Vec3> positions;
    for (const auto& unit : Units())
        if ((unit->team != 0) == areEnemies && unit->isCombatUnit && !unit->unitStatsVo->isDead() &&
            !unit->unitStatsVo->isControlledByPlayer && unit->unitType != UnitType::MOUNT)
            positions.push_back(WithY(unit->gameObjectRef->Position(), 0));
    return positions;
}

std::vector<Vec3> Survey::Enemies() const { return Fighters(true); }

std::vector<Vec3> Survey::Army() const { return Fighters(false); }

int Survey::Stacked(BuildingType stack) const {
    // There may be no list for this building yet, which counts as an empty stack.
    const auto* units = _game.Get<IUnitStackModel>().GetAllUnitsIn(_game.Building(stack)->id);
    return units ? static_cast<int>(units->size()) : 0;
}

int Survey::StackSize(BuildingType stack) const {
    // The cast to a reference throws std::bad_cast when the building is not a unit stack, so ask
    // this of stacks alone.
    return dynamic_cast<const UnitStackBuildingVo&>(*_game.Building(stack)).GetUnitCountLevelClamped();
}

SceneObject* Survey::FlagArea() const {
    // The first unit with such an area decides; the rest are not looked at.
    for (const auto& unit : Units())
        if (SceneObject* area = GameSession::AreaOf(unit->gameObjectRef, InteractableType::ENEMY_FLAG)) return area;
    return nullptr;
}

std::vector<Vec3> Survey::GroundTags() const {
    constexpr float kWholeSection = 130;
    const CurrencyVo& purse = *_game.Get<IPlayerModel>().PlayerCurrency();
    std::vector<Vec3> tags;
    for (const Collider* tag :
         physics::OverlapSphere(_game.PlayerPosition(), kWholeSection, LayerMask::Of({"Pickup"}))) {
        // Null for a pickup that is no currency, so it is tested below before its type is read.
        const auto* currency = tag->Object()->Get<StackableCurrency>();
        if (GameSession::AreaOf(tag->Object(), InteractableType::DOG_TAG) && currency &&
            purse.HasRoomFor(currency->currencyType))
            tags.push_back(tag->Object()->Position());
    }
    return tags;
}

std::vector<std::shared_ptr<BuildingVo>> Survey::Props(BuildingType type) const {
    // A copy of the list, so that erasing from it leaves the model's own list whole. The buildings
    // themselves are still shared.
    auto props = _game.Get<IRuntimeBuildingModel>().AllBuildings();
    std::erase_if(props, [&](const auto& prop) { return prop->buildingType != type; });
    return props;
}

std::optional<Vec3> Survey::Area(const BuildingVo& building, InteractableType type) const {
    const SceneObject* area = GameSession::AreaOf(building.gameObjectRef, type);
    if (!area) return std::nullopt;
    // An area that exists must have a collider. Its middle is used because the object's own
    // position may lie elsewhere.
    return WithY(area->Require<Collider>()->WorldBounds().Center(), 0);
}

std::optional<Vec3> Survey::Area(BuildingType building, InteractableType type) const {
    // The building has to exist in the session, as its pointer is followed untested.
    return Area(*_game.Building(building), type);
}

std::optional<Vec3> Survey::Mark(const SceneObject& area) const {
    const Renderer* drawn = area.GetInChildren<Renderer>();
    // Falls back on the parent's whole subtree, so the first renderer found there may belong to a
    // sibling.
    if (!drawn && area.Parent()) drawn = area.Parent()->GetInChildren<Renderer>();
    if (!drawn) return std::nullopt;
    // Unlike Area this keeps the height, which WhereHisBodyCovers needs.
    return drawn->WorldBounds().Center();
}

Vec3 Survey::WhereHisBodyCovers(Vec3 point) const {
    const Camera& camera = *Camera::Main();
    // How many pixels one unit up, and below one unit forward, moves the point on the screen. The
    // two are taken at the point itself, so under a perspective camera the result is close rather
    // than exact.
    const float screenUp = camera.WorldToScreenPoint(point + kUp).y - camera.WorldToScreenPoint(point).y;
    const float screenForward = camera.WorldToScreenPoint(point + kForward).y - camera.WorldToScreenPoint(point).y;
    // How high the middle of his body is above his position. The player must exist here.
    const float middle =
        _game.Player()->Object()->Require<Collider>()->WorldBounds().Center().y - _game.PlayerPosition().y;
    // A point that high is seen where the ground that much further on is.
    return WithY(point, 0) + kForward * ((point.y - middle) * screenUp / screenForward);
}

std::optional<Pointer> Survey::Arrow() const {
    const LocationIndicatorScreensView* indicator = Indicator();
    // The target is tested together with the arrow, so a Pointer is never made without one.
    if (!indicator || !indicator->showPosTo || !indicator->arrowPointRoot->IsActiveInHierarchy()) return std::nullopt;
    const Image* arrow = indicator->arrowPointRoot->GetInChildren<Image>();
    if (!arrow || !arrow->sprite) return std::nullopt;
    const Rect box = ScreenRectOf(*arrow->Object());
    // The tip is taken from the drawn pixels and not from the rectangle, whose lower edge may be
    // transparent.
    const Vec2 tip = box.PointAt(LowestPoint(arrow->sprite, box.Size()));
    return Pointer{GroundUnder(tip), indicator->showPosTo.Get()};
}

int Survey::Owed(const HqBuildingVo& building, CurrencyType type) const {
    // Without a next level there is no price, and the empty one used instead leads to 0.
    for (const CurrencyItemVo& line : BuildingVoExt::NextLevelRemainingCurrency(building).value_or(Price()))
        if (line.currencyType == type) return line.amount;
    return 0;
}

std::vector<Hazard> Survey::Dangers() const {
    constexpr float kMineRadius = 2.5f;
    constexpr float kMargin = 1.5f;
    constexpr float kTowerBonus = 4;
    std::vector<Hazard> dangers;
    for (const auto& unit : Units()) {
        if (unit->team == 0 || unit->unitStatsVo->isDead()) continue;
        const Vec3 position = unit->gameObjectRef->Position();
        if (unit->poolKey == PoolKey::Unit_Static_Mine) dangers.push_back({position, kMineRadius});
        // Adds the weapon's reach with a margin, and more for a unit standing higher than 1: a
        // range of 10 at height 3 gives 10 + 1.5 + 4 = 15.5.
        if (const auto* fighter = unit->gameObjectRef->Get<CombatUnit>(); fighter && fighter->EquippedWeapon())
            dangers.push_back(
                {position, fighter->EquippedWeapon()->Range() + kMargin + (position.y > 1 ? kTowerBonus : 0)});
    }
    return dangers;
}

std::vector<Hazard> Survey::Tripwires() const {
    constexpr float kBerth = 3;
    std::vector<Hazard> tripwires;
    // The runway's area gets one and a half berths, 4.5, against 3 for a magnet. Without an active
    // area it is no tripwire.
    if (const auto runway = Area(BuildingType::AIRPORT_BUILDING, InteractableType::AIRPORT_ENTER_PLANE))
        tripwires.push_back({*runway, 1.5f * kBerth});
    for (const auto& magnet : Props(BuildingType::MAGNET))
        tripwires.push_back({magnet->gameObjectRef->Position(), kBerth});
    return tripwires;
}

std::optional<Vec3> Nearest(const std::vector<Vec3>& points, Vec3 from) {
    // std::ranges::min needs at least one element. Of equally near points it returns the first.
    if (points.empty()) return std::nullopt;
    return std::ranges::min(points, {}, [&](Vec3 point) { return SqrDistance(point, from); });
}

bool IsInside(Vec3 point, const std::vector<Hazard>& hazards) {
    // Heights are ignored, a point exactly on the rim is outside, and an empty list gives false.
    return std::ranges::any_of(
        hazards, [&](const Hazard& hazard) { return Length(WithY(hazard.center - point, 0)) < hazard.radius; });
}

}  // namespace fb
