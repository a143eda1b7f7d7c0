#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/context/context.h"
#include "game/core/enums/building_enums.h"
#include "game/core/enums/currency_enums.h"
#include "game/core/enums/game_status.h"

namespace fb {

class HqBuildingVo;
class Joystick;
class PlayerSoldier;
class PointerTarget;
struct RuntimeLevelDataVo;

/// One run of the real game, frame by frame. It can read any state, but acts only as a player can: by the pointer.
class GameSession {
public:
    using Condition = std::function<bool()>;

    /// Boots the game and runs it until its first level stands. The start panel is still up. With an offscreen
    /// window, only screenshots are drawn.
    explicit GameSession(EngineOptions options);
    /// Without `Quit` this is like a killed process.
    ~GameSession();

    // Time

    void RunFrame();
    void Run(float seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const Condition& condition, float seconds);
    /// Until a level stands and its screens are up. Throws when that does not happen.
    void AwaitLevel();
    void Quit() { _engine->Quit(); }
    Engine& GetEngine() { return *_engine; }

    // Reading

    /// A model, by its interface, or a bundle of signals. They outlive every level.
    template <class T>
    T& Get() const {
        return *_gameContext->injectionBinder->GetInstance<T>();
    }
    /// Null between two levels.
    MVCContext* Level() const;
    GameStatus Status() const;
    RuntimeLevelDataVo& Progress() const;
    /// Null between two levels.
    PlayerSoldier* Player() const;
    Vec3 PlayerPosition() const;
    int Carried(CurrencyType type) const;
    /// These throw when the base has no such building.
    std::shared_ptr<HqBuildingVo> Building(std::string_view name) const;
    std::shared_ptr<HqBuildingVo> Building(BuildingType type) const;
    /// The object of an active area of that type on or below `owner`, or null.
    static SceneObject* AreaOf(const SceneObject* owner, InteractableType type);

    // Acting

    /// Holds the stick towards a direction on the ground, from the next frame until `Halt`.
    void Steer(Vec3 direction);
    void Halt();
    /// Walks straight there and stops. False when `seconds` pass first.
    bool WalkTo(Vec3 point, float seconds = 30, float tolerance = 0.25f);
    /// The first control that a finger can reach and whose object's path contains `pathPart`, or null.
    static PointerTarget* FindControl(std::string_view pathPart);
    /// Lets go of the stick, taps, and runs the frame that delivers it. False when the control cannot be reached.
    bool Tap(PointerTarget* control);
    bool Tap(std::string_view pathPart) { return Tap(FindControl(pathPart)); }
    /// Presses the start panel's button, if that is up.
    bool PressStart();

    /// Needs an offscreen window.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    std::unique_ptr<Engine> _engine;
    Handle<MVCContext> _gameContext;
    Handle<Joystick> _heldStick;
    int64_t _pressFrame = 0;
};

}  // namespace fb
