#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace fb {

/// Beijing time, taken from a web server's Date header and carried on by game time; and the midnight at which a new day
/// begins. Without a time endpoint in the settings it goes by the device's clock and makes no request.
class GameTimeController : public Component {
public:
    static constexpr std::string_view kLastEntryKey = "lastTimeEnterGameToday";

    static inline Handle<GameTimeController> Instance;
    static inline Event<> OnGotInternetTime;
    static inline DateTime TimeEnterGameToday;
    static inline DateTime TimeLastEnterGame;
    static inline DateTime TimeNextResetGame;
    static inline bool IsFirstTimeEnterGameToday = false;
    /// With `IsFirstTimeEnterGameToday`.
    static inline Event<bool> OnFinishedInit;
    static inline Event<> OnChangeToNextDay;

    /// The stored time of the last start. One that is missing or unreadable is the year 1.
    static DateTime StoredLastEntry();
    static void ResetStatics();

    bool IsGotInternetTime() const;
    DateTime Now() const;

    /// Fetches the time, and runs `InitData` after the first attempt.
    void Init();
    /// Finds out whether this is the day's first start, and stores this one.
    void InitData();
    /// Begins the new day if it has come.
    bool IsTimeToResetGame();
    /// Does so every `updateTimeStep`.
    Routine RefreshTime();
    bool RefreshTimeNextResetGame() const { return Now() > TimeNextResetGame; }

    void ListFields(Fields& fields) override;

    DateTime getIntoGameTime;
    /// Seconds between attempts.
    float updateTimeStep = 5;
    /// The game time at which the web's time came; 0 until then.
    float lastInternetTimeFromGameStart = 0;
    DateTime internetNow;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine UpdateBeijingTime();
    /// One attempt, which leaves its result in `internetNow`.
    Routine GetBeiJingTime_();
};

}  // namespace fb
