/*
 * Stores the new run state before raising the event, so listeners already read it.
 */
#include "game/core/config/game_status_data.h"

#include "engine/core/fields.h"

namespace fb {

void RD_GameStatus::SetValue(GameStatus value) {
    _Value = value;
    OnGameStatusChanged(value);
}

void RD_GameStatus::ListFields(Fields& fields) { fields("_Value", _Value); }

}  // namespace fb
