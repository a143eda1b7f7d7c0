#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "tools/playtest/bot/survey.h"
#include "tools/playtest/game_session.h"

namespace fb {

/// How the bot plays. The faults are those of a careless player, which no level may punish for good.
struct BotHabits {
    bool takesRewards = true;
    /// The first charges of each section go with a single soldier.
    bool chargesTooEarly = false;
    /// Once a section it walks into the enemy's guns with all that it carries.
    bool diesWithItsPile = false;
    /// It buys whatever it can, and the rank last.
    bool spendsCarelessly = false;
    /// It goes only where the screen shows a place: under the arrow's tip, or where its body covers an area's plate or
    /// ring. There it stops and waits, and it never tries a step further.
    bool aimsBySight = false;
};

/// Plays the game as a player would: it may read anything, and acts only through the pointer.
///
/// Each turn it takes the first errand of a list that applies. An errand runs frames until it is done or gives up.
class Bot : public Owner {
public:
    Bot(GameSession& game, BotHabits habits);

    /// Plays until the current level is won and the next one stands. False when the game time runs out first.
    bool WinLevel(float mostSeconds);

    int Battles() const { return _battles; }
    /// Hears of sights worth a screenshot, such as "battle".
    std::function<void(std::string_view moment)> onMoment;

private:
    using Condition = GameSession::Condition;

    // bot.cpp: turns, frames and walking. These return false when he loses control on the way.
    void TakeTurn();
    void RunFrame();
    void AnswerPanels();
    bool Wait(
        float seconds, const Condition& isDone = [] { return false; });
    bool GoTo(
        Vec3 goal, float tolerance = 0.3f, const Condition& isDone = [] { return false; });
    bool StandOn(Vec3 area, float seconds, const Condition& isDone);
    /// Where he goes to be answered by an area of that type on or below `owner`, if it has one.
    std::optional<Vec3> Spot(const SceneObject* owner, InteractableType type) const;
    std::optional<Vec3> Spot(const BuildingVo& building, InteractableType type) const;
    std::optional<Vec3> Spot(BuildingType building, InteractableType type) const;
    /// False until `seconds` have passed since it was last true for this errand.
    bool MayTry(const std::string& errand, float seconds);
    void Note(std::string_view moment);

    // bot_base.cpp. An errand answers whether it applied.
    bool Heal();
    bool EmptyDispenser();
    bool PickUpTags();
    bool RankUp();
    bool Build();
    bool Pay(HqBuildingVo& building, CurrencyType type);
    void StepOffPad(const HqBuildingVo& building);
    bool ExchangeSpareYellow();
    /// What the ranks up to the level's required one still cost.
    int YellowStillNeeded() const;
    bool FeedPress();
    bool CollectWounded();

    // bot_battle.cpp
    bool FollowArmy();
    bool Charge();
    bool FightAlone();
    bool CaptureFlag();
    bool WalkIntoFire();

    // bot_specials.cpp
    bool FireNuke();
    bool BoardPlane();
    bool FlyPlane();
    bool EmptyCrate();
    bool OpenPod();
    bool TakeMagnet();
    bool TapOffers();

    GameSession& _game;
    Survey _survey{_game};
    BotHabits _habits;

    std::map<std::string, float> _lastTries;
    int _battles = 0;
    int _battlesInSection = 0;
    bool _hasDiedInSection = false;
    float _lastGrowthTime = 0;
};

}  // namespace fb
