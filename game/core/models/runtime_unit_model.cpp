/*
 * Holds the level's units in one list, which the lookups, signals and saving work from. The player
 * is found by search and then cached, so code that replaces or shrinks the list has to drop that
 * cache too. Loading filters the list and heals the player before it tells the listeners.
 */
#include "game/core/models/runtime_unit_model.h"

#include "game/core/models/record_lists.h"
#include "game/core/signals/model_signals.h"

namespace fb {
namespace {

constexpr std::string_view kKey = "runtime_unit_model";

bool IsPlayer(const std::shared_ptr<UnitVo>& unit) { return unit->unitStatsVo->isControlledByPlayer; }

bool IsCorpse(const std::shared_ptr<UnitVo>& unit) {
    return unit->unitStatsVo->isDead() && !unit->markedAsInjured && !IsPlayer(unit);
}

}  // namespace

std::shared_ptr<UnitVo> RuntimeUnitModel::GetPlayer() const {
    // Only a hit is cached: while there is no player, each call searches again and so finds one
    // added later.
    if (!_cachedPlayer) _cachedPlayer = FindRecord(_units, IsPlayer, true);
    return _cachedPlayer;
}

void RuntimeUnitModel::AddUnit(std::shared_ptr<UnitVo> unit) {
    _units.push_back(Required(unit));
    modelSignals->OnUnitAdded.Dispatch(unit);
}

void RuntimeUnitModel::RemoveUnit(std::shared_ptr<UnitVo> unit) {
    EraseRecord(_units, unit);
    // Otherwise `GetPlayer` would go on giving a unit that has left the list.
    if (_cachedPlayer && _cachedPlayer->Equals(*unit)) _cachedPlayer.reset();
    modelSignals->OnUnitRemoved.Dispatch(unit);
}

std::shared_ptr<UnitVo> RuntimeUnitModel::FindUnitById(std::string_view id) const {
    return FindRecord(_units, &UnitVo::id, id);
}

bool RuntimeUnitModel::HasSavedProgress() const { return SaveStore::KeyExists(kKey); }

void RuntimeUnitModel::Save() { SaveRecordsWithPoses(kKey, _units); }

void RuntimeUnitModel::Load() {
    // Without a save, the units in memory stay and no signal goes out.
    if (!HasSavedProgress()) return;
    _units = LoadRecords<UnitVo>(kKey);
    // Has to come before `GetPlayer` below, which would otherwise heal the record of the replaced
    // list.
    _cachedPlayer.reset();
    std::erase_if(_units, IsCorpse);
    // He may have been saved dead, before his revive, or under the parachute. His object is made from this record as
    // the units load, so he has to stand up here.
    if (const auto player = GetPlayer()) {
        player->unitStatsVo->SetHealth(player->unitStatsVo->maxHealth);
        player->unitStatsVo->isGod = false;
    }
    modelSignals->OnUnitsLoaded.Dispatch(_units);
}

void RuntimeUnitModel::Clear() {
    _cachedPlayer.reset();
    _units.clear();
    SaveStore::DeleteKey(kKey);
}

}  // namespace fb
