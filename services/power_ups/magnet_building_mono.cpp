/*
 * Poses a magnet pickup from the record it is given, shows it once an ad is ready, and turns a
 * rewarded ad into the magnet event and the pickup's removal from the building model.
 */
#include "services/power_ups/magnet_building_mono.h"

#include "engine/scene/scene_object.h"
#include "game/core/models/runtime_building_model.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"

namespace fb {

void MagnetBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseBuildingMono::OnUnitVoSet(vo);
    Object()->SetPose(vo->cachedPosition, vo->cachedRotation);
    Object()->SetLocalScale(vo->cachedScale);
    // Copied on every binding, or a reused object would keep the id and pose of its earlier
    // pickup.
    _magnetBuildingVo->cachedPosition = vo->cachedPosition;
    _magnetBuildingVo->cachedRotation = vo->cachedRotation;
    _magnetBuildingVo->cachedScale = vo->cachedScale;
    _magnetBuildingVo->id = vo->id;

    container->SetActive(false);
    AdBtnRefresh::On(Object())->StartCheckADReady(ZERodUvuvero::magnet, this, [this] { container->SetActive(true); });
}

void MagnetBuildingMono::OnUpdate() {
    constexpr float kDegreesPerFrame = 0.5f;
    // The step is per frame, so a full turn takes 720 frames. Normalizing keeps rounding errors
    // from building up over many multiplications.
    citieTransform->SetLocalRotation(
        glm::normalize(citieTransform->LocalRotation() * AngleAxis(kDegreesPerFrame, kUp)));
}

void MagnetBuildingMono::Remove() {
    // The id is captured when the ad starts, so the check asks for the building that was tapped.
    ZERodUvuvero::showRewarded(ZERodUvuvero::magnet, this, [this, id = _magnetBuildingVo->id](bool isRewarded, bool) {
        // A pooled pickup outlives its level, which may have ended under the ad.
        if (!isRewarded || !DebugOptions::_runtimeBuildingModel->GetBuildingById(id)) return;
        OnMagnetExecute();
        DebugOptions::_runtimeBuildingModel->RemoveBuilding(_magnetBuildingVo);
    });
}

void MagnetBuildingMono::ListFields(Fields& fields) {
    BaseBuildingMono::ListFields(fields);
    fields("citieTransform", citieTransform)("container", container)("effect", effect);
}

}  // namespace fb
