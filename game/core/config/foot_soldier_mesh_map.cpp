/*
 * Finds the body meshes of foot soldiers by team and level. An entry's meshes come from the data,
 * from a named model when the data lists none, or from a scene object through `AutoGenerateFrom`.
 */
#include "game/core/config/foot_soldier_mesh_map.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/models.h"
#include "engine/scene/scene_object.h"

namespace fb {

void MeshMap::AutoGenerateFrom(const SceneObject& source) {
    sourceObjectName = source.Name();
    meshList.clear();
    for (const MeshRenderer* renderer : source.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh) meshList.push_back(renderer->mesh);
}

void MeshMap::ListFields(Fields& fields) {
    fields("unitTeam", unitTeam)("unitLevel", unitLevel)("sourceObjectName", sourceObjectName)("meshList", meshList);
    fields.Check([this] {
        if (meshList.empty() && !sourceObjectName.empty()) meshList = Models::PartMeshes(sourceObjectName);
        return "";
    });
}

const std::vector<MeshRef>* FootSoldierMeshMap::GetMeshList(int team, int level) const {
    // The first match wins, so a later duplicate is never reached. The pointer leads into
    // `meshMaps` and lasts only while that vector is unchanged.
    for (const MeshMap& entry : meshMaps)
        if (entry.unitTeam == team && entry.unitLevel == level) return &entry.meshList;
    return nullptr;
}

void FootSoldierMeshMap::ListFields(Fields& fields) { fields("meshMaps", meshMaps); }

}  // namespace fb
