#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/enums/unit_enums.h"
#include "tools/playtest/bot/route.h"
#include "tools/playtest/game_session.h"

namespace fb {

class BuildingVo;
class SceneObject;
class UnitVo;

/// The tutorial's arrow as a player sees it.
struct Pointer {
    /// The ground under its tip.
    Vec3 tip;
    /// What it points at.
    const SceneObject* target;
};

/// What the bot reads off the running game.
class Survey {
public:
    explicit Survey(const GameSession& game) : _game(game) {}

    int LevelIndex() const;
    int Rank() const;
    int RequiredRank() const;
    bool IsInCombat() const;
    /// He is there, alive, and obeys the stick.
    bool HasControl() const;
    MountType Mount() const;
    /// How far from what is solid his way must keep its centre: his mount is wider than he is.
    float Clearance() const;
    bool IsPurseFull() const;

    /// Where the living combat units stand. The player is not of the army.
    std::vector<Vec3> Enemies() const;
    std::vector<Vec3> Army() const;
    int Stacked(BuildingType stack) const;
    int StackSize(BuildingType stack) const;
    /// The object of the flag's area, or null.
    SceneObject* FlagArea() const;
    /// The tags that can be picked up, and that the pile has room for.
    std::vector<Vec3> GroundTags() const;
    std::vector<std::shared_ptr<BuildingVo>> Props(BuildingType type) const;

    /// Where a building's active area of that type lies.
    std::optional<Vec3> Area(const BuildingVo& building, InteractableType type) const;
    std::optional<Vec3> Area(BuildingType building, InteractableType type) const;
    /// The middle of what is drawn for an area: its plate or ring, or else what is drawn beside it. Null without
    /// anything drawn.
    std::optional<Vec3> Mark(const SceneObject& area) const;
    /// Where his feet stand when, seen through the play camera, the middle of his body covers that point.
    Vec3 WhereHisBodyCovers(Vec3 point) const;
    /// While the tutorial's arrow shows.
    std::optional<Pointer> Arrow() const;

    /// What is left to pay of a building's next level.
    int Owed(const HqBuildingVo& building, CurrencyType type) const;

    /// Where the enemy's guns reach, and the mines.
    std::vector<Hazard> Dangers() const;
    /// The areas that start something as soon as he steps in.
    std::vector<Hazard> Tripwires() const;

private:
    const std::vector<std::shared_ptr<UnitVo>>& Units() const;
    std::vector<Vec3> Fighters(bool areEnemies) const;

    const GameSession& _game;
};

/// The point nearest to `from`, if there is any.
std::optional<Vec3> Nearest(const std::vector<Vec3>& points, Vec3 from);
bool IsInside(Vec3 point, const std::vector<Hazard>& hazards);

}  // namespace fb
