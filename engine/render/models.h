#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/service.h"
#include "engine/render/mesh.h"

namespace fb {

struct BakedPart;

/// The models in assets/Models, each baked when first asked for. It gives template nodes their "model" key.
/// docs/models.md has the format; a missing or malformed model throws `DataError`.
class Models : public Service<Models> {
public:
    Models();

    /// "Tank" is all of that model's parts merged, "Tank:Turret" one part.
    static MeshRef LoadMesh(std::string_view name);
    static MeshRef LoadMesh(const DataCursor& name);
    /// The mesh of each part that has shapes, parents first.
    static std::vector<MeshRef> PartMeshes(std::string_view model);

    /// While one exists, a whole model that is asked for is only checked for errors, and its mesh is null.
    struct Proofreading {
        Proofreading() { Get()._isProofreading = true; }
        ~Proofreading() { Get()._isProofreading = false; }
    };

private:
    struct Model {
        /// The template node that "model" stands for.
        Data node;
        /// By the path of the part, parents first. The root's own shapes have the empty path.
        std::vector<std::pair<std::string, MeshRef>> meshes;
    };

    const Model& Load(const DataCursor& name);
    /// `distant` is the same part baked for where it is drawn small, or empty.
    static Data AddPart(Model& model, const std::string& modelName, const std::string& path, const BakedPart& part,
                        const BakedPart& distant);

    std::map<std::string, Model, std::less<>> _models;
    std::map<std::string, MeshRef, std::less<>> _merged;
    bool _isProofreading = false;
};

}  // namespace fb
