#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/service.h"

namespace fb {

/// The data files of the game. An asset's path has no ending: "Screens/Fade" is the file Screens/Fade.json.
/// Any map in a file may hold `"extends": "Other/Asset"`, and then states only what differs from that asset.
/// A missing or malformed file throws `DataError`.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::filesystem::path folder);
    ~Assets();

    static bool Exists(std::string_view path);
    /// Read once and kept.
    static const Data& Load(std::string_view path);

    /// The asset as a `T`, read through its field list on the first call and shared by all later ones.
    template <class T>
    static std::shared_ptr<T> Shared(std::string_view path) {
        std::shared_ptr<void>& cached = Get()._objects[{typeid(T), std::string(path)}];
        if (!cached) {
            auto object = std::make_shared<T>();
            ReadField(DataCursor(Load(path)), *object);
            cached = object;
        }
        return std::static_pointer_cast<T>(cached);
    }

    /// The paths of all assets in and below `folder`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");
    /// Where a file that is not JSON lies, such as "Sounds/CLICK.wav".
    static std::filesystem::path FileOf(std::string_view name);

    /// Makes `json` the text of an asset that has not been loaded yet, whether or not it has a file.
    static void Provide(std::string_view path, std::string json);
    /// Replaces every "extends" in data that did not come from `Load`.
    static void ApplyParents(Data& data);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::string, std::less<>> _provided;
    std::map<std::string, Data, std::less<>> _loaded;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _objects;
    std::vector<std::string> _loading;
};

}  // namespace fb
