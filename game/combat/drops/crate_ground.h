#pragma once

#include <span>

#include "engine/core/bounds.h"

// Where a crate may come down. A player whom a crate's area reaches is in another area than the place that he stands
// in, and the charge button goes; a crate's body pushes him off his place. While the magnet runs, the area that hands
// out a crate's tags is many times its size: that counts for the places that answer only while theirs is the area that
// he entered last.

namespace fb {

class IInteractable;
enum class InteractableType;
class SceneObject;

/// Whether a player stands in the area to be answered. The nuke's area is not a place but the reach of its lid.
bool IsPlace(const IInteractable& area);
/// Whether a place answers only while it is the area that he entered last, as the charge field does.
bool AnswersOnlyTheLastEntered(InteractableType type);
/// The ground of a place, in world space: its trigger, and what is drawn of it where that reaches further. A pad's
/// plate and a ring lie under their area; the charge field, the heal mat and the dispenser's tray are their
/// building's own mesh.
Bounds PlaceGround(const IInteractable& area);
/// The ground that a crate covers, or that a player touches who touches it, from its root: its body and its areas,
/// with the one that hands out its tags as wide as the magnet makes it, or as it is without the magnet.
Bounds CrateReach(const SceneObject& crate, bool isMagnetRunning);
/// Where the root of a crate of that reach may not come down, lest it touch a player `playerWidth` wide who stands on
/// that ground.
Bounds ShunnedByCrate(const Bounds& ground, const Bounds& reach, float playerWidth);
/// The first point at `from` or ahead of it along +z that lies off every one of those, seen from above.
Vec3 FirstClearAhead(Vec3 from, std::span<const Bounds> shunned);

}  // namespace fb
