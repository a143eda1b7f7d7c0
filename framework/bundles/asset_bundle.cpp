/*
 * Parses a JSON bundle into template nodes and plain data, builds scene objects from the nodes on
 * demand, and caches bundle texts on disk. Built objects are remembered by handle, so that asking
 * for a name again gives the same object. Failed cache reads and writes end in a miss or a
 * warning, which lets the caller fall back on a download.
 */
#include "framework/bundles/asset_bundle.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/templates.h"
#include "engine/storage/durable_file.h"
#include "framework/storage/files.h"

namespace fb {

AssetBundle::AssetBundle(std::string_view text, std::string_view name) : _name(name) {
    Data contents = Data::Parse(text, name);
    // Either key is enough; a bundle may hold templates alone or data alone.
    if (!contents.Find("templates") && !contents.Find("data")) throw DataError(_name + ": this is no bundle");
    // Has to come before the fields are read, since `_templates` takes its nodes from the data as
    // it is then.
    Assets::ApplyParents(contents);
    ReadField(DataCursor(contents), *this);
}

void AssetBundle::ListFields(Fields& fields) { fields("templates", _templates)("data", _data); }

SceneObject* AssetBundle::LoadAsset(const std::string& name) {
    const auto node = _templates.find(name);
    if (node == _templates.end()) throw DataError(fmt::format("{}: there is no template \"{}\"", _name, name));
    // The entry exists before the build, so a template whose build throws is passed over by
    // `LoadNextAsset`. `LoadAsset` itself tries again whenever the handle is null.
    Handle<SceneObject>& built = _built[name];
    if (!built) built = Templates::Build(name, node->second);
    return built;
}

const Data& AssetBundle::LoadData(const std::string& name) const {
    const auto found = _data.find(name);
    if (found == _data.end()) throw DataError(fmt::format("{}: there is no asset \"{}\"", _name, name));
    return found->second;
}

bool AssetBundle::LoadNextAsset() {
    // Looks for entries, not for live handles, so each template gets one turn, in the order of the
    // names.
    for (const auto& [name, node] : _templates)
        if (!_built.contains(name)) return LoadAsset(name) != nullptr;
    return false;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // The member is emptied before the loop, so `_built` no longer lists an object while it is
    // being destroyed.
    for (const auto& [name, built] : std::exchange(_built, {}))
        if (built && unloadAllLoadedObjects) built->Destroy();
    _templates.clear();
    _data.clear();
}

std::filesystem::path BundleCache::Folder() { return Application::DataFolder() / "BundleCache"; }

// An address that hashes to 0x1f, at version 120, gives "1f-120.bundle".
std::filesystem::path BundleCache::FileOf(const std::string& url, std::uint32_t version) {
    return Folder() / fmt::format("{:x}-{}.bundle", std::hash<std::string>()(url), version);
}

void BundleCache::Clear() {
    std::error_code error;
    // With an error code this reports failure without throwing, and a folder that does not exist
    // is no error.
    std::filesystem::remove_all(Folder(), error);
    if (error) Log::Warning("The bundle cache cannot be cleared: {}", error.message());
}

// A file's first line is its address, which tells apart two of the same hash.
std::optional<std::string> BundleCache::Find(const std::string& url, std::uint32_t version) {
    try {
        const std::filesystem::path file = FileOf(url, version);
        if (!std::filesystem::exists(file)) return std::nullopt;
        const std::string text = ReadWholeFile(file);
        // The extra one skips the line break after the address. A file with another address falls
        // through and counts as a miss.
        if (text.starts_with(url + '\n')) return text.substr(url.size() + 1);
    } catch (const std::exception& error) {
        Log::Warning("The bundle cache cannot be read: {}", error.what());
    }
    return std::nullopt;
}

void BundleCache::Store(const std::string& url, std::uint32_t version, std::string_view text) {
    try {
        DurableFile(FileOf(url, version)).Commit(fmt::format("{}\n{}", url, text));
    } catch (const std::exception& error) {
        Log::Warning("The bundle cache cannot be written: {}", error.what());
    }
}

}  // namespace fb
