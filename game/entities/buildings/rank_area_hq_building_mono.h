#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class Image;
class Text;

/// The rank area: the player's badge, and one of three hints on what to do next.
class RankAreaHqBuildingMono : public PlainHqBuildingMono {
public:
    enum Status { kNoHint = -1, kUpgradeHint, kKillAllHint, kGotoFlagHint };

    Handle<Image> ranks;
    Handle<Text> rankName;
    Handle<SceneObject> upgradeRoot;
    Handle<SceneObject> killAllRoot;
    Handle<SceneObject> gotoFlagRoot;
    Status currentStatus = kNoHint;

    void EnableUpgradeRoot() { ShowHint(kUpgradeHint); }
    void EnableKillAllRoot() { ShowHint(kKillAllHint); }
    void EnableGotoFlagRoot() { ShowHint(kGotoFlagHint); }
    /// The name is shown in upper case.
    void UpdateRankTexture(const Sprite& sprite, std::string name);

    void ListFields(Fields& fields) override;

private:
    void ShowHint(Status status);
};

}  // namespace fb
