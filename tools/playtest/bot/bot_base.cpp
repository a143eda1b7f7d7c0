/*
 * Decides when the bot heals, gathers tags, spends them and refills its soldiers, and carries out
 * each of those. An errand first checks its conditions and returns false if they fail; otherwise
 * it walks to a spot, usually stands there until the game's records show the result or time runs
 * out, and returns true because the turn was spent, not because it succeeded. RankUp and Build
 * both end in Pay, while YellowStillNeeded tells the exchange how much yellow to keep for the
 * rank.
 */
#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/entities/units/player_soldier.h"
#include "tools/playtest/bot/bot.h"

// The bot's errands about tags and buildings.

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;
constexpr float kLongestStay = 15;

}  // namespace

bool Bot::Heal() {
    constexpr float kLowHealth = 0.4f;
    const auto zone = Spot(BuildingType::HEAL_ZONE, InteractableType::HEAL_AREA);
    const auto health = [this] { return _game.Player()->Stats().healthRatio(); };
    // Healing starts at 0.4 or below but then aims for full health, so he does not shuttle in and
    // out near the limit.
    if (!zone || health() > kLowHealth || _survey.Mount() == MountType::MECH) return false;
    StandOn(*zone, kLongestStay, [&] { return health() >= 1; });
    return true;
}

bool Bot::EmptyDispenser() {
    const auto dispenser = _game.Building(BuildingType::DISPENSER);
    const auto isDone = [&] {
        const CurrencyVo& stock = *dispenser->currencyVo;
        // A full purse excuses grey left behind, but yellow must be gone.
        return stock.GetCurrency(kYellow) <= 0 && (stock.GetCurrency(kGrey) <= 0 || _survey.IsPurseFull());
    };
    if (isDone()) return false;
    if (StandOn(Spot(*dispenser, InteractableType::DISPENSER).value(), kLongestStay, isDone)) Note("pile");
    return true;
}

bool Bot::PickUpTags() {
    std::vector<Vec3> tags = _survey.GroundTags();
    const std::vector<Hazard> dangers = _survey.Dangers();
    // With no enemy left, only mines guard the tags, and the rank may depend on those tags.
    if (!_survey.Enemies().empty()) std::erase_if(tags, [&](Vec3 tag) { return IsInside(tag, dangers); });

    for (const Vec3 tag : tags) {
        const auto carried = [this] { return _game.Carried(kGrey) + _game.Carried(kYellow); };
        // The tag's place, to a tenth, is its key, so one that he cannot reach is left for 30
        // seconds while others get their turn.
        if (!MayTry(fmt::format("tag {:.1f} {:.1f}", tag.x, tag.z), 30)) continue;
        const int before = carried();
        // More tags in hand while he is over 1 away came from elsewhere, so this tag's wait is
        // lifted and he may try it again next turn.
        if (GoTo(tag, 0.3f, [&] { return carried() > before; }) && Distance(tag, _game.PlayerPosition()) > 1)
            _lastTries.erase(fmt::format("tag {:.1f} {:.1f}", tag.x, tag.z));  // Another lay on the way.
        return true;
    }
    return false;
}

bool Bot::Pay(HqBuildingVo& building, CurrencyType type) {
    const auto pad = Spot(building, InteractableType::UPGRADE_AREA);
    if (!pad || !MayTry("pay " + building.name, 1)) return false;
    const int level = building.buildingStatsVo->buildingLevel;
    const auto isBought = [&] { return building.buildingStatsVo->buildingLevel != level; };
    // owed keeps the debt from before the walk, so a fall below it shows that payment has begun.
    // This is asked each frame, and MayTry limits the note to once in 60 seconds.
    const auto isPaying = [&, owed = _survey.Owed(building, type)] {
        if (_survey.Owed(building, type) < owed && MayTry("paying " + building.name, 60)) Note("pay-" + building.name);
        return isBought() || _game.Carried(type) == 0;
    };
    // He lingers with empty hands, for the offer of more tags that may come.
    if (StandOn(*pad, kLongestStay, isPaying) && !isBought()) StandOn(*pad, 1, isBought);
    if (isBought()) {
        Note("built");
        StepOffPad(building);
    }
    return true;
}

void Bot::StepOffPad(const HqBuildingVo& building) {
    constexpr float kClearance = 1.5f;
    // A pad pays only one who walks onto it, and the statue's next level is paid on the same pad.
    const SceneObject* area = GameSession::AreaOf(building.gameObjectRef, InteractableType::UPGRADE_AREA);
    if (!area) return;
    const Bounds pad = area->Require<Collider>()->WorldBounds();
    const Vec3 player = _game.PlayerPosition();
    if (player.x < pad.min.x || player.x > pad.max.x || player.z < pad.min.z || player.z > pad.max.z) return;
    // Aiming 1.5 before the pad and stopping within 0.75 leaves him at least 0.75 clear of its
    // edge; a rider, who stops within 1, is 0.5 clear.
    GoTo({pad.Center().x, 0, pad.min.z - kClearance}, kClearance / 2);
}

int Bot::YellowStillNeeded() const {
    const HqBuildingVo& rankArea = *_game.Building(BuildingType::RANK_AREA);
    const BuildingStatsVo& stats = *rankArea.buildingStatsVo;
    int needed = _survey.Owed(rankArea, kYellow);
    // Owed stands for the next level, so the loop starts one above it. At level 1 with rank 4
    // required, it adds the yellow of levelPrices[3] and levelPrices[4]; levels past the table add
    // nothing.
    for (size_t level = stats.buildingLevel + 2; level <= static_cast<size_t>(_survey.RequiredRank()); ++level)
        if (level < stats.levelPrices.size())
            for (const CurrencyItemVo& line : stats.levelPrices[level])
                if (line.currencyType == kYellow) needed += line.amount;
    return _survey.Rank() < _survey.RequiredRank() ? needed : 0;
}

bool Bot::RankUp() {
    HqBuildingVo& rankArea = *_game.Building(BuildingType::RANK_AREA);
    const bool isNeededNow = _game.Progress().isThisLastSection() && _survey.Enemies().empty();
    if (_habits.spendsCarelessly && !isNeededNow) return false;
    // He saves until he can cover the whole debt, but pays in part once the purse is full.
    if (_game.Carried(kYellow) >= _survey.Owed(rankArea, kYellow) ||
        (_survey.IsPurseFull() && _game.Carried(kYellow) > 0))
        return Pay(rankArea, kYellow);
    // CaptureFlag holds back in the last section until the rank is reached, so here he goes even
    // without enough.
    return isNeededNow && MayTry("rank on credit", 15) && Pay(rankArea, kYellow);
}

bool Bot::Build() {
    // What the level's end takes away again is not worth a walk home from its last flag.
    if (_game.Progress().isThisLastSection() && _survey.Enemies().empty() && !_survey.IsPurseFull()) return false;

    std::vector<HqBuildingVo*> affordable;
    for (const auto& building : _game.Get<IRuntimeHqModel>().AllHqBuildings()) {
        const int owed = _survey.Owed(*building, kGrey);
        // Only what he can pay off in one visit counts. With 50 grey and debts of 20, 45 and 60,
        // the first two remain; the careful bot pays the 20, the careless one the 45.
        if (owed > 0 && owed <= _game.Carried(kGrey) && _survey.Area(*building, InteractableType::UPGRADE_AREA))
            affordable.push_back(building.get());
    }
    // The min and max below need at least one element.
    if (affordable.empty()) return false;
    const auto price = [this](const HqBuildingVo* building) { return _survey.Owed(*building, kGrey); };
    return Pay(
        *(_habits.spendsCarelessly ? std::ranges::max(affordable, {}, price) : std::ranges::min(affordable, {}, price)),
        kGrey);
}

bool Bot::ExchangeSpareYellow() {
    constexpr int kWorthTheWalk = 10;
    const auto pad = Spot(BuildingType::EXCHANGE_BUILDING, InteractableType::EXCHANGE_AREA);
    // The rank takes yellow alone, and only the enemy drops more of it.
    const int kept = YellowStillNeeded();
    // With 35 in hand and 20 kept, 15 are spare and he goes; he is done once 20 are left.
    if (!pad || _game.Carried(kYellow) - kept < kWorthTheWalk || _survey.Enemies().empty()) return false;
    StandOn(*pad, kLongestStay, [&] { return _game.Carried(kYellow) <= kept; });
    return true;
}

bool Bot::FeedPress() {
    constexpr int kAmmoPerTag = 2;
    const auto& press = dynamic_cast<const AmmoBuildingVo&>(*_game.Building(BuildingType::AMMO_BUILDING));
    const auto hopper = Spot(press, InteractableType::AMMO_PRODUCE_AREA);
    // Tags already in the press count as ammo to come. With room for 8 on the stack, 2 rounds and
    // 3 tags make 2 + 3 * 2 = 8, so no more are fed.
    const auto isDone = [&] {
        return _game.Carried(kGrey) == 0 ||
               press.buildingAmmoCount + press.buildingCurrency * kAmmoPerTag >=
                   _survey.StackSize(BuildingType::SOLIDER_STACK) - _survey.Stacked(BuildingType::SOLIDER_STACK);
    };
    if (!hopper || press.buildingStatsVo->buildingLevel == 0 || isDone() || !MayTry("press", 20)) return false;
    StandOn(*hopper, 3, isDone);
    return true;
}

bool Bot::CollectWounded() {
    const auto& tent = dynamic_cast<const MedicTentVo&>(*_game.Building(BuildingType::MEDIC_TENT));
    const auto door = Spot(tent, InteractableType::MEDIC_TENT_GET_SOLDIERS);
    const auto isDone = [&] {
        return !tent.hasWoundedSoldiers() ||
               _survey.Stacked(BuildingType::SOLIDER_STACK) >= _survey.StackSize(BuildingType::SOLIDER_STACK);
    };
    if (!door || isDone() || !MayTry("wounded", 20)) return false;
    StandOn(*door, 1, isDone);
    return true;
}

}  // namespace fb
