/*
 * Turns the building's level into statues. The level is spent on the pieces of one statue after
 * another, and the statue where it runs out is shown as a single mesh merged from the pieces built
 * so far. Earlier statues show their whole model, later ones nothing. Setting or updating the
 * record leads to UpdateVisuals, which works only when the level differs from the last one it
 * handled.
 */
#include "game/entities/buildings/statue_building_mono.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace fb {
namespace {

void MergePieces(const StatueBuildingMono::StatueMeshes& statue, int count) {
    // A holder that kept its mesh would show the statue of an earlier record.
    if (count <= 0) return statue.combinedMeshHolder->mesh.reset();

    // Each piece's matrix goes from its own space to the world and then into the holder's space,
    // so the merged mesh appears where the pieces stand.
    const Mat4 toHolder = glm::inverse(statue.combinedMeshHolder->Object()->WorldMatrix());
    std::vector<Mesh::Piece> pieces;
    for (int i = 0; i < count; ++i) {
        const MeshRenderer* piece = statue.piecesInOrder.at(i);
        Log::Info("Setting mesh {}", piece->Object()->Name());
        pieces.push_back({piece->mesh, toHolder * piece->Object()->WorldMatrix()});
    }
    statue.combinedMeshHolder->mesh = Mesh::Combine(pieces);
}

}  // namespace

void StatueBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    // The new record may have the same level as the old one. Forgetting the level makes
    // UpdateVisuals rebuild all the same.
    _lastLevelIndex = kNoLevel;
    UpdateVisuals();
}

void StatueBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    UpdateVisuals();
}

std::optional<StatueBuildingMono::Progress> StatueBuildingMono::CalcStatueMeshIndex() const {
    int remaining = Level();
    for (int i = 0; i < std::ssize(statueMeshesArray); ++i) {
        const int pieces = static_cast<int>(statueMeshesArray[i].piecesInOrder.size());
        // With statues of 5 and 4 pieces, level 7 leaves 2 after the first, so statue 1 has 2
        // pieces. Level 5 still gives statue 0 with all 5 merged; its whole model appears at level
        // 6.
        if (remaining <= pieces) {
            Log::Info("Mesh Index {}", remaining);
            return Progress{i, remaining};
        }
        remaining -= pieces;
    }
    return std::nullopt;
}

void StatueBuildingMono::UpdateVisuals() {
    if (std::exchange(_lastLevelIndex, Level()) == Level()) return;
    const std::optional<Progress> progress = CalcStatueMeshIndex();
    if (!progress) return;

    for (int i = 0; i < std::ssize(statueMeshesArray); ++i) {
        const StatueMeshes& statue = statueMeshesArray[i];
        statue.fullRoot->Object()->SetActive(i < progress->statue);
        // The loose pieces stay hidden at every level: they serve only as the source of meshes and
        // poses.
        statue.piecesRoot->SetActive(false);
        statue.combinedMeshHolder->Object()->SetActive(i == progress->statue);
    }
    MergePieces(statueMeshesArray[progress->statue], progress->pieceCount);
}

void StatueBuildingMono::AutoFindAll(const SceneObject* statuesRoot) {
    statueMeshesArray.clear();
    for (const SceneObject* child : statuesRoot->Children()) {
        const SceneObject* statue = child->Child(0);
        // UpdateVisuals turns the pieces' root off, so inactive objects must be searched too. The
        // order found here becomes the building order.
        const auto pieces = statue->Child(1)->GetAllInChildren<MeshRenderer>(Inactive::Include);
        statueMeshesArray.push_back({.fullRoot = statue->Child(2)->Require<MeshRenderer>(),
                                     .combinedMeshHolder = statue->Child(3)->Require<MeshRenderer>(),
                                     .piecesRoot = statue->Child(1),
                                     .piecesInOrder = {pieces.begin(), pieces.end()}});
    }
}

void StatueBuildingMono::StatueMeshes::ListFields(Fields& fields) {
    fields("fullRoot", fullRoot)("combinedMeshHolder", combinedMeshHolder);
    fields("piecesRoot", piecesRoot)("piecesInOrder", piecesInOrder);
}

void StatueBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("statueMeshesArray", statueMeshesArray);
}

}  // namespace fb
