/*
 * Bakes a model when it is first asked for and keeps the result in two caches: one merged mesh for
 * a whole model, and one entry with a template node and a mesh for each part that has shapes. A
 * name without a colon goes to the first cache, a name with one to the second, from which the part
 * is picked. The "model" key of templates uses the second cache too, and the nodes it yields hold
 * mesh names that lead back into it.
 */
#include "engine/render/models.h"

#include <fmt/core.h>

#include "engine/render/model/model_baker.h"
#include "engine/render/model/primitives.h"
#include "engine/render/render_system.h"
#include "engine/scene/templates.h"

namespace fb {
namespace {

MeshRef MakeMesh(const std::string& name, BakedShapes shapes, Geometry distant) {
    // A landscape takes megabytes, and a game that draws nothing only needs its box.
    const Bounds box = shapes.visible.GetBounds();
    if (Surface::IsScenery(box) && !RenderSystem::CanDraw()) {
        shapes = {};
        // One box with the size and centre measured before the shapes were dropped; the shadow
        // shapes stay empty.
        shapes.visible.Append(primitives::Box(box.Size()), Compose(box.Center(), kNoRotation, kOne));
    }
    if (Surface::IsScenery(box)) distant = {};  // Never small as a whole.
    return std::make_shared<Mesh>(name, std::move(shapes.visible), std::move(shapes.shadow), std::move(distant));
}

/// Only a game that draws needs the cheaper shapes.
BakedPart BakeDistant(const DataCursor& name) {
    return RenderSystem::CanDraw() ? BakeModel(name, Detail::Distant) : BakedPart();
}

}  // namespace

Models::Models() {
    Templates::AddExpander("model", [this](const DataCursor& name) { return Load(name).node; });
}

MeshRef Models::LoadMesh(std::string_view name) { return LoadMesh(DataCursor(Data(std::string(name)))); }

MeshRef Models::LoadMesh(const DataCursor& at) {
    const std::string& name = at.Text();
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) {
        // This returns before the cache is touched, so a check leaves no entry behind. Names with
        // a colon do not come this way and still load.
        if (Get()._isProofreading) {
            ProofreadModel(at);
            return nullptr;
        }
        // This adds a null entry for a new name. If baking throws, the entry stays null and the
        // next request bakes again.
        MeshRef& mesh = Get()._merged[name];
        if (!mesh) {
            const BakedPart root = BakeModel(at);
            mesh = MakeMesh(root.name, root.Merged(), BakeDistant(at).Merged().visible);
        }
        return mesh;
    }

    const std::string part = name.substr(colon + 1);
    const auto& meshes = Get().Load(DataCursor(Data(name.substr(0, colon)), at, "")).meshes;
    auto found = std::ranges::find_if(meshes, [&](const auto& entry) { return entry.first == part; });
    // A full path wins over a bare name: "Hull/Turret" matches a path, while "Turret" falls back
    // to the first part with that name, parents first.
    if (found == meshes.end())
        found = std::ranges::find_if(meshes, [&](const auto& entry) { return entry.second->Name() == part; });
    if (found == meshes.end()) at.Fail(fmt::format("the model has no part \"{}\" with shapes", part));
    return found->second;
}

std::vector<MeshRef> Models::PartMeshes(std::string_view model) {
    std::vector<MeshRef> meshes;
    for (const auto& [path, mesh] : Get().Load(DataCursor(Data(std::string(model)))).meshes) meshes.push_back(mesh);
    return meshes;
}

const Models::Model& Models::Load(const DataCursor& name) {
    if (const auto loaded = _models.find(name.Text()); loaded != _models.end()) return loaded->second;
    Model model;
    model.node = AddPart(model, name.Text(), "", BakeModel(name), BakeDistant(name));
    // The model is stored only once it is complete, so a bake that throws leaves nothing in the
    // cache.
    return _models.emplace(name.Text(), std::move(model)).first->second;
}

Data Models::AddPart(Model& model, const std::string& modelName, const std::string& path, const BakedPart& part,
                     const BakedPart& distant) {
    Data node = Data::Map();
    // The root has an empty path, and its own placement is left out of the node.
    if (!path.empty()) {
        node["position"] = ToData(part.position);
        node["rotation"] = ToData(part.rotation);
        node["scale"] = ToData(part.scale);
    }
    if (!part.shapes.visible.indices.empty()) {
        model.meshes.emplace_back(path, MakeMesh(part.name, part.shapes, distant.shapes.visible));
        // The root's shapes get a name such as "Tank:", whose empty part matches the empty path in
        // `LoadMesh`.
        node["components"]["MeshRenderer"]["mesh"] = fmt::format("{}:{}", modelName, path);
    }
    static const BakedPart kNone;
    for (std::size_t i = 0; i < part.parts.size(); ++i) {
        // The two bakes are paired by index, so both must list their parts in the same order.
        // Headless, the distant one has no parts and each child gets `kNone`.
        const BakedPart& child = part.parts[i];
        node["children"][child.name] = AddPart(model, modelName, path.empty() ? child.name : path + '/' + child.name,
                                               child, i < distant.parts.size() ? distant.parts[i] : kNone);
    }
    return node;
}

void FieldCodec<MeshRef>::Read(const DataCursor& at, MeshRef& mesh) {
    mesh = at.data.IsNull() ? nullptr : Models::LoadMesh(at);
}

}  // namespace fb
