#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"

// A template is a tree of nodes, and every key of a node is optional:
//
//     {
//         "extends": "Templates/Vehicle",
//         "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2, "active": false, "layer": "Enemy",
//         "components": {
//             "Turret": {"range": 12, "muzzle": "Barrel/Muzzle"},
//             "BoxCollider#roof": {},   // a second one of a type carries a label
//             "Horn": null              // takes away what the parent has; works for children too
//         },
//         "children": {
//             "Flag": {"extends": "Templates/Flag"},
//             "Barrel/Muzzle": {"position": [0, 0, 2]}   // short for a child's child
//         }
//     }
//
// A reference is the path of an object: "." is the component's own, ".." its parent. A path that starts with a name
// means the nearest object of that name below the component's own, or else below the nearest ancestor that has one.
// A reference to a component takes the first of the field's type on that object.
//
// A scene is the asset "Scenes/<name>": a node whose children are the scene's roots.

namespace fb {

/// A template load that finishes on a later frame. A routine can await it.
class TemplateLoad {
public:
    explicit TemplateLoad(std::string path);

    bool IsDone() const;
    /// Null when there is no such template.
    SceneObject* Result() const;

private:
    std::string _path;
    int64_t _startFrame;
};

/// Builds object trees from data. A template is never active and gets no hook: search it, or `Instantiate` it.
class Templates : public Service<Templates> {
public:
    /// Turns the value of a node's key into a node, over which the rest of the node is then laid.
    using Expander = std::function<Data(const DataCursor& value)>;

    /// Built once and kept. Bad data throws `DataError`.
    static SceneObject* Load(std::string_view path);
    static TemplateLoad LoadAsync(std::string path) { return TemplateLoad(std::move(path)); }
    /// A new template from data that is not an asset.
    static SceneObject* Build(std::string name, const Data& node);

    /// Gives nodes a further key, such as "model".
    static void AddExpander(std::string key, Expander expander);

private:
    class Builder;

    std::map<std::string, Handle<SceneObject>, std::less<>> _loaded;
    std::map<std::string, Expander, std::less<>> _expanders;
};

/// A field that names a template by its asset path. The template must exist, and is built when first needed.
struct TemplateRef {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    SceneObject* operator->() const { return Templates::Load(path); }
    SceneObject* Get() const { return path.empty() ? nullptr : Templates::Load(path); }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const DataCursor& at, TemplateRef& reference);
    static Data Write(const TemplateRef& reference) { return reference.path; }
};

}  // namespace fb
