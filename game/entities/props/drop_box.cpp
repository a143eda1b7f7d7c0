/*
 * Plays a crate's fall and opening, and can jump to either end state. OnCreate records where
 * everything rests, and ResetAnimation goes back to that, stopping whatever still runs.
 * DropAnimation starts from such a reset and lets physics swing the crate while a tween times the
 * parachute; the tween's end, or MakeDropped, leads to OnLanded. The opening then turns the sides
 * by their names.
 */
#include "game/entities/props/drop_box.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/config/resource_config.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

// Gives the local Euler angles at which a side lies open; a piece with another name gets none and
// stays as it is.
std::optional<Vec3> OpenAnglesOf(std::string_view side) {
    if (side == "Back" || side == "Top") return Vec3{-90, 0, 0};
    if (side == "Front") return Vec3{90, 0, 0};
    if (side == "Left") return Vec3{0, 0, -90};
    if (side == "Right") return Vec3{0, 0, 90};
    return std::nullopt;
}

}  // namespace

void DropBox::ListFields(Fields& fields) {
    fields("rootBody", rootBody)("childBody", childBody)("createPieces", createPieces);
    fields("explosionParticle", explosionParticle)("redExtra", redExtra)("parachute", parachute);
    fields("interactableRoot", interactableRoot)("audioSource", audioSource)("adObject", adObject);
}

void DropBox::OnCreate() {
    interactableRoot->SetActive(false);
    rootBody->SetKinematic(true);
    // The poses are local, so a reset works wherever the crate has been placed since.
    _awakeRootPos = rootBody->Object()->LocalPosition();
    _awakeChildPos = childBody->Object()->LocalPosition();
    for (const RigidBody* piece : createPieces) _awakeCreatePiecePos.emplace_back(piece->Object(), /*useGlobal=*/false);
}

void DropBox::DropAnimation() {
    constexpr float kHeight = 20;
    constexpr float kSwing = 30;
    constexpr float kSecondsUnfolded = 3;
    constexpr float kSecondsToFold = 1;

    // This also stops the tween of an earlier fall, which would otherwise land this one too soon.
    ResetAnimation();
    PlaceBodies(kUp * kHeight);
    rootBody->SetKinematic(false);
    rootBody->SetAngularVelocity(kForward * kSwing);

    const auto fold = [this](float weight) { parachute->blendWeight = weight; };
    _parachuteCloseTween = tween::Value(this, MeshRenderer::kFullBlend, 0, kSecondsToFold, fold);
    _parachuteCloseTween.After(kSecondsUnfolded).OnComplete([this] {
        Play(SoundType::DROP_BOX_DOWN);
        OnLanded();
    });
}

// The bodies stay where they are, so a crate that is restored as landed has to be reset first.
void DropBox::MakeDropped() {
    _parachuteCloseTween.Kill();
    rootBody->SetKinematic(true);
    OnLanded();
}

void DropBox::OnLanded() {
    parachute->blendWeight = 0;
    parachute->SetEnabled(false);
    hasCompletedDropAnimation = true;
    interactableRoot->SetActive(true);
}

void DropBox::OpenCreateAnim(float duration) {
    hasCompletedOpen = true;
    rootBody->SetKinematic(true);
    SceneObject& crate = *childBody->Object();
    // The crate may have come down tilted. Only its heading is kept, so angles of (12, 40, 5)
    // become (0, 40, 0).
    crate.SetRotation(Euler(0, EulerAngles(crate.Rotation()).y, 0));
    crate.Require<Collider>()->SetEnabled(false);

    explosionParticle->Play();
    redExtra->SetActive(false);
    adObject->SetActive(false);
    Play(SoundType::DROP_BOX_OPEN);
    for (const RigidBody* piece : createPieces) {
        const std::optional<Vec3> angles = OpenAnglesOf(piece->Object()->Name());
        if (!angles) continue;
        // A duration of 0 sets the angles at once, as MakeOpen needs.
        if (duration > 0)
            tween::LocalRotateAngles(this, piece->Object(), *angles, duration).Eased(Ease::OutBounce);
        else
            piece->Object()->SetLocalRotation(Euler(*angles));
    }
}

void DropBox::ResetAnimation() {
    // Otherwise a fall cut short would still fold the parachute and report a landing later.
    _parachuteCloseTween.Kill();
    parachute->blendWeight = MeshRenderer::kFullBlend;
    parachute->SetEnabled(true);
    hasCompletedDropAnimation = hasCompletedOpen = false;
    interactableRoot->SetActive(false);
    rootBody->SetKinematic(true);
    PlaceBodies(_awakeRootPos);
    ResetPieces();
}

void DropBox::ResetPieces() {
    redExtra->SetActive(true);
    childBody->Object()->Require<Collider>()->SetEnabled(true);
    for (size_t i = 0; i < createPieces.size(); ++i) {
        SceneObject* side = createPieces[i]->Object();
        // OnCreate recorded the poses in the order of createPieces, so the list must keep its
        // order and length.
        const TransformVo& rest = _awakeCreatePiecePos.at(i);
        // An opening still in progress would go on turning the side after it is put back.
        tween::Kill(side);
        side->SetLocalPosition(rest.position);
        side->SetLocalRotation(rest.rotation);
        side->SetLocalScale(rest.scale);
        createPieces[i]->SetKinematic(true);
    }
}

void DropBox::PlaceBodies(Vec3 rootPosition) {
    rootBody->Object()->SetLocalPosition(rootPosition);
    rootBody->Object()->SetLocalRotation(kNoRotation);
    childBody->Object()->SetLocalPosition(_awakeChildPos);
    childBody->Object()->SetLocalRotation(kNoRotation);
}

void DropBox::SetAd(bool showAd) {
    shouldShowAd = showAd;
    // The icon also depends on a global switch, which does not change shouldShowAd.
    adObject->SetActive(showAd && ZERodUvuvero::showADIcon);
}

void DropBox::Play(SoundType sound) {
    audioSource->clip = Assets::Shared<CD_SoundList>(CD_SoundList::kPath)->sounds.at(sound);
    audioSource->Play();
}

}  // namespace fb
