/*
 * Builds all systems as members of one struct and drives them through a fixed order each frame. A
 * frame takes in window size, scene changes and input, runs the physics steps that are due, then
 * updates, and finally lays out, cleans up, saves and draws. Pausing and quitting tell the
 * components first and then write the stores, because there may be no later frame to do it.
 */
#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/render/models.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/time/tween_scheduler.h"
#include "engine/ui/draw/ui_pass.h"
#include "engine/ui/ui.h"

namespace fb {

/// Built from the top down and destroyed from the bottom up.
struct Engine::Systems {
    // Stays first, since the members below are initialised from it.
    const EngineOptions options;

    Application application{options.dataFolder, options.settingsFile, options.isDebug};
    Assets assets{options.assetsFolder};
    Random random{options.seed};
    Time time{};
    RoutineScheduler routines{};
    TweenScheduler tweens{};
    Layers layers{};
    PhysicsWorld physics{};
    SaveStore saveStore{options.dataFolder};
    Preferences preferences{options.dataFolder};
    AnimationSystem animation{};
    Camera camera{};
    CameraRig cameraRig{};
    AudioSystem audio{};

    // Must precede `render`, which is built with a reference to it.
    std::unique_ptr<Window> window = Window::Open(options.window);
    RenderSystem render{*window};

    World world{WithEngineTypes(options.componentTypes)};
    Templates templates{};
    Models models{};
    Scenes scenes{};
    Input input{};
    Ui ui{};
    // Stays empty when the window can't draw.
    std::optional<UiPass> uiPass;

    explicit Systems(EngineOptions given) : options(std::move(given)) {
        if (window->CanDraw()) uiPass.emplace();
        if (window->IsVisible()) AudioSystem::SetDevice(AudioDevice::Open());
        // Gives input and camera a screen size before the first frame.
        FollowWindowSize();
    }

    // The camera takes its size from `Input`, so the input must hear of the window's size first.
    void FollowWindowSize() {
        input.SetWindowSize(window->Size());
        camera.screenSize = Input::ScreenSize();
    }

    /// For when there may be no further frame.
    void CommitNow() {
        saveStore.file.Commit();
        preferences.file.Commit();
    }
};

Engine::Engine(EngineOptions options) : _systems(std::make_unique<Systems>(std::move(options))) { Haptics::Reset(); }

// Destroy hooks may use any system, so the objects go while all of those still exist.
Engine::~Engine() {
    _systems->world.Clear();
    // Dropped after the world, so that whatever destroy hooks started goes too.
    _systems->routines.DropAll();
    _systems->tweens.DropAll();
}

// The order matters: later calls work on what earlier ones left.
void Engine::RunFrame(float realSeconds) {
    Systems& systems = *_systems;
    systems.time.BeginFrame(realSeconds);
    systems.FollowWindowSize();
    systems.scenes.FinishPending();
    systems.input.BeginFrame();
    systems.ui.DeliverPointer();

    // Runs once for each step that the clock grants, so the number of steps can differ from frame
    // to frame.
    while (systems.time.NextStep()) {
        systems.world.RunPhysicsStep();
        systems.tweens.Run();
        // Comes after the components and tweens, so the step takes in what they moved or asked
        // for.
        systems.physics.Step();
        systems.routines.Run(RoutinePhase::PhysicsStep);
    }

    systems.world.RunUpdate();
    systems.routines.Run(RoutinePhase::Update);
    systems.tweens.Run();

    systems.animation.Update(RenderSystem::CanDraw() && systems.render.drawsEveryFrame);
    systems.cameraRig.Update();

    // Canvases are laid out after the updates and before the late updates, which can thus rely on
    // this frame's layout.
    systems.ui.LayOutCanvases();
    systems.world.RunLateUpdate();
    systems.routines.Run(RoutinePhase::EndOfFrame);
    // Doomed objects go only after the last hooks and routines of the frame have run, and before
    // the stores are committed.
    systems.world.DestroyDoomed();
    systems.audio.Update();
    systems.saveStore.file.CommitAtFrameEnd();
    systems.preferences.file.CommitAtFrameEnd();
    systems.render.EndFrame();
}

void Engine::SetPaused(bool isPaused) {
    // Repeated calls with the same state end here, so components hear of each change once. Losing
    // the focus and being minimised can both ask for a pause.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    _systems->world.AnnouncePause(isPaused);
    _systems->CommitNow();
    AudioSystem::SetPaused(isPaused);
}

void Engine::Quit() {
    // Announced before the commit, so that what components store in answer is still written.
    _systems->world.AnnounceQuit();
    _systems->CommitNow();
}

}  // namespace fb
