/*
 * Drives the game turn by turn until a level is won, and holds the walking, waiting and aiming
 * that the errands share. WinLevel repeats TakeTurn, which tries the errands in order; they steer
 * and tap through the session, and their waits and walks run frames through RunFrame, which also
 * answers panels. Signal listeners keep the battle counts and the time of the last spawned unit,
 * from which the errands judge when to charge.
 */
#include "tools/playtest/bot/bot.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/entities/units/player_soldier.h"

namespace fb {

Bot::Bot(GameSession& game, BotHabits habits) : _game(game), _habits(habits) {
    GameplaySignals& gameplay = game.Get<GameplaySignals>();
    gameplay.OnCombatStarted.AddListener(this, [this] { ++_battles, ++_battlesInSection; });
    gameplay.OnSpawnerBuildingUnitSpawned.AddListener(this, [this] { _lastGrowthTime = Time::Now(); });
    game.Get<LevelSignals>().OnSectionComplete.AddListener(this, [this] {
        _battlesInSection = 0;
        _hasDiedInSection = false;
    });
}

bool Bot::WinLevel(float mostSeconds) {
    const int level = _survey.LevelIndex();
    const float deadline = Time::RealNow() + mostSeconds;
    while (_survey.LevelIndex() == level) {
        // The limit is checked between turns only, so an errand under way may overrun it.
        if (Time::RealNow() > deadline) return false;
        TakeTurn();
    }
    _game.Halt();
    _game.AwaitLevel();
    return true;
}

void Bot::TakeTurn() {
    struct Errand {
        const char* name;
        bool (Bot::*run)();
    };
    // The first errand that has something to do takes the turn.
    // clang-format off
    static constexpr Errand kErrands[] = {
        {"fly", &Bot::FlyPlane},
        {"heal", &Bot::Heal},
        {"battle", &Bot::FollowArmy},
        {"offers", &Bot::TapOffers},
        {"magnet", &Bot::TakeMagnet},
        {"dispenser", &Bot::EmptyDispenser},
        {"tags", &Bot::PickUpTags},
        {"die", &Bot::WalkIntoFire},
        {"crate", &Bot::EmptyCrate},
        {"rank", &Bot::RankUp},
        {"build", &Bot::Build},
        {"exchange", &Bot::ExchangeSpareYellow},
        {"flag", &Bot::CaptureFlag},
        {"wounded", &Bot::CollectWounded},
        {"press", &Bot::FeedPress},
        {"nuke", &Bot::FireNuke},
        {"board", &Bot::BoardPlane},
        {"pod", &Bot::OpenPod},
        {"charge", &Bot::Charge},
        {"alone", &Bot::FightAlone},
    };
    // clang-format on

    RunFrame();
    const float start = Time::RealNow();
    // Order is priority: an errand that returns true ends the turn, and those below it wait for a
    // later one. FollowArmy, for example, returns true throughout a fight and so holds back
    // charging and building.
    for (const auto& [name, run] : kErrands) {
        if (!_survey.HasControl()) break;
        if (!(this->*run)()) continue;
        Log::Info("Bot: {} at {:.0f} s, for {:.1f} s", name, start, Time::RealNow() - start);
        return;
    }
    // Reached when no errand applied or control was lost; the wait runs frames so that the game
    // can move on.
    _game.Halt();
    Wait(0.25f);
}

void Bot::RunFrame() {
    constexpr int kFramesToReact = 20;
    _game.RunFrame();
    if (Time::Frame() % kFramesToReact == 0) AnswerPanels();
}

void Bot::AnswerPanels() {
    struct Answer {
        const char* panel;
        const char* accept;
        const char* decline;
    };
    static constexpr Answer kAnswers[] = {
        {"ad", "/Choice/Finish", "/Choice/Finish"},
        {"start", "/StartButton", "/StartButton"},
        {"revive", "/Revive/Panel/Take", "/Revive/Panel/Decline"},
        {"coins", "/CoinReward/Panel/Take", "/CoinReward/Panel/Decline"},
        {"gift", "/OppoReward/", "/OppoReward/"},
        {"envelope", "/Envelope/Card/Claim", "/Envelope/Card/Claim"},
        {"cash-out", "/CashOut/Panel/Close", "/CashOut/Panel/Close"},
        {"air-support", "/AirSupportRequest", nullptr},
    };
    for (const Answer& answer : kAnswers) {
        const char* choice = _habits.takesRewards ? answer.accept : answer.decline;
        // A null choice leaves that panel alone. One tap is made per call, so several open panels
        // are answered one after another.
        if (!choice || !GameSession::FindControl(choice)) continue;
        Note(answer.panel);
        _game.Tap(choice);
        return;
    }
}

// True means only that control was kept, whether isDone came or the time ran out, so callers that
// care must check for themselves. With a positive time, a frame runs before isDone is first asked.
bool Bot::Wait(float seconds, const Condition& isDone) {
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        RunFrame();
        if (!_survey.HasControl()) return false;
        if (isDone()) break;
    }
    return true;
}

// A corner that he misses within its time makes him plan afresh from where he stands. True means
// that he is near the goal or that isDone holds; false, that control was lost or the plans ran
// out. He is still being steered on return, so a caller that wants him to stand must halt him.
bool Bot::GoTo(Vec3 goal, float tolerance, const Condition& isDone) {
    constexpr float kCornerTolerance = 0.5f;
    constexpr float kSlowestWalk = 3;
    constexpr int kMostPlans = 4;
    // A horse turns too slowly to hit a smaller mark, and would circle it.
    constexpr float kRiderTolerance = 1;

    for (int plan = 0; plan < kMostPlans; ++plan) {
        std::vector<Hazard> hazards = _survey.Dangers();
        std::ranges::copy(_survey.Tripwires(), std::back_inserter(hazards));
        // A hazard around the goal itself would bar the way in, so it is dropped for this walk.
        std::erase_if(hazards, [&](const Hazard& hazard) { return IsInside(goal, {hazard}); });

        const std::vector<Vec3> route = PlanRoute(_game.PlayerPosition(), goal, hazards, _survey.Clearance());
        for (const Vec3& corner : route) {
            const auto way = [&] { return WithY(corner - _game.PlayerPosition(), 0); };
            const float least = _game.Player() && _game.Player()->currentMount ? kRiderTolerance : 0;
            const float reach = std::max(least, &corner == &route.back() ? tolerance : kCornerTolerance);
            const auto step = [&] {
                _game.Steer(way());
                return Length(way()) <= reach || isDone();
            };
            // The first call steers, and skips the wait if the corner is already reached.
            // Otherwise a corner 12 away is given 1 + 12 / 3 = 5 seconds.
            if (!step() && !Wait(1 + Length(way()) / kSlowestWalk, step)) return false;
            if (isDone() || Length(WithY(goal - _game.PlayerPosition(), 0)) <= std::max(least, tolerance)) return true;
            if (Length(way()) > reach) break;
        }
    }
    return false;
}

bool Bot::StandOn(Vec3 area, float seconds, const Condition& isDone) {
    const bool hasArrived = GoTo(area, 0.3f, isDone);
    _game.Halt();
    return hasArrived && Wait(seconds, isDone);
}

std::optional<Vec3> Bot::Spot(const SceneObject* owner, InteractableType type) const {
    const SceneObject* area = GameSession::AreaOf(owner, type);
    if (!area) return std::nullopt;
    if (!_habits.aimsBySight) {
        // The middle of what is drawn, where a player aims: a trigger may reach further towards the camera than that.
        const Bounds trigger = area->Require<Collider>()->WorldBounds();
        const Vec3 drawn = area->Position();
        const bool isOver = drawn.x >= trigger.min.x && drawn.x <= trigger.max.x && drawn.z >= trigger.min.z &&
                            drawn.z <= trigger.max.z;
        return WithY(isOver ? drawn : trigger.Center(), 0);
    }

    // By sight, an arrow on this owner wins over the area's own mark; with neither there is no
    // spot.
    if (const auto arrow = _survey.Arrow(); arrow && arrow->target->IsSelfOrBelow(owner)) return arrow->tip;
    const auto mark = _survey.Mark(*area);
    return mark ? std::optional(_survey.WhereHisBodyCovers(*mark)) : std::nullopt;
}

std::optional<Vec3> Bot::Spot(const BuildingVo& building, InteractableType type) const {
    return Spot(building.gameObjectRef, type);
}

std::optional<Vec3> Bot::Spot(BuildingType building, InteractableType type) const {
    return Spot(*_game.Building(building), type);
}

// Asking uses up the try, so callers put this behind their other conditions. A refusal leaves the
// time alone: with 20 seconds, true at 0 gives false at 19 and true again at 20.
bool Bot::MayTry(const std::string& errand, float seconds) {
    const auto [last, isFirst] = _lastTries.try_emplace(errand, Time::Now());
    if (!isFirst && Time::Now() - last->second < seconds) return false;
    last->second = Time::Now();
    return true;
}

void Bot::Note(std::string_view moment) {
    if (onMoment) onMoment(moment);
}

}  // namespace fb
