#pragma once

#include <optional>

#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class MeshRenderer;

/// The statues. Each level adds one piece, and a statue is finished before the next is begun.
class StatueBuildingMono : public PlainHqBuildingMono {
public:
    /// One statue: whole, in pieces, and as far as it is built.
    struct StatueMeshes {
        void ListFields(Fields& fields);

        Handle<MeshRenderer> fullRoot;
        Handle<MeshRenderer> combinedMeshHolder;
        Handle<SceneObject> piecesRoot;
        std::vector<Handle<MeshRenderer>> piecesInOrder;
    };
    struct Progress {
        int statue;
        int pieceCount;
    };

    std::vector<StatueMeshes> statueMeshesArray;

    /// Does nothing at the level that was shown last.
    void UpdateVisuals();
    /// The statue being built, or nothing for a level beyond the last piece.
    std::optional<Progress> CalcStatueMeshIndex() const;
    /// Takes one statue from each child of `statuesRoot`. That child's first child has the pieces' root as its child 1,
    /// the whole statue as child 2 and the holder of the merged mesh as child 3.
    void AutoFindAll(const SceneObject* statuesRoot);

    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    static constexpr int kNoLevel = -1;

    int _lastLevelIndex = kNoLevel;
};

}  // namespace fb
