/*
 * Turns the grey tags counted in the record into ammunition, and shows both by switching on as
 * many visuals as the record counts. Produce runs as a routine from OnGetFromPool to
 * OnReturnFromPool: it plays a grab and an eject animation, waits for each, and only then changes
 * the counts. The tag visuals are made once and afterwards only moved, shown and hidden, so a
 * tag's place in tagVisuals is its number in the piles. ShowLevelState finds the press of the
 * current level, which the animations then move.
 */
#include "game/entities/buildings/ammo_hq_building_mono.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/core/records/clamped.h"
#include "game/entities/buildings/economy_links.h"
#include "game/entities/buildings/hq_building_upgrade_holder.h"

namespace fb {
namespace {

constexpr int kAmmoPerTag = 2;
constexpr int kFreeStartingTags = 4;
constexpr float kTagFlightSeconds = 0.1f;

// Each step of a cycle is split into three quarters and one.
constexpr float kLongShare = 0.75f;
constexpr float kShortShare = 0.25f;

// Both are target values for the bottom of a stroke, not offsets. The values at rest are read from
// the level's own press.
constexpr float kPressedCylinderScale = 13;
constexpr float kPressedHeadHeight = 1.89f;
/// From the anvil to the end of the chute, in the space of the ammunition's parent.
const Vec3 kChute{0, -1, 3};

}  // namespace

// Tags alternate between the two piles, and each pair makes a layer. Tag 5 goes on stackPointB in
// layer 2, at a height of 0.2.
void AmmoHqBuildingMono::GenerateTagVisuals() {
    const int count = maxTagCapacity.empty() ? 0 : maxTagCapacity.back();
    for (int i = 0; i < count; ++i) {
        const int layer = i / 2;
        MakeTag(i % 2 == 0 ? stackPointA : stackPointB)->SetLocalPosition(kUp * (ITagVisual::kThickness * layer));
    }
}

SceneObject* AmmoHqBuildingMono::MakeTag(SceneObject* parent) {
    SceneObject* tag = pfCoinTagRef->Instantiate(parent);
    tag->Require<ITagVisual>()->ShowAs(CurrencyType::DOG_TAG_GREY);
    tagVisuals.push_back(tag);
    return tag;
}

// Adds only a visual: the count in the record stays as it is, so the next TempUpdateCoins decides
// whether this tag shows.
void AmmoHqBuildingMono::AddGreyTag(const TransformVo& pose) {
    MakeTag(Object())->SetPose(pose.position, pose.rotation);
}

void AmmoHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    ShowLevelState();
    TempUpdateCoins();
}

void AmmoHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    // With neither tags nor ammunition the press could not start, so level 1 gets four tags,
    // enough for eight pieces. The empty pose is not used, because the tags are instant, and the
    // level's capacity still limits them.
    if (Level() == 1 && ammoBuildingVo->buildingCurrency == 0 && ammoBuildingVo->buildingAmmoCount == 0)
        for (int i = 0; i < kFreeStartingTags; ++i) TempAddGreyTag(TransformVo::Empty, true);
    ShowLevelState();
}

void AmmoHqBuildingMono::ShowLevelState() {
    const SceneObject* root = ClampedAt(levelVisualRoots, Level());
    // The press belongs to the level's root, so it must be found again whenever the level may have
    // changed. At level 0 it may be missing, and CanProduce keeps the animations from running
    // then.
    press = root->Find("WeaponFactory/Press_Head");
    pressStick = root->Find("WeaponFactory/Press_Cylinder");
    UpdateAmmoVisuals();
    variablesRoot->SetActive(Level() != 0);
}

void AmmoHqBuildingMono::UpdateAmmoVisuals() {
    for (int i = 0; i < std::ssize(ammoVisuals); ++i) {
        // Hidden pieces get the level's material too, so a piece that appears later already looks
        // right.
        ammoVisuals[i]->material = ClampedAt(ammoMaterials, Level());
        ammoVisuals[i]->Object()->SetActive(i < ammoBuildingVo->buildingAmmoCount);
    }
    UpdateCountText();
}

void AmmoHqBuildingMono::UpdateCountText() {
    countText->text = fmt::format("{} / {}", ammoBuildingVo->buildingCurrency, ClampedAt(maxTagCapacity, Level()));
}

void AmmoHqBuildingMono::TempUpdateCoins() {
    for (int i = 0; i < std::ssize(tagVisuals); ++i) tagVisuals[i]->SetActive(i < ammoBuildingVo->buildingCurrency);
}

bool AmmoHqBuildingMono::TempHasCapacity() const {
    return ammoBuildingVo->buildingCurrency < ClampedAt(maxTagCapacity, Level());
}

void AmmoHqBuildingMono::TempAddGreyTag(const TransformVo& from, bool isInstant) {
    if (!TempHasCapacity()) return;

    // A reference into the record, so the changes below are changes to the building's real count.
    int& held = ammoBuildingVo->buildingCurrency;
    if (!isInstant) {
        held = std::clamp(held, 0, static_cast<int>(tagVisuals.size()));
        // The first hidden tag: with 3 held, tags 0 to 2 show and tag 3 flies in. It becomes
        // visible in TempUpdateCoins, once the count is 4.
        SceneObject* tag = tagVisuals.at(held);
        tween::Kill(tag);
        // The place in the pile must be read before the tag is moved to its starting pose, as the
        // flight ends there.
        const Vec3 place = tag->LocalPosition();
        tag->SetPose(from.position, from.rotation);
        tween::LocalMove(this, tag, place, kTagFlightSeconds).OnEnd([=] { tag->SetLocalPosition(place); });
        tween::LocalRotate(this, tag, kNoRotation, kTagFlightSeconds);
    }
    ++held;
    TempUpdateCoins();
    UpdateCountText();
}

void AmmoHqBuildingMono::OnGetFromPool() { StartRoutine(Produce()); }

void AmmoHqBuildingMono::OnReturnFromPool() { StopAllRoutines(); }

// The level is tested first because it is 0 without a record, which keeps the record from being
// read when there is none.
bool AmmoHqBuildingMono::CanProduce() const {
    return Level() != 0 && ammoBuildingVo->buildingCurrency > 0 &&
           ammoBuildingVo->buildingAmmoCount < ClampedAt(maxWeaponCapacity, Level());
}

// One tag takes the level's weaponGenerateTime. At 4 seconds, the grab takes 1 and the ejection 3,
// of which the slide takes 2.25 and the landing 0.75.
Routine AmmoHqBuildingMono::Produce() {
    while (IsEnabled()) {
        if (CanProduce()) {
            const float grabSeconds = kShortShare * ClampedAt(weaponGenerateTime, Level());
            PlayGrabAnimation(grabSeconds);
            co_await Seconds{grabSeconds};

            const float ejectSeconds = kLongShare * ClampedAt(weaponGenerateTime, Level());
            PlayAmmoAnimation(kLongShare * ejectSeconds, kShortShare * ejectSeconds);
            co_await Seconds{ejectSeconds};

            // The tag is paid for at the end of the cycle. The record can change during the waits,
            // so the count is kept from going below 0.
            ammoBuildingVo->buildingCurrency = std::max(ammoBuildingVo->buildingCurrency - 1, 0);
            ammoBuildingVo->buildingAmmoCount += kAmmoPerTag;
            UpdateAmmoVisuals();
            TempUpdateCoins();
        }
        // Without this wait the loop would never give way while there is nothing to produce.
        co_await NextFrame{};
    }
}

// Flies the top tag to the anvil, presses it and lifts the press again. If seconds is 1, the
// flight takes 0.75, the stroke down ends at 1 and the stroke up at 1.25, when the ejection has
// already begun. At least one tag must be held, which CanProduce has checked.
void AmmoHqBuildingMono::PlayGrabAnimation(float seconds) {
    // The topmost tag that shows: a damaged save may claim more than the press can show.
    const int shown = std::min(ammoBuildingVo->buildingCurrency, static_cast<int>(tagVisuals.size()));
    SceneObject* tag = tagVisuals.at(shown - 1);
    for (const SceneObject* moving : {pressStick.Get(), press.Get(), tag}) tween::Kill(moving);
    const Vec3 place = tag->LocalPosition();
    const float restScale = pressStick->LocalScale().y;
    const float restHeight = press->LocalPosition().y;

    const float flight = kLongShare * seconds;
    tween::Move(this, tag, animationStartRefPoint->Position(), flight);
    tween::Rotate(this, tag, animationStartRefPoint->Rotation(), flight);

    const float stroke = kShortShare * seconds;
    tween::ScaleY(this, pressStick, kPressedCylinderScale, stroke).Eased(Ease::InQuad).After(flight);
    // The pressed tag goes back to its place in the pile and hides itself, because the record
    // counts it until the cycle ends.
    tween::LocalMoveY(this, press, kPressedHeadHeight, stroke).Eased(Ease::InQuad).After(flight).OnEnd([=] {
        tag->SetLocalPosition(place);
        tag->SetLocalRotation(kNoRotation);
        tag->SetActive(false);
    });
    tween::ScaleY(this, pressStick, restScale, stroke).After(seconds);
    tween::LocalMoveY(this, press, restHeight, stroke).After(seconds);
}

void AmmoHqBuildingMono::PlayAmmoAnimation(float slideSeconds, float landSeconds) {
    // The count is also the index of the first hidden piece: with 2 ready, piece 2 makes the trip.
    // The second piece of the pair appears when UpdateAmmoVisuals runs after the count has risen.
    SceneObject* ammo = ammoVisuals.at(ammoBuildingVo->buildingAmmoCount)->Object();
    ammo->SetActive(true);
    tween::Kill(ammo);
    const Vec3 place = ammo->LocalPosition();
    ammo->SetPosition(animationStartRefPoint->Position());

    // This move is relative to the anvil, while the next one goes to the piece's own place and so
    // has to wait until the slide is over.
    tween::LocalMove(this, ammo, kChute, slideSeconds).Relative().Eased(Ease::Linear);
    tween::LocalMove(this, ammo, place, landSeconds).Eased(Ease::Linear).After(slideSeconds).OnEnd([=] {
        ammo->SetLocalPosition(place);
    });
}

void AmmoHqBuildingMono::ShowUpgradeHint() {
    constexpr float kGrowth = 0.75f;
    constexpr float kPulseSeconds = 0.5f;
    constexpr int kPulseLoops = 6;

    // The pad or its unlocked part may be hidden, so inactive objects are searched too. A level
    // without a pad or a price gives no hint.
    const auto* holder =
        ClampedAt(levelVisualRoots, Level())->GetInChildren<HqBuildingUpgradeHolder>(Inactive::Include);
    const Text* price = holder ? holder->unlockedRoot->GetInChildren<Text>(Inactive::Include) : nullptr;
    if (!price) return;

    SceneObject* label = price->Object();
    tween::Kill(label);
    const Vec3 scale = label->LocalScale();
    // The growth is added, not multiplied: a label of scale 1 swells to 1.75. The end restores the
    // exact scale that was read before the pulse.
    tween::Scale(this, label, scale + Vec3(kGrowth), kPulseSeconds).Loops(kPulseLoops, Loop::Yoyo).OnEnd([=] {
        label->SetLocalScale(scale);
    });
}

void AmmoHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    // The tag visuals and the two press parts are not listed, because the code above fills them
    // in.
    fields("ammoVisuals", ammoVisuals)("ammoMaterials", ammoMaterials)("variablesRoot", variablesRoot);
    fields("countText", countText)("pfCoinTagRef", pfCoinTagRef);
    fields("stackPointA", stackPointA)("stackPointB", stackPointB)("animationStartRefPoint", animationStartRefPoint);
    fields("weaponGenerateTime", weaponGenerateTime)("maxTagCapacity", maxTagCapacity);
    fields("maxWeaponCapacity", maxWeaponCapacity);
}

}  // namespace fb
