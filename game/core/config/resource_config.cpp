/*
 * Names the fields of the resource lists for the reader. The rank lists are marked as required,
 * and a pool entry is completed and checked as it is read.
 */
#include "game/core/config/resource_config.h"

#include "game/core/records/required_fields.h"

namespace fb {

void CD_Ranks::ListFields(Fields& fields) {
    ListRequired(fields, "rankTextures", rankTextures);
    ListRequired(fields, "rankSprites", rankSprites);
}

void CD_Prefabs::ListFields(Fields& fields) { fields("prefabList", prefabList); }

void CD_SceneContextMap::ListFields(Fields& fields) {
    fields("sceneContextMap", sceneContextMap)("initialSceneContext", initialSceneContext);
}

void CD_SoundList::ListFields(Fields& fields) { fields("sounds", sounds); }

void PoolHelperVo::ListFields(Fields& fields) {
    fields("Key", Key)("Count", Count)("Prefab", Prefab).Check([this] {
        // The default path is built from the key, so it can be set only after the fields are read.
        if (!Prefab) Prefab.path = "Pooled/" + PoolName(Key);
        return Key == PoolKey::None ? "a pool needs a key" : "";
    });
}

void RD_PoolHelper::ListFields(Fields& fields) { fields("List", List); }

}  // namespace fb
