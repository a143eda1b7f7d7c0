/*
 * Uses the nuke, the plane and the rewards when the bot's habits and the game's state allow.
 * BoardPlane only walks onto the runway; once he is mounted, FlyPlane, first in the turn's list,
 * takes over for as long as he flies. Attempts are spaced by MayTry, so one that fails is not
 * repeated at once and other errands get their turn.
 */
#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "services/hooks/rewards.h"
#include "services/shop/plane_upgrade_manager.h"
#include "tools/playtest/bot/bot.h"

// The bot's errands with the nuke, the plane and the rewards.

namespace fb {

bool Bot::FireNuke() {
    const auto silo = _game.Building(BuildingType::NUKE_BUILDING);
    const auto* launcher = silo->gameObjectRef->Require<NukeHqBuildingMono>();
    if (silo->buildingStatsVo->buildingLevel == 0 || !launcher->CanBeFired() || _survey.Enemies().empty() ||
        !MayTry("nuke", 20))
        return false;

    // CanBeFired turning false is the sign that the button worked; if it still holds after the
    // walk, the attempt is given up until a later try.
    GoTo(launcher->BigRedButton()->Position(), 0.3f, [=] { return !launcher->CanBeFired(); });
    _game.Halt();
    if (launcher->CanBeFired()) return true;
    for (const char* moment : {"nuke-launch", "nuke-flight", "nuke-blast"}) {
        // Frames are run directly, since Wait would stop as soon as control is lost.
        for (int frame = 0; frame < 100; ++frame) RunFrame();
        Note(moment);
    }
    return true;
}

bool Bot::BoardPlane() {
    const auto& airport = dynamic_cast<const AirportHqBuildingVo&>(*_game.Building(BuildingType::AIRPORT_BUILDING));
    const auto runway = Spot(airport, InteractableType::AIRPORT_ENTER_PLANE);
    if (!runway || airport.buildingStatsVo->buildingLevel == 0 || airport.isPlaneDestroyed ||
        airport.bombCount < airport.GetCurrentLevelMaxBombClamped() || _survey.Enemies().empty() ||
        !MayTry("plane", 30))
        return false;
    GoTo(*runway);
    _game.Halt();
    return true;
}

bool Bot::FlyPlane() {
    constexpr float kBombLead = 4;
    if (_survey.Mount() != MountType::PLANE) return false;
    // Height is taken out, or the plane's altitude would count in the distance to the target and
    // delay or prevent the bomb.
    const Vec3 below = WithY(_game.PlayerPosition(), 0);
    const auto target = Nearest(_survey.Enemies(), below);
    if (target) _game.Steer(*target - below);
    if (target && Distance(*target, below) < kBombLead && MayTry("bomb", 0.6f)) {
        Note("plane");
        _game.Tap("/PlaneBomb");
    }
    Wait(0.1f);
    return true;
}

bool Bot::EmptyCrate() {
    for (const auto& prop : _survey.Props(BuildingType::DROP_BOX)) {
        const auto& crate = dynamic_cast<const DropBoxBuildingVo&>(*prop);
        const auto isDone = [&] {
            return crate.currencyVo->GetCurrency(CurrencyType::DOG_TAG_GREY) <= 0 || _survey.IsPurseFull();
        };
        // A crate locked behind an ad is passed over by a bot that takes no rewards, unless it is
        // open already.
        if (isDone() || !crate.hasDropped || (crate.hasAD && !crate.hasOpened && !_habits.takesRewards)) continue;
        const Vec3 position = crate.gameObjectRef->Position();
        // The key holds the crate's id, so each has its own 20 seconds.
        if (IsInside(position, _survey.Dangers()) || !MayTry("crate " + crate.id, 20)) continue;

        constexpr float kOpensWithin = 3;
        // He first stops within 3 and gives the crate up to 6 seconds to open, then stands on it
        // to collect.
        if (!GoTo(position, kOpensWithin)) return true;
        _game.Halt();
        if (!Wait(6, [&] { return crate.hasOpened; })) return true;
        Note("crate");
        StandOn(crate.gameObjectRef->Position(), 8, isDone);
        return true;
    }
    return false;
}

bool Bot::OpenPod() {
    if (!_habits.takesRewards) return false;
    for (const auto& prop : _survey.Props(BuildingType::DROP_POD)) {
        const auto& pod = dynamic_cast<const DropPodBuildingVo&>(*prop);
        const SceneObject* button = pod.gameObjectRef->FindDescendant("Button");
        // Pods share one key, so a try at one holds back the others for 20 seconds too.
        if (!button || !pod.hasDropped || pod.hasOpened || !MayTry("pod", 20)) continue;
        StandOn(button->Position(), 2, [&] { return pod.hasOpened; });
        Note("pod");
        return true;
    }
    return false;
}

bool Bot::TakeMagnet() {
    const auto magnets = _survey.Props(BuildingType::MAGNET);
    if (!_habits.takesRewards || magnets.empty() || MagnetReward::isRewarding) return false;
    const Vec3 position = magnets.front()->gameObjectRef->Position();
    constexpr float kOnTheWay = 10;
    // Only the first magnet listed is weighed, and a distant one is left without using up the try.
    if (Distance(position, _game.PlayerPosition()) > kOnTheWay || !MayTry("magnet", 60)) return false;
    GoTo(position, 0.3f, [] { return MagnetReward::isRewarding; });
    return true;
}

bool Bot::TapOffers() {
    struct Offer {
        const char* control;
        float everySeconds;
    };
    static constexpr Offer kOffers[] = {
        {"/Buttons/Power", 120}, {"/Buttons/Shield", 120}, {"/Buttons/Horse", 240},
        {"/Buttons/Pod", 120},   {"/DropBox", 150},
    };
    // Without ads only the enemy drops yellow, and the rank needs it: he spends on the plane what the rank can spare.
    const int spare = _game.Carried(CurrencyType::DOG_TAG_YELLOW) - YellowStillNeeded();
    // A bot that takes rewards may shop without yellow; one that refuses them must have the cost
    // to spare beyond the rank's needs: with 30 carried, 20 needed and a cost of 10, it may.
    const bool canSpend = _habits.takesRewards || spare >= PlaneUpgradeManager::GetCost();
    if (_habits.spendsCarelessly && canSpend && GameSession::FindControl("/Buttons/Shop") && MayTry("shop", 45)) {
        _game.Tap("/Buttons/Shop");
        Wait(0.5f);
        Note("shop");
        _game.Tap("/PlaneShop/Panel/Damage");
        _game.Tap("/PlaneShop/Panel/Close");
        return true;
    }
    // At most one offer is tapped in 5 seconds. The table's order is the priority, and an offer
    // tapped lately gives way to the next one on show.
    if (!_habits.takesRewards || !MayTry("offers", 5)) return false;
    for (const Offer& offer : kOffers)
        if (GameSession::FindControl(offer.control) && MayTry(offer.control, offer.everySeconds))
            return _game.Tap(offer.control);
    return false;
}

}  // namespace fb
