/*
 * Lends pooled tags to stackers, to the ground and to single flights, and takes them back. A
 * served stacker asks for tags and releases them through its two events, which are connected in
 * Serve and cut in Dismiss. Tags on the ground are kept in a list of their own, so that they can
 * be cleared together and resized when the magnet starts or stops. Tags in a single flight are in
 * neither set and return to the pool when their tween ends.
 */
#include "game/economy/stacks/currency_visual_manager_view.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/economy/stacks/base_currency_stacker.h"
#include "game/economy/stacks/stackable_currency.h"
#include "services/hooks/rewards.h"

namespace fb {

void CurrencyVisualManagerView::OnStart() {
    MVCPoolView::OnStart();
    // The magnet's hooks are not tied to a stacker or a level, so they are connected once, at the
    // start.
    MagnetReward::OnMagnetExecute.Add(this, &CurrencyVisualManagerView::StartMagnet);
    MagnetReward::OnMagnetStopExecute.Add(this, &CurrencyVisualManagerView::StopMagnet);
}

void CurrencyVisualManagerView::OnDisable() {
    MVCPoolView::OnDisable();
    DismissAll();
}

// Stackers

void CurrencyVisualManagerView::Init(const std::vector<BaseCurrencyStacker*>& stackers) {
    // Stackers of the previous set give their tags back before the new set asks for any.
    DismissAll();
    for (BaseCurrencyStacker* stacker : stackers) Serve(stacker);
}

void CurrencyVisualManagerView::AddStacker(BaseCurrencyStacker* stacker) {
    if (IsEnabled()) Serve(stacker);
}

void CurrencyVisualManagerView::RemoveStacker(BaseCurrencyStacker* stacker) {
    // The erase count makes this harmless for a stacker that is not being served: it is dismissed
    // only if it was in the list.
    if (std::erase(_currentStackers, stacker) > 0) Dismiss(stacker);
}

void CurrencyVisualManagerView::RemoveSignals() {
    // When the view is disabled, OnDisable has its own call to DismissAll, so there is nothing
    // left to do here.
    if (!IsEnabled()) return;
    Log::Info("CurrecnyManager OnRemove");
    DismissAll();
}

void CurrencyVisualManagerView::Serve(BaseCurrencyStacker* stacker) {
    // Serving a stacker twice would connect its events twice, and each unit would then bring two
    // tags. It is therefore dismissed first if it is already served.
    RemoveStacker(stacker);
    stacker->ResetStacker();
    stacker->InitStacker();
    stacker->RequestNewCurrencyVis.Add(this, &CurrencyVisualManagerView::OnVisualRequested);
    stacker->RemoveCurrencyVis.Add(this, &CurrencyVisualManagerView::OnVisualReleased);
    // Must follow the two connections above, because the tags for what the purse already holds are
    // requested through them.
    stacker->GenerateInitial();
    _currentStackers.push_back(stacker);
}

void CurrencyVisualManagerView::Dismiss(BaseCurrencyStacker* stacker) {
    // Stackers are pooled. One that kept its tags would hand them back in its next life, when others may hold them.
    stacker->ReleaseVisuals();
    // Comes after the release, as do the two lines below: the stacker gives its tags back through
    // RemoveCurrencyVis, and once that is cut they would never reach the pool.
    stacker->ResetStacker();
    stacker->RequestNewCurrencyVis.RemoveAllOf(this);
    stacker->RemoveCurrencyVis.RemoveAllOf(this);
}

void CurrencyVisualManagerView::DismissAll() {
    // The list is swapped for an empty one before the loop, so the member is not changed while it
    // is walked. Entries that have become null are skipped.
    for (BaseCurrencyStacker* stacker : std::exchange(_currentStackers, {}))
        if (stacker) Dismiss(stacker);
}

void CurrencyVisualManagerView::OnVisualRequested(BaseCurrencyStacker* stacker, CurrencyType type) {
    // The tag is delivered within the request itself. A disabled view gives no answer, and the
    // stacker gets no visual for that unit.
    if (IsEnabled()) stacker->OnCurrencyVisualReceived(TakeTag(PoolKey::DogTag, type));
}

void CurrencyVisualManagerView::OnVisualReleased(BaseCurrencyStacker*, SceneObject* visual) { ReturnTag(visual); }

// The pool

StackableCurrency* CurrencyVisualManagerView::TakeTag(PoolKey poolKey, CurrencyType type) {
    const Handle<SceneObject> object = Pool->Get(PoolName(poolKey), Object());
    auto* tag = object->Require<StackableCurrency>();
    tag->ShowAs(type);
    return tag;
}

void CurrencyVisualManagerView::ReturnTag(SceneObject* tag) {
    if (Pool && tag) Pool->Return(tag);
}

void CurrencyVisualManagerView::OnCurrencyDisabled(StackableCurrency* tag) {
    if (tag->Object()->IsActive()) return;
    tag->Object()->SetActive(true);
    // The pool deactivates it again, which must not lead back here.
    tag->Disabled.RemoveAllOf(this);
    RemoveCurrency(tag);
}

// The ground

StackableCurrency* CurrencyVisualManagerView::PutOnGround(PoolKey poolKey, CurrencyType type, Vec3 point,
                                                          Quat rotation) {
    constexpr float kRestingHeight = 0.1f;

    StackableCurrency* tag = TakeTag(poolKey, type);
    // Listed so that ClearAllGroundedTags and a later change of the magnet reach it.
    _groundedCurrencies.push_back(tag);
    // The height of the spawn point is replaced: a unit that falls at a height of 2 still leaves
    // its tag at 0.1.
    tag->Object()->SetPose(WithY(point, kRestingHeight), rotation);
    // A tag dropped while the magnet is running gets the larger box at once, since the resizing at
    // its start has already gone by.
    tag->boxCollider->SetSize(PickUpSize(MagnetReward::isRewarding));
    return tag;
}

void CurrencyVisualManagerView::SpawnDeadUnitCurrency(const GameplaySignals::DeadUnitCurrencySpawnArgs& args) {
    constexpr float kGrowSeconds = 1;
    constexpr float kJumpHeight = 5;
    constexpr float kHalfJumpSeconds = 0.8f;
    constexpr float kTumbleSeconds = 0.2f;
    constexpr int kTumbles = 8;
    const Vec3 kTumbleDegrees{45, 45, 0};

    StackableCurrency* tag = PutOnGround(args.poolKey, args.currencyType, args.spawnPoint, args.spawnRotation);
    OnCurrencySpawnedToGround(tag);

    SceneObject* object = tag->Object();
    object->SetLocalScale(kZero);
    tween::Scale(this, object, kOne, kGrowSeconds).Eased(Ease::OutElastic);
    // The tumbling fills the jump exactly: 8 turns of 0.2 seconds are 1.6 seconds, as are two
    // halves of 0.8. Each turn adds 45 degrees to the last, so 8 of them make 360 about both axes
    // and the tag lands as it was spawned. Change these constants together.
    tween::RotateAngles(this, object, kTumbleDegrees, kTumbleSeconds)
        .Eased(Ease::Linear)
        .Loops(kTumbles, Loop::Incremental);
    // Both moves are relative, up 5 and down 5, so the tag ends at its resting height. Collision
    // is enabled on landing, not at the spawn.
    tween::Sequence(this)
        .Append(tween::MoveY(this, object, kJumpHeight, kHalfJumpSeconds).Relative().Eased(Ease::OutCubic))
        .Append(tween::MoveY(this, object, -kJumpHeight, kHalfJumpSeconds).Relative().Eased(Ease::InCubic))
        .OnComplete([tag] { tag->EnableCollision(); });
}

void CurrencyVisualManagerView::SpawnCurrencyToGround(const GameplaySignals::UnitCurrencySpawnArgs& args) {
    StackableCurrency* tag = PutOnGround(args.poolKey, args.currencyType, args.spawnPoint, args.spawnRotation);
    tag->EnableCollision();
    OnCurrencySpawnedToGround(tag);
}

void CurrencyVisualManagerView::RemoveCurrency(StackableCurrency* tag) {
    // A tag that is not in the list is still returned to the pool.
    std::erase(_groundedCurrencies, tag);
    if (tag) ReturnTag(tag->Object());
}

void CurrencyVisualManagerView::ClearAllGroundedTags() {
    // RemoveCurrency erases from the member list, so the loop walks a list that has been moved out
    // of it.
    for (StackableCurrency* tag : std::exchange(_groundedCurrencies, {})) RemoveCurrency(tag);
}

Vec3 CurrencyVisualManagerView::PickUpSize(bool isMagnetRunning) const {
    // Scaled from the original size, not the present one, so repeated starts do not add up. With a
    // power of 3 the box is three times the original, and a stop brings it back to exactly one.
    return OriginalBoxColliderSize * static_cast<float>(isMagnetRunning ? MagnetReward::power : 1);
}

void CurrencyVisualManagerView::SizeGroundTags(bool isMagnetRunning) {
    for (const auto& tag : _groundedCurrencies) tag->boxCollider->SetSize(PickUpSize(isMagnetRunning));
}

// Single flights

void CurrencyVisualManagerView::DoCurrencyMoveAnimation(const GameplaySignals::CurrencyMoveAnimationArgs& args) {
    StackableCurrency* tag = TakeTag(PoolKey::DogTag, args.currencyType);
    SceneObject* object = tag->Object();
    object->SetPose(args.start.position, args.start.rotation);
    tween::Move(this, object, args.finish.position, args.duration).Eased(Ease::Linear);
    // Move and rotation last equally long, and the return hangs on just one of them, so the tag
    // goes back to the pool once.
    tween::Rotate(this, object, args.finish.rotation, args.duration).Eased(Ease::Linear).OnComplete([this, object] {
        ReturnTag(object);
    });
}

}  // namespace fb
