#pragma once

#include <memory>

#include "engine/core/event.h"

namespace fb {

class SceneObject;
class UnitVo;

/// The game's way to the edition's panels: the hub `QelUIManager`, the `StartPanel` and the plane shop.
struct EditionPanels {
    /// Raised 1 s after every captured flag.
    static inline Event<> levelStart;

    static void ShowStartPanel();
    /// The offer decides for itself whether it may open.
    static void OpenCoinRewardPanel(bool isYellow);
    /// The player left the upgrade area that he was paying into.
    static void OnInteractableExit();
    /// The panel later revives the player, or dispatches `OnPlayerDied`.
    static void ShowRevivePanel(std::shared_ptr<UnitVo> player);
};

/// What the game reads of `PlaneUpgradeManager`, which derives from this.
struct PlaneUpgrades {
    /// The bought bonus to a bomb's damage.
    static int GetDamageFloat();
};

/// The magnet pickup's component, `MagnetBuildingMono`.
class IMagnetPickup {
public:
    /// Offers the magnet's ad. The pickup goes when the reward is earned.
    virtual void Remove() = 0;
    virtual SceneObject* Effect() const = 0;

protected:
    ~IMagnetPickup() = default;
};

}  // namespace fb
