/*
 * Loads asset bundles one at a time and keeps them by name and by path. `LoadBundle` queues a
 * request with its promise, `GoOnWithQueue` answers it from a loaded path or starts `Download`,
 * and that ends in `Accept` or `Reject`, which both go on with the queue. `_isBusy` stays set
 * across this whole cycle, so a second download does not start beside the first. The load data in
 * the two maps is shared, which `Clear` relies on to remove both entries.
 */
#include "framework/bundles/bundle_model.h"

#include <charconv>

#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "framework/context/context_root.h"

namespace fb {

// Drops the dots and reads the rest as one number: "1.2.3" gives 123. An empty text, or a number
// too large for an int, throws as well.
int BundleModel::VersionBaseOf(std::string version) {
    std::erase(version, '.');
    int base = 0;
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), base);
    // `end` may be one past the last character, where a string holds its terminating zero;
    // anything else there is an unread rest.
    if (error != std::errc() || *end != 0) throw std::invalid_argument("A version consists of digits and dots");
    return base;
}

void BundleModel::PostConstruct() {
    // Emptied before the first load, so the cache saves repeated downloads within a run rather
    // than between runs.
    BundleCache::Clear();
    _versionBase = VersionBaseOf(Application::Version());
    _root = _contextView->Require<MVCContextRootBase>();
}

// Requests still waiting are dropped with their promises neither resolved nor rejected.
void BundleModel::Deconstruct() {
    _queue.clear();
    _promisesMap.clear();
}

Promise<BundleModel::LoadDataPtr> BundleModel::LoadBundle(std::string name, std::string path, bool load) {
    const auto version = static_cast<std::uint32_t>(_versionBase);
    return LoadBundle(
        std::make_shared<BundleLoadData>(BundleLoadData{std::move(name), std::move(path), version, nullptr, load}));
}

Promise<BundleModel::LoadDataPtr> BundleModel::LoadBundle(LoadDataPtr loadData) {
    if (const auto pending = _promisesMap.find(loadData); pending != _promisesMap.end()) return pending->second;
    const Promise<LoadDataPtr> promise;
    // A loaded path is answered at once, even while other requests wait in the queue.
    if (const auto loaded = _pathDataMap.find(loadData->Path); loaded != _pathDataMap.end()) {
        promise.Resolve(loaded->second);
        return promise;
    }
    // The map copies the pointer before the next line moves it away, and the promise must be
    // listed before the queue can reach the request.
    _promisesMap.emplace(loadData, promise);
    _queue.push_back(std::move(loadData));
    if (!_isBusy) GoOnWithQueue();
    return promise;
}

// Busy throughout, so that a request made by a continuation waits its turn.
void BundleModel::GoOnWithQueue() {
    _isBusy = true;
    while (!_queue.empty()) {
        const LoadDataPtr next = std::move(_queue.front());
        _queue.pop_front();
        // The path may have been loaded since this request was queued, for example by an earlier
        // request for the same path.
        const auto loaded = _pathDataMap.find(next->Path);
        if (loaded == _pathDataMap.end()) {
            _root->StartRoutine(this, Download(next));
            // Leaves `_isBusy` set. The download calls this method again when it ends.
            return;
        }
        TakePromise(next).Resolve(loaded->second);
    }
    _isBusy = false;
}

Routine BundleModel::Download(LoadDataPtr loadData) {
    // Without this wait a cached bundle could be accepted while `LoadBundle` is still on the
    // stack.
    co_await NextFrame{};
    std::optional<std::string> text = BundleCache::Find(loadData->Path, loadData->Vers);
    const bool isCached = text.has_value();
    if (!isCached) {
        HttpRequest request(loadData->Path);
        while (!request.IsDone()) co_await NextFrame{};
        if (!request.Response().Succeeded()) co_return Reject(loadData, request.Response().error);
        text = request.Response().body;
    }

    std::shared_ptr<AssetBundle> bundle;
    try {
        // Builds at most one template per frame, to spread the work. Without `Load` the text is
        // just parsed, and templates are built when asked for.
        bundle = std::make_shared<AssetBundle>(*text, loadData->Name);
        while (loadData->Load && bundle->LoadNextAsset()) co_await NextFrame{};
    } catch (const std::exception& error) {
        // Destroys the templates that were built before the faulty one.
        if (bundle) bundle->Unload(true);
        co_return Reject(loadData, error.what());
    }
    // Stored after parsing and loading, so a text that failed either is not kept, and a later
    // request downloads it again.
    if (!isCached) BundleCache::Store(loadData->Path, loadData->Vers, *text);
    Accept(loadData, std::move(bundle));
}

void BundleModel::Accept(const LoadDataPtr& loadData, std::shared_ptr<AssetBundle> bundle) {
    // An earlier bundle of this name is unloaded along with its objects before the new one takes
    // its place.
    Clear(loadData->Name, true);
    loadData->Bundle = std::move(bundle);
    _pathDataMap[loadData->Path] = _bundleMap[loadData->Name] = loadData;
    const Promise<LoadDataPtr> promise = TakePromise(loadData);
    // Goes first, so requests at the front of the queue for this same path are answered before
    // this one. The promise was taken out beforehand and is resolved last.
    GoOnWithQueue();
    promise.Resolve(loadData);
}

void BundleModel::Reject(const LoadDataPtr& loadData, const std::string& error) {
    // Still busy here, so a retry from a continuation joins the end of the queue. The path is not
    // listed as loaded, and other requests for it will try their own download.
    TakePromise(loadData).Reject(error);
    Log::Warning("{} bundle loading problem. {} {}", loadData->Name, error, loadData->Path);
    GoOnWithQueue();
}

// Gives a fresh promise when none is listed, so callers can resolve or reject the result without a
// check.
Promise<BundleModel::LoadDataPtr> BundleModel::TakePromise(const LoadDataPtr& loadData) {
    const auto pending = _promisesMap.extract(loadData);
    return pending ? pending.mapped() : Promise<LoadDataPtr>();
}

void BundleModel::Clear(const std::string& name, bool clearAll) {
    // The extracted node keeps the load data alive while its path entries are erased and it is
    // disposed of. Once they are gone, the next request for the path loads it anew.
    const auto entry = _bundleMap.extract(name);
    if (!entry) return;
    const LoadDataPtr& loadData = entry.mapped();
    std::erase_if(_pathDataMap, [&](const auto& each) { return each.second == loadData; });
    // With `clearAll` false, the objects already built stay in the scene.
    if (loadData->Bundle) loadData->Bundle->Unload(clearAll);
    loadData->Dispose();
}

void BundleModel::ClearLayers(const std::vector<std::string>& names) {
    for (const std::string& name : names) Clear(name, true);
}

BundleModel::LoadDataPtr BundleModel::GetBundleByName(const std::string& name) const {
    if (const auto found = _bundleMap.find(name); found != _bundleMap.end()) return found->second;
    Log::Warning("Bundle not found by name :{}", name);
    return nullptr;
}

SceneObject* BundleModel::GetPrefabByAssetName(const std::string& bundleKey, const std::string& assetKey) {
    SceneObject* prefab = nullptr;
    Guarded([&] {
        const auto found = _bundleMap.find(bundleKey);
        if (found == _bundleMap.end() || !found->second->Bundle)
            throw DataError(fmt::format("There is no bundle \"{}\"", bundleKey));
        prefab = found->second->Bundle->LoadAsset(assetKey);
        // `LoadAsset` gives the same object while its handle holds, so its position is reset on
        // each call, also for those who got it earlier.
        prefab->SetPosition(kZero);
    });
    return prefab;
}

// The first entry of a key stays; a later one is ignored. The same goes for `AddAssetBundleData`.
void BundleModel::AddBundleData(std::string key, BundleDataVO vo) {
    _bundleDataMap.try_emplace(std::move(key), std::move(vo));
}

void BundleModel::AddAssetBundleData(std::string key, Levels levels) {
    _bundleChapterData.try_emplace(std::move(key), std::move(levels));
}

}  // namespace fb
