/*
 * Ties the field names used in authored data to the members of the marker components. Each name is
 * part of the data's format, so renaming one here means changing the data too.
 */
#include "services/behaviours/authoring_aids.h"

namespace fb {

void NewConfigInit::ListFields(Fields& fields) {
    // Each entry is an `Editions` pair with its own fields, so "soundList" holds a nested "older"
    // and "newer".
    fields("soundList", soundList)("entityData", entityData)("sceneContextMap", sceneContextMap);
    fields("levelConfig", levelConfig)("upgradeConfig", upgradeConfig)("playerHqConfig", playerHqConfig);
    fields("buildingPrices", buildingPrices)("ranks", ranks)("unlockConfig", unlockConfig)("prefabs", prefabs);
    fields("footSoldierMeshMap", footSoldierMeshMap);
}

void TestConfig::ListFields(Fields& fields) { fields("cd_EntityData_new", cd_EntityData_new); }
void SectionHolder::ListFields(Fields& fields) { fields("sectionId", sectionId); }
void SectionStart::ListFields(Fields& fields) { fields("sectionIndex", sectionIndex); }

void DropPoint::ListFields(Fields& fields) {
    fields("radius", radius)("greyTagCount", greyTagCount)("showGizmo", showGizmo);
}

}  // namespace fb
