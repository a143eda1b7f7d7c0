#pragma once

#include <vector>

#include "framework/views/pool_views.h"
#include "game/core/signals/gameplay_signals.h"

namespace fb {

class BaseCurrencyStacker;
class StackableCurrency;

/// Takes every tag visual from the pool and puts it back: for the stackers, for the ground and for single flights.
/// While it is disabled it serves no stacker.
class CurrencyVisualManagerView : public MVCPoolView {
public:
    Event<Handle<StackableCurrency>> OnCurrencySpawnedToGround;
    /// The pick-up size of a tag on the ground, without the magnet.
    Vec3 OriginalBoxColliderSize{2.25f, 0.8f, 2.25f};

    /// Serves these stackers in place of those so far, and rebuilds their piles.
    void Init(const std::vector<BaseCurrencyStacker*>& stackers);
    /// A stacker is served once, however often it is added.
    void AddStacker(BaseCurrencyStacker* stacker);
    /// Takes its visuals back.
    void RemoveStacker(BaseCurrencyStacker* stacker);
    /// Removes all stackers.
    void RemoveSignals();

    /// A tag that jumps up and can be picked up once it has landed.
    void SpawnDeadUnitCurrency(const GameplaySignals::DeadUnitCurrencySpawnArgs& args);
    /// A tag that just lies there.
    void SpawnCurrencyToGround(const GameplaySignals::UnitCurrencySpawnArgs& args);
    void RemoveCurrency(StackableCurrency* tag);
    void ClearAllGroundedTags();
    /// Oldest first, with those still in the air.
    const std::vector<Handle<StackableCurrency>>& GroundedCurrencies() const { return _groundedCurrencies; }

    void DoCurrencyMoveAnimation(const GameplaySignals::CurrencyMoveAnimationArgs& args);

    /// A listener for a tag's `Disabled`, which puts it back into the pool.
    void OnCurrencyDisabled(StackableCurrency* tag);

    void StartMagnet() { SizeGroundTags(true); }
    void StopMagnet() { SizeGroundTags(false); }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Serve(BaseCurrencyStacker* stacker);
    void Dismiss(BaseCurrencyStacker* stacker);
    void DismissAll();
    void OnVisualRequested(BaseCurrencyStacker* stacker, CurrencyType type);
    void OnVisualReleased(BaseCurrencyStacker* stacker, SceneObject* visual);

    StackableCurrency* TakeTag(PoolKey poolKey, CurrencyType type);
    void ReturnTag(SceneObject* tag);
    StackableCurrency* PutOnGround(PoolKey poolKey, CurrencyType type, Vec3 point, Quat rotation);
    Vec3 PickUpSize(bool isMagnetRunning) const;
    void SizeGroundTags(bool isMagnetRunning);

    std::vector<Handle<BaseCurrencyStacker>> _currentStackers;
    std::vector<Handle<StackableCurrency>> _groundedCurrencies;
};

}  // namespace fb
