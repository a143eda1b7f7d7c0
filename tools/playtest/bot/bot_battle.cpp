/*
 * Decides how the bot fights: it follows its army, sends it off, attacks alone, takes flags or
 * gets itself shot. FollowArmy takes the turn for as long as combat lasts, so the others act
 * between battles. Charge and WalkIntoFire depend on section state that the constructor's
 * listeners reset, and CaptureFlag acts once no enemy is left.
 */
#include "game/core/records/building_vo.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/entities/units/player_soldier.h"
#include "tools/playtest/bot/bot.h"

// The bot's errands in the field.

namespace fb {

bool Bot::FollowArmy() {
    constexpr float kBehindTheFront = 3.5f;
    if (!_survey.IsInCombat()) return false;

    const std::vector<Vec3> army = _survey.Army();
    const auto enemy = Nearest(_survey.Enemies(), army.empty() ? _game.PlayerPosition() : army.front());
    // The front is the soldier nearest the enemy; without an army he stays where he is.
    if (const auto front = enemy ? Nearest(army, *enemy) : std::nullopt) {
        if (Distance(*front, *enemy) < 8 && MayTry("watch", 4)) Note("battle");
        // The front moves, so a walk lasts about a second before he looks again.
        const float until = Time::Now() + 1;
        GoTo(*front - kForward * kBehindTheFront, 1.5f, [=] { return Time::Now() > until; });
    }
    // He only shoots while he stands.
    _game.Halt();
    Wait(0.5f);
    return true;
}

bool Bot::Charge() {
    constexpr int kRashCharges = 2;
    constexpr float kLongestLull = 12;
    constexpr float kSecondsToLineUp = 4;

    const int soldiers = _survey.Stacked(BuildingType::SOLIDER_STACK);
    const float lull = Time::Now() - _lastGrowthTime;
    const bool isRash = _habits.chargesTooEarly && _battlesInSection < kRashCharges;
    // A full stack needs a lull of over 4 seconds, a partial one over 12: 5 seconds after the last
    // spawn, 10 of 10 may go but 7 of 10 may not.
    const bool isReady =
        lull > (soldiers >= _survey.StackSize(BuildingType::SOLIDER_STACK) ? kSecondsToLineUp : kLongestLull);
    if (soldiers == 0 || _survey.Enemies().empty()) return false;

    const Vec3 area = Spot(BuildingType::CHARGE_AREA, InteractableType::CHARGE_AREA).value();
    const auto hasButton = [] { return GameSession::FindControl("/ChargeButton") != nullptr; };
    if (!GoTo(area, _habits.aimsBySight ? 0.3f : 0.5f)) return true;
    _game.Halt();
    if (!Wait(1, hasButton) || !(isRash || isReady)) return true;

    Note("army");
    // The button only comes while this is the area that he entered last. One who goes by sight waits for it.
    if (!_game.Tap("/ChargeButton") && !_habits.aimsBySight) GoTo(area + kForward * 4.f);
    return true;
}

// Without a tent, or the tags for one, all that he has is his own gun.
bool Bot::FightAlone() {
    constexpr float kLongestWait = 40;
    constexpr float kFiringDistance = 6;
    const auto enemy = Nearest(_survey.Enemies(), _game.PlayerPosition());
    if (!enemy || _game.Building(BuildingType::TENT)->buildingStatsVo->buildingLevel > 0 ||
        Time::Now() - _lastGrowthTime < kLongestWait)
        return false;
    GoTo(*enemy, kFiringDistance);
    _game.Halt();
    Wait(1);
    return true;
}

bool Bot::CaptureFlag() {
    constexpr float kBesideThePole = 1.6f;
    const SceneObject* area = _survey.FlagArea();
    const bool lacksRank = _game.Progress().isThisLastSection() && _survey.Rank() < _survey.RequiredRank();
    if (!area || lacksRank || !_survey.Enemies().empty()) return false;

    const Vec3 spot = _habits.aimsBySight ? Spot(area->Parent(), InteractableType::ENEMY_FLAG).value()
                                          : area->Position() - kForward * kBesideThePole;
    if (StandOn(spot, 1.5f, [] { return false; })) Note("flag");
    // Control lost here is taken as the start of the transfer. Wait would then end after a single
    // frame, so plain frames are run instead.
    if (Wait(3)) return true;
    for (int frame = 0; frame < 200; ++frame) RunFrame();
    Note("transfer");
    return true;
}

bool Bot::WalkIntoFire() {
    const auto enemy = Nearest(_survey.Enemies(), _game.PlayerPosition());
    const bool hasPile = _game.Carried(CurrencyType::DOG_TAG_GREY) + _game.Carried(CurrencyType::DOG_TAG_YELLOW) > 0;
    // The exchange stands last, so the section's one death is used up only when the other
    // conditions hold.
    if (!_habits.diesWithItsPile || !enemy || !hasPile || std::exchange(_hasDiedInSection, true)) return false;

    // He keeps moving, so that he does not shoot back.
    const float giveUp = Time::Now() + 60;
    // The two marks lie 4 apart and he stops within 1, so he keeps crossing between them. RunFrame
    // lets time pass even if GoTo returns at once.
    for (float side = 2; _survey.HasControl() && Time::Now() < giveUp; side = -side) {
        GoTo(*enemy + Vec3{side, 0, -3}, 1);
        RunFrame();
    }
    return true;
}

}  // namespace fb
