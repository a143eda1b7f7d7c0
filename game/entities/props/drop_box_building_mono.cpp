/*
 * Joins the crate's record to its animation and to the collider that hands out the tags.
 * OnUnitVoSet restores a crate from its record, while playing the fall or the opening changes what
 * is seen and writes the record as well. The magnet only resizes the collider; opening the crate
 * is what switches it on.
 */
#include "game/entities/props/drop_box_building_mono.h"

#include "game/entities/buildings/economy_links.h"
#include "game/entities/props/drop_box.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/rewards.h"

namespace fb {

void DropBoxBuildingMono::ListFields(Fields& fields) {
    BaseBuildingMono::ListFields(fields);
    fields("dropBoxAnimation", dropBoxAnimation);
    fields("coinBoxCollider", coinBoxCollider)("OriginalBoxColliderSize", OriginalBoxColliderSize);
}

// Life

void DropBoxBuildingMono::OnEnable() {
    // Inactive objects are searched too, so a stacker that is switched off is still found.
    baseBaseCurrencyStacker = Object()->GetInChildren<IBindableStacker>(Inactive::Include);
}

void DropBoxBuildingMono::OnStart() {
    MagnetReward::OnMagnetExecute.Add(this, &DropBoxBuildingMono::StartMagnet);
    MagnetReward::OnMagnetStopExecute.Add(this, &DropBoxBuildingMono::StopMagnet);
}

void DropBoxBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseBuildingMono::OnUnitVoSet(vo);
    _dropBoxBuildingVo = std::dynamic_pointer_cast<DropBoxBuildingVo>(vo);
    if (!_dropBoxBuildingVo) throw std::invalid_argument("A crate needs a DropBoxBuildingVo");

    baseBaseCurrencyStacker->BindCurrencyVo(_dropBoxBuildingVo->currencyVo);
    SetAd(_dropBoxBuildingVo->hasAD);
    // The reset comes first because the next two calls build on a closed crate at rest; an opened
    // crate passes through all three.
    ResetDropBox();
    if (_dropBoxBuildingVo->hasDropped) MakeDropped();
    if (_dropBoxBuildingVo->hasOpened) MakeOpen();

    // It may have missed the magnet's last notice.
    if (MagnetReward::isRewarding)
        StartMagnet();
    else
        StopMagnet();
}

void DropBoxBuildingMono::OnReturnFromPool() {
    // An object can go back without ever having had a record.
    if (!_dropBoxBuildingVo) return;
    _dropBoxBuildingVo->hasDropped = _dropBoxBuildingVo->hasOpened = _dropBoxBuildingVo->hasAD = false;
}

// Falling and opening

bool DropBoxBuildingMono::HasDropBoxAnimationCompleted() const { return dropBoxAnimation->hasCompletedDropAnimation; }

void DropBoxBuildingMono::SetAd(bool showAd) {
    dropBoxAnimation->SetAd(showAd);
    _dropBoxBuildingVo->hasAD = showAd;
}

void DropBoxBuildingMono::PlayDropAnimation() {
    dropBoxAnimation->DropAnimation();
    // Written as the fall starts, so a crate restored from the record in mid-fall comes back
    // landed.
    _dropBoxBuildingVo->hasDropped = true;
}

void DropBoxBuildingMono::PlayOpenAnimation() {
    if (!dropBoxAnimation->shouldShowAd) return Open();
    ZERodUvuvero::showRewarded(ZERodUvuvero::box, this, [this, crate = _dropBoxBuildingVo](bool isRewarded, bool) {
        // By the time the ad ends this object may stand for another crate, which must not open.
        // The captured pointer keeps the old record alive, so a new one cannot share its address.
        if (isRewarded && crate == _dropBoxBuildingVo) Open();
    });
}

void DropBoxBuildingMono::Open() {
    constexpr float kSeconds = 0.5f;
    dropBoxAnimation->OpenCreateAnim(kSeconds);
    _dropBoxBuildingVo->hasOpened = true;
    SetAd(false);
    SetTagsInReach(true);
}

void DropBoxBuildingMono::MakeDropped() { dropBoxAnimation->MakeDropped(); }

void DropBoxBuildingMono::MakeOpen() {
    dropBoxAnimation->MakeOpen();
    SetTagsInReach(true);
}

void DropBoxBuildingMono::ResetDropBox() {
    dropBoxAnimation->ResetAnimation();
    SetTagsInReach(false);
}

// Reach

void DropBoxBuildingMono::SetTagsInReach(bool areInReach) {
    if (coinBoxCollider) coinBoxCollider->SetEnabled(areInReach);
}

void DropBoxBuildingMono::StartMagnet() {
    // Scaled from the original size, so repeated starts do not add up: at power 3, 2.25 by 0.8 by
    // 2.25 becomes 6.75 by 2.4 by 6.75.
    if (coinBoxCollider) coinBoxCollider->SetSize(OriginalBoxColliderSize * static_cast<float>(MagnetReward::power));
}

void DropBoxBuildingMono::StopMagnet() {
    if (coinBoxCollider) coinBoxCollider->SetSize(OriginalBoxColliderSize);
}

}  // namespace fb
