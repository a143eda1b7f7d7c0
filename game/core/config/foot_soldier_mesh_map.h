#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace fb {

class SceneObject;

/// The body parts of the foot soldiers of one team and level.
struct MeshMap {
    /// Takes the name of `source`, and the meshes on it and below it.
    void AutoGenerateFrom(const SceneObject& source);

    void ListFields(Fields& fields);

    int unitTeam = 0;
    int unitLevel = 0;
    /// Data that gives no `meshList` gets the parts of the model of this name.
    std::string sourceObjectName;
    std::vector<MeshRef> meshList;
};

/// How foot soldiers look at each level. Templates share one through "extends".
struct FootSoldierMeshMap {
    /// Null when no entry has that team and level.
    const std::vector<MeshRef>* GetMeshList(int team, int level) const;

    void ListFields(Fields& fields);

    std::vector<MeshMap> meshMaps;
};

}  // namespace fb
