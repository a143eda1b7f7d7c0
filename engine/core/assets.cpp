/*
 * Finds, parses and caches the JSON assets, and resolves inheritance between them. `Load` takes a
 * provided text before a file, has `ApplyParents` merge in whatever the data extends, and stores
 * the finished result. The two call each other, since a parent is itself loaded as an asset, and
 * the shared `_loading` stack of paths in progress is what ends a circle. Paths that could lead
 * out of the assets folder are refused before the disk is touched.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace fb {
namespace {

constexpr std::string_view kParentKey = "extends";

std::string FileName(std::string_view path) { return fmt::format("{}.json", path); }

/// Data may come from outside, in a bundle, and must not be able to name any file that it likes.
bool LeadsOutside(const std::filesystem::path& name) {
    // Any ".." step counts, even in "a/../b", which would stay inside. A name such as "a..b" is
    // not affected.
    return name.has_root_path() || std::find(name.begin(), name.end(), "..") != name.end();
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: the file is missing or cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace

Assets::Assets(std::filesystem::path folder) : _folder(std::move(folder)) {}

Assets::~Assets() = default;

bool Assets::Exists(std::string_view path) {
    // Answering here keeps `FileOf` from throwing, so a bad path simply does not exist.
    if (LeadsOutside(path)) return false;
    std::error_code unreadable;
    return Get()._provided.contains(path) || Get()._loaded.contains(path) ||
           std::filesystem::is_regular_file(FileOf(FileName(path)), unreadable);
}

const Data& Assets::Load(std::string_view path) {
    Assets& assets = Get();
    if (const auto loaded = assets._loaded.find(path); loaded != assets._loaded.end()) return loaded->second;

    const std::string name = FileName(path);
    const auto provided = assets._provided.find(path);
    Data data = Data::Parse(provided == assets._provided.end() ? ReadText(FileOf(name)) : provided->second, name);

    assets._loading.emplace_back(path);
    try {
        ApplyParents(data);
    } catch (...) {
        // A path left behind after a failure would make a later attempt look like a circle.
        assets._loading.pop_back();
        throw;
    }
    assets._loading.pop_back();
    // Only data with its parents applied is stored, so a failed load leaves nothing behind. Map
    // entries keep their address when others are added, so the returned reference stays valid
    // through further loads.
    return assets._loaded.emplace(path, std::move(data)).first->second;
}

void Assets::ApplyParents(Data& data) {
    if (data.IsList())
        for (Data& item : data.Items()) ApplyParents(item);
    if (!data.IsMap()) return;
    // Nested values are resolved first, so an "extends" deep inside a map is already replaced when
    // the map itself is merged.
    data.EditValues([](Data& value) { ApplyParents(value); });

    const Data* parent = data.Find(kParentKey);
    if (!parent) return;
    const DataCursor at(*parent, kParentKey);
    if (!Exists(at.Text())) at.Fail(fmt::format("there is no asset \"{}\"", at.Text()));
    // If A extends B and B extends A, loading A puts both on the stack, and B's mention of A is
    // caught here instead of recursing without end.
    if (std::ranges::count(Get()._loading, at.Text()) > 0) at.Fail(fmt::format("\"{}\" extends itself", at.Text()));

    // This is a copy, because the loaded parent is shared and must not take on the child's values.
    // Its own parents are already merged in.
    Data merged = Load(at.Text());
    // `parent` points into `data`, so the name has to be read before this.
    data.Erase(kParentKey);
    if (!data.Entries().empty()) merged.Overlay(data);
    data = std::move(merged);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths;
    std::error_code missing;
    // A missing folder gives an empty list, not an error. Only files on disk are found, not texts
    // given to `Provide`.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileOf(folder), missing))
        if (entry.path().extension() == ending)
            paths.push_back(entry.path().lexically_relative(Get()._folder).replace_extension().generic_string());
    // The file system returns entries in no particular order, so sorting makes the result the same
    // everywhere.
    std::ranges::sort(paths);
    return paths;
}

std::filesystem::path Assets::FileOf(std::string_view name) {
    if (LeadsOutside(name)) throw DataError(fmt::format("{}: this is outside the assets folder", name));
    return Get()._folder / name;
}

void Assets::Provide(std::string_view path, std::string json) { Get()._provided[std::string(path)] = std::move(json); }

}  // namespace fb
