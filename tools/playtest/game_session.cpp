/*
 * Boots the game and steps it frame by frame on behalf of the verbs. Timed waits go through
 * RunUntil, and state is read through the models that the game's context injects. Actions are
 * pointer input, which takes effect only when a later frame runs. Steer, Halt, WalkTo and Tap
 * share one held stick, so a tap or the end of a walk lets go of it first.
 */
#include "tools/playtest/game_session.h"

#include "app/boot.h"
#include "engine/animation/animation_system.h"
#include "engine/camera/camera.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "framework/context/context_root.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/entities/interaction/interactable.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

// The first root of that name in any loaded scene wins. Null means that no loaded scene has one.
MVCContext* ContextOf(std::string_view rootName) {
    for (const Scene& scene : World::Get().LoadedScenes())
        for (const SceneObject* root : scene.roots)
            if (root->Name() == rootName) return root->Require<IMVCRoot>()->context();
    return nullptr;
}

/// Where a thumb would rest.
Vec2 StickPoint() { return Input::ScreenSize() * Vec2{0.5f, 0.4f}; }

}  // namespace

GameSession::GameSession(EngineOptions options) : _engine(BootGame(std::move(options))) {
    // Pictures are made on demand, by SaveScreenshot.
    RenderSystem::Get().drawsEveryFrame = false;
    AnimationSystem::Get().posesEverything = RenderSystem::CanDraw();
    RunFrame();
    // This must come before AwaitLevel, which reads the player and the status through this
    // context.
    _gameContext = ContextOf("GameRoot");
    AwaitLevel();
}

// Defaulted here because the header only declares Joystick. Members go in reverse order, so the
// handles are destroyed before the engine.
GameSession::~GameSession() = default;

void GameSession::RunFrame() { _engine->RunFrame(); }

void GameSession::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Checks before each frame and once more after the last. A span of two frames runs two frames and
// asks up to three times, and a span of zero still asks once.
bool GameSession::RunUntil(const Condition& condition, float seconds) {
    for (long frames = std::lround(seconds / Time::kStep); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void GameSession::AwaitLevel() {
    constexpr int kFramesForScreens = 3;
    if (!RunUntil([this] { return Player() && !HasFlag(Status(), GameStatus::Blocked); }, 2))
        throw std::runtime_error("The level did not start");
    for (int i = 0; i < kFramesForScreens; ++i) RunFrame();
}

// Looked up anew on each call, since a level's context does not last as the game's does.
MVCContext* GameSession::Level() const { return ContextOf("LevelRoot"); }

GameStatus GameSession::Status() const { return Get<IGameModel>().Status().Value(); }

RuntimeLevelDataVo& GameSession::Progress() const { return *Get<IRuntimeLevelDataModel>().runtimeLevelDataVo(); }

PlayerSoldier* GameSession::Player() const {
    // Without a level the model is not asked at all. A player whose record has no object yet also
    // counts as absent.
    const auto player = Level() ? Get<IRuntimeUnitModel>().GetPlayer() : nullptr;
    return player && player->gameObjectRef ? player->gameObjectRef->Get<PlayerSoldier>() : nullptr;
}

Vec3 GameSession::PlayerPosition() const { return Handle(Player())->Object()->Position(); }

int GameSession::Carried(CurrencyType type) const { return Get<IPlayerModel>().PlayerCurrency()->GetCurrency(type); }

std::shared_ptr<HqBuildingVo> GameSession::Building(std::string_view name) const {
    return Required(FindRecord(Get<IRuntimeHqModel>().AllHqBuildings(), &HqBuildingVo::name, name));
}

std::shared_ptr<HqBuildingVo> GameSession::Building(BuildingType type) const {
    return Required(Get<IRuntimeHqModel>().GetBuildingByType(type));
}

SceneObject* GameSession::AreaOf(const SceneObject* owner, InteractableType type) {
    if (!owner || !owner->IsActiveInHierarchy()) return nullptr;
    // The interface does not lead to the object, so the area is cast across to its component. The
    // cast throws if an area is not a component.
    for (IInteractable* area : owner->GetAllInChildren<IInteractable>())
        if (area->GetInteractableType() == type) return dynamic_cast<Component&>(*area).Object();
    return nullptr;
}

void GameSession::Steer(Vec3 direction) {
    direction = Normalized(WithY(direction, 0));
    if (direction == kZero) return Halt();

    // The game lets go of the stick by itself at times; then it takes a new press.
    if (_heldStick && Time::Frame() > _pressFrame && _heldStick->Direction() == Vec2(0)) Halt();
    // The pointer goes down once, and later calls only move it.
    if (!_heldStick) {
        Input::CancelAll();
        _heldStick = dynamic_cast<Joystick*>(Ui::TargetAt(StickPoint()));
        // Something else may cover the stick or it may not be up. Nothing is pressed then, and the
        // next call tries again, which WalkTo makes before each frame.
        if (!_heldStick) return;
        // The check above needs this frame number: until a frame has delivered the press, the
        // stick still reads zero and would be let go at once.
        _pressFrame = Time::Frame();
        Input::PressPointer(StickPoint());
    }
    const Vec3 ahead = WithY(Camera::Main()->Forward(), 0);
    // Expresses the direction in the camera's right and flattened forward. A camera tilted 60
    // degrees down has a flattened forward of length 0.5, so a ground diagonal (0.71, 0.71)
    // becomes (0.71, 1.41). The longer second part makes up for the shortened forward. Normalizing
    // then puts the thumb on the stick's rim.
    const Vec2 axis{Dot(direction, Camera::Main()->Right()), Dot(direction, ahead) / SqrLength(ahead)};
    Input::MovePointer(StickPoint() + Normalized(axis) * _heldStick->radius);
}

void GameSession::Halt() {
    // Clearing the handle first makes a second call do nothing, so a release follows only a press
    // made by Steer.
    if (std::exchange(_heldStick, nullptr)) Input::ReleasePointer();
}

bool GameSession::WalkTo(Vec3 point, float seconds, float tolerance) {
    // The condition also does the steering, so the course is corrected before each frame. Height
    // is ignored, and while there is no player it just waits.
    const bool hasArrived = RunUntil(
        [&] {
            if (!Player()) return false;
            const Vec3 way = WithY(point - PlayerPosition(), 0);
            Steer(way);
            return Length(way) <= tolerance;
        },
        seconds);
    Halt();
    // Delivers the release, after a timeout as well as after an arrival.
    RunFrame();
    return hasArrived;
}

PointerTarget* GameSession::FindControl(std::string_view pathPart) {
    for (PointerTarget* control : Ui::ReachableTargets())
        if (control->Object()->Path().find(pathPart) != std::string::npos) return control;
    return nullptr;
}

bool GameSession::Tap(PointerTarget* control) {
    const std::optional<Vec2> point = control ? Ui::PointToPress(*control) : std::nullopt;
    // Leaves before Halt, so a tap that fails does not interrupt the walking.
    if (!point) return false;
    Halt();
    Input::Tap(*point);
    RunFrame();
    return true;
}

// The slash keeps out longer names that merely end the same way, such as "QuickStartButton".
bool GameSession::PressStart() { return Tap("/StartButton"); }

void GameSession::SaveScreenshot(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    RenderSystem::Capture().SavePng(file);
}

}  // namespace fb
