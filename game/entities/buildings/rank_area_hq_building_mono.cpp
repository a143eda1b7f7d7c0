/*
 * Shows the rank badge and switches the hints. One status decides all three roots, so showing one
 * hint hides the other two.
 */
#include "game/entities/buildings/rank_area_hq_building_mono.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fb {

void RankAreaHqBuildingMono::ShowHint(Status status) {
    currentStatus = status;
    upgradeRoot->SetActive(status == kUpgradeHint);
    killAllRoot->SetActive(status == kKillAllHint);
    gotoFlagRoot->SetActive(status == kGotoFlagHint);
}

void RankAreaHqBuildingMono::UpdateRankTexture(const Sprite& sprite, std::string name) {
    ranks->sprite = sprite;
    // Only a to z change: 'b' is 98 and becomes 66, 'B'. Bytes of accented UTF-8 letters pass
    // through as they are.
    for (char& letter : name)
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    rankName->text = std::move(name);
}

void RankAreaHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("ranks", ranks)("rankName", rankName);
    fields("upgradeRoot", upgradeRoot)("killAllRoot", killAllRoot)("gotoFlagRoot", gotoFlagRoot);
}

}  // namespace fb
