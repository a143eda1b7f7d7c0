/*
 * Sets up one asset in a small scene of its own and photographs it. The constructor loads the
 * subject, strips its behaviour, hangs it under the turntable or a canvas and lets clips and
 * effects run for the staged time. After that Shoot can be called repeatedly with other sizes,
 * turns and labels. Measure supplies the box by which a model is lifted, told apart from larger
 * scenes and framed by Aim. Window and main camera are shared with the engine, so stages are used
 * one after another.
 */
#include "tools/playtest/view_stage.h"

#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_graphics.h"

namespace fb {
namespace {

constexpr std::string_view kModelFolder = "Models/";
constexpr float kPitch = 50;
constexpr float kLargestObject = 32;

// The code below finds Turntable, Screen and Caption/Label by these names. The caption has its own
// canvas with a high sorting order, to stay above the subject's.
constexpr std::string_view kStage = R"({
    "components": {"Environment": {"groundColor": "grass"}},
    "children": {
        "Turntable": {},
        "Screen": {"components": {"Canvas": {}}},
        "Caption": {"components": {"Canvas": {"sortingOrder": 100000}}, "children": {"Label": {"text": ""}}}
    }
})";

// A model is no template, so one is built around it: Models/Soldier becomes a node whose model is
// "Soldier".
SceneObject* LoadSubject(const std::string& asset) {
    if (!asset.starts_with(kModelFolder)) return Templates::Load(asset);
    Data node = Data::Map();
    node["model"] = asset.substr(kModelFolder.size());
    return Templates::Build(asset, node);
}

/// Leaves what shows. The subject has never been active, so the rest goes without a hook.
void RemoveBehaviour(const SceneObject& subject) {
    // Whatever is not among the engine's own types goes. Virtual cameras go as well, so that the
    // shot set by Aim stands.
    const ComponentTypes engineTypes = WithEngineTypes({});
    for (Component* component : subject.GetAllInChildren<Component>(Inactive::Include)) {
        if (!engineTypes.Find(TypeName(typeid(*component))) || dynamic_cast<VirtualCamera*>(component))
            component->Destroy();
    }
}

/// The box around all that shows of `subject`, in the space that `fromWorld` leads to.
Bounds Measure(const SceneObject& subject, const Mat4& fromWorld) {
    Bounds bounds;
    for (const Renderer* renderer : subject.GetAllInChildren<Renderer>()) {
        const Mat4 matrix = fromWorld * renderer->Object()->WorldMatrix();
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->mesh) {
            bounds.Include(renderer->LocalBounds().Transformed(matrix));
            continue;
        }
        // Vertices are measured one by one because a turned box is larger than what it holds: for
        // a ball 2 units wide, its box turned by 50 degrees would measure about 2.8 high.
        for (const Vertex& vertex : meshRenderer->mesh->Visible().GetGeometry().vertices) {
            bounds.Include(Vec3(matrix * Vec4(vertex.position, 1)));
        }
    }
    for (WorldGraphic* graphic : subject.GetAllInChildren<WorldGraphic>()) {
        bounds.Include(Bounds::Around(fromWorld * Vec4(graphic->AsGraphic().Object()->Position(), 1), Vec3(1.5f)));
    }
    // A subject with nothing to measure gets a box at the origin, so that callers never work with
    // an empty one.
    return bounds.IsEmpty() ? Bounds::Around(kZero, kOne) : bounds;
}

}  // namespace

ViewStage::ViewStage(Engine& engine, const std::string& asset, const Staging& staging)
    : _engine(engine), _staging(staging) {
    const SceneObject* original = LoadSubject(asset);
    for (Graphic* graphic : original->GetAllInChildren<Graphic>(Inactive::Include)) {
        _isOnCanvas |= !dynamic_cast<WorldGraphic*>(graphic);
    }
    // A mesh with some flat graphics on it still belongs in the world, unless its root has a
    // RectTransform, which settles it.
    _isOnCanvas &= !original->GetInChildren<Renderer>(Inactive::Include);
    _isOnCanvas |= original->Get<RectTransform>() != nullptr;

    _root = Templates::Build("Stage", Data::Parse(kStage, "the stage"))->Instantiate();
    _turntable = _root->Find("Turntable");
    // A piece of a screen needs a canvas to be laid out on; a whole screen brings its own.
    const bool needsCanvas = _isOnCanvas && !original->GetInChildren<Canvas>(Inactive::Include);
    SceneObject* subject = original->InstantiateInactive(needsCanvas ? _root->Find("Screen") : _turntable.Get());
    RemoveBehaviour(*subject);
    // The removed components have to be gone before the subject is activated, hence a frame
    // between the two.
    _engine.RunFrame();
    subject->SetActive(true);

    // A model that hangs from its origin, such as a weapon, is lifted out of the lawn.
    if (asset.starts_with(kModelFolder) && IsObject()) {
        // A lowest point of -1.2 lifts the model by 1.2; one at 0.3 gives a negative lift, which
        // is cut to 0, so nothing is lowered.
        subject->SetLocalPosition(kUp * std::max(-Measure(*subject, Mat4(1)).min.y, 0.f));
    }
    Animate();
}

ViewStage::~ViewStage() {
    _root->Destroy();
    _engine.RunFrame();
}

void ViewStage::Animate() {
    if (!_staging.clip.empty()) {
        ClipPlayer* player = _turntable->GetInChildren<ClipPlayer>();
        (player ? player : _turntable->Add<ClipPlayer>())->Play(AnimationClip::Load("Clips/" + _staging.clip));
    }
    // Effects are started by hand only when the subject has no mesh, as an effect on its own does.
    if (!_turntable->GetInChildren<MeshRenderer>()) {
        for (ParticleSystem* effect : _turntable->GetAllInChildren<ParticleSystem>()) effect->Play();
    }
    Aim(1);  // Clips only play in view.
    for (float elapsed = 0; elapsed < _staging.seconds; elapsed += Time::kStep) _engine.RunFrame();
}

// Height doesn't count, only the extent on the ground. The box is measured anew on each call, at
// the turntable's present turn.
bool ViewStage::IsObject() const {
    const Vec3 size = Measure(*_turntable, Mat4(1)).Size();
    return !_isOnCanvas && !_staging.focus && std::max(size.x, size.z) <= kLargestObject;
}

int ViewStage::TriangleCount() const {
    int triangles = 0;
    for (const MeshRenderer* renderer : _turntable->GetAllInChildren<MeshRenderer>()) {
        if (renderer->mesh) triangles += renderer->mesh->Visible().GetGeometry().TriangleCount();
    }
    return triangles;
}

void ViewStage::Aim(float aspect) const {
    constexpr float kMargin = 1.25f;
    CameraShot& shot = Camera::Main()->shot;
    shot.rotation = Euler(kPitch, 0, 0);
    if (_staging.focus) {
        shot.position = {_staging.focus->x, 0, _staging.focus->y};
        shot.lens.orthographicSize = _staging.orthographicSize;
    } else {
        // The box is taken in the camera's space, where x and y are the picture's axes; its centre
        // is then rotated back into the world.
        const Bounds seen = Measure(*_turntable, glm::mat4_cast(Inverse(shot.rotation)));
        shot.position = shot.rotation * seen.Center();
        // The size is half the view's height. A box 8 wide and 4 high at aspect 0.5 needs a height
        // of 16, so the size is 10 and the view 10 wide. The 0.1 keeps the view from shrinking to
        // nothing.
        shot.lens.orthographicSize = kMargin * std::max({seen.Size().y, seen.Size().x / aspect, 0.1f}) / 2;
    }
    shot.lens.orthographic = true;
    shot.lens.farClipPlane = 50 + 2 * shot.lens.orthographicSize;
    // The camera stands in the middle of the subject, so the near plane lies behind it, or the
    // front half would be cut away.
    shot.lens.nearClipPlane = -shot.lens.farClipPlane;
}

Screenshot ViewStage::Shoot(glm::ivec2 size, float turn, const std::string& label) {
    constexpr float kLabelPixels = 15;
    constexpr float kCanvasHeight = 1920;
    Window::Get().Resize(size);
    if (!_isOnCanvas) _turntable->SetLocalRotation(Euler(0, turn, 0));

    Text* caption = _root->Find("Caption/Label")->Require<Text>();
    caption->text = label;
    // The canvas is 1920 units high at any window size, so the label is scaled to stay 15 pixels:
    // 50 units in a picture 576 high. It then sits 50 above the bottom edge, at 50 - 960 = -910.
    caption->size = kLabelPixels * kCanvasHeight / size.y;
    caption->Object()->SetLocalPosition({0, caption->size - kCanvasHeight / 2, 0});

    _engine.RunFrame(0);  // For the canvases to follow the new size.
    // Comes after the turn, since the framing depends on how the subject stands now.
    Aim(static_cast<float>(size.x) / size.y);
    return RenderSystem::Capture();
}

}  // namespace fb
