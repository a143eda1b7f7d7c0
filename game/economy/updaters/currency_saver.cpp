/*
 * Mirrors the tags lying on the ground into the level's record through two signals, one adding an
 * entry and one removing it. At start it replays the saved entries as spawn requests, and the
 * spawn signals that result fill the record again.
 */
#include "game/economy/updaters/currency_saver.h"

#include "engine/scene/scene_object.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/stacks/stackable_currency.h"

namespace fb {
namespace {

// Record and Forget must derive the same key from a tag, or its entry could not be removed.
int HashCodeOf(const StackableCurrency* tag) { return static_cast<int>(tag->Object()->Id()); }

}  // namespace

void CurrencySaverUpdaterCommand::OnInit() {
    Listen(_gameplaySignals->CurrencySpawnedToGround, &CurrencySaverUpdaterCommand::Record);
    Listen(_gameplaySignals->CurrencyRemovedFromGround, &CurrencySaverUpdaterCommand::Forget);
    // Comes after the listeners, since the respawned tags are recorded through them.
    Restore();
}

void CurrencySaverUpdaterCommand::Record(StackableCurrency* tag) {
    _runtimeLevelDataModel->groundedDogTags()->AddGroundedTag(tag->Object()->Position(), tag->Object()->Rotation(),
                                                              tag->currencyType, HashCodeOf(tag));
}

void CurrencySaverUpdaterCommand::Forget(StackableCurrency* tag) {
    _runtimeLevelDataModel->groundedDogTags()->RemoveGroundedTag(HashCodeOf(tag));
}

void CurrencySaverUpdaterCommand::Restore() {
    GroundedDogTagsVo& ground = *_runtimeLevelDataModel->groundedDogTags();
    const auto saved = ground.GetAllGroundedDogTags();
    if (!saved) return;
    // Each tag is recorded anew, under the object that shows it now.
    ground.ClearAll();
    for (const auto& tag : *saved)
        _gameplaySignals->SpawnUnitCurrency.Dispatch({tag.position, tag.rotation, PoolKey::DogTag, tag.currencyType});
}

}  // namespace fb
