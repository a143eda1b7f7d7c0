#include "engine/engine.h"

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/physics/layers.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/time/tween_scheduler.h"

namespace fb {

/// Built from the top down and destroyed from the bottom up.
struct Engine::Systems {
    const EngineOptions options;

    Application application{options.dataFolder, options.isDebug};
    Assets assets{options.assetsFolder};
    Random random{options.seed};
    Time time{};
    RoutineScheduler routines{};
    TweenScheduler tweens{};
    Layers layers{};

    World world{WithEngineTypes(options.componentTypes)};
    Templates templates{};
    Scenes scenes{};

    explicit Systems(EngineOptions given) : options(std::move(given)) {}
};

Engine::Engine(EngineOptions options) : _systems(std::make_unique<Systems>(std::move(options))) {}

// Destroy hooks may use any system, so the objects go while all of those still exist.
Engine::~Engine() {
    _systems->world.Clear();
    _systems->routines.DropAll();
    _systems->tweens.DropAll();
}

void Engine::RunFrame(float realSeconds) {
    Systems& systems = *_systems;
    systems.time.BeginFrame(realSeconds);
    systems.scenes.FinishPending();

    while (systems.time.NextStep()) {
        systems.world.RunPhysicsStep();
        systems.tweens.Run();

        systems.routines.Run(RoutinePhase::PhysicsStep);
    }

    systems.world.RunUpdate();
    systems.routines.Run(RoutinePhase::Update);
    systems.tweens.Run();

    systems.world.RunLateUpdate();
    systems.routines.Run(RoutinePhase::EndOfFrame);
    systems.world.DestroyDoomed();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    _systems->world.AnnouncePause(isPaused);
}

void Engine::Quit() { _systems->world.AnnounceQuit(); }

}  // namespace fb
