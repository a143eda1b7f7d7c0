#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "game/core/enums/game_status.h"

namespace fb {

class Fields;

/// Holds the game's run state. Every write raises `OnGameStatusChanged`, also one that changes nothing.
class RD_GameStatus {
public:
    static constexpr std::string_view kPath = "Data/GameStatus";

    GameStatus Value() const { return _Value; }
    void SetValue(GameStatus value);

    bool Has(GameStatus flag) const { return HasFlag(_Value, flag); }
    void Add(GameStatus flag) { SetValue(_Value | flag); }
    void Remove(GameStatus flag) { SetValue(_Value & ~flag); }

    /// Only when idle and nothing else.
    bool CanSave() const { return _Value == GameStatus::ON_IDLE; }
    void Block() { Add(GameStatus::Blocked); }
    void UnBlock() { Remove(GameStatus::Blocked); }
    void Reset() { SetValue(GameStatus::None); }

    void ListFields(Fields& fields);

    Event<GameStatus> OnGameStatusChanged;

private:
    GameStatus _Value = GameStatus::None;
};

}  // namespace fb
