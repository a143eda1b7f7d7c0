#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// Assets that came as one JSON file, and hold only data:
///     {"templates": {"Crate": {"extends": "Templates/Box", "scale": 2}}, "data": {"Prices": [10, 20]}}
/// They can build on the game's own assets, and never replace one. Their names are keys, never paths.
class AssetBundle {
public:
    /// Throws `DataError` unless the text is a bundle. `name` is what errors will call it.
    AssetBundle(std::string_view text, std::string_view name);

    /// A template, built on first use. A missing or faulty one throws `DataError`.
    SceneObject* LoadAsset(const std::string& name);
    /// Any other asset. A missing one throws `DataError`.
    const Data& LoadData(const std::string& name) const;
    /// Builds one more template. False when none was left.
    bool LoadNextAsset();
    /// Empties the bundle. The templates already built are destroyed too, or else left to whoever took them.
    void Unload(bool unloadAllLoadedObjects);

    void ListFields(Fields& fields);

private:
    std::string _name;
    std::map<std::string, Data> _templates;
    std::map<std::string, Data> _data;
    std::map<std::string, Handle<SceneObject>> _built;
};

/// Downloaded bundles, by address and version, in the data folder. A file is named by a hash, so that no address has a
/// say in where it goes. A cache that does not work only costs downloads: its faults are logged as warnings.
class BundleCache {
public:
    static void Clear();
    static std::optional<std::string> Find(const std::string& url, std::uint32_t version);
    static void Store(const std::string& url, std::uint32_t version, std::string_view text);

private:
    static std::filesystem::path Folder();
    static std::filesystem::path FileOf(const std::string& url, std::uint32_t version);
};

}  // namespace fb
