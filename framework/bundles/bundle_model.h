#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/bundles/asset_bundle.h"
#include "framework/kernel/injection.h"
#include "framework/kernel/promise.h"

namespace fb {

/// One request for a bundle and, once that is loaded, the bundle.
struct BundleLoadData {
    /// Lets go of the bundle without unloading it.
    void Dispose() { Bundle.reset(); }

    std::string Name;
    /// The address to download from.
    std::string Path;
    /// The version that it is cached under.
    std::uint32_t Vers = 0;
    std::shared_ptr<AssetBundle> Bundle;
    /// Whether all templates are built before the promise resolves.
    bool Load = false;
};

/// Describes a bundle that can be had.
struct BundleDataVO {
    std::string Key;
    float Version = 0;
    std::string Path;
    std::int64_t Size = 0;
    int Priority = 0;
};

/// Asks for the list of bundles.
struct BundleInfoRequestVo {
    static constexpr std::string_view TypeDevelopment = "dev";
    static constexpr std::string_view TypeProduction = "prod";

    std::string platform;
    std::string type;
};

/// The list of bundles.
struct BundleInfoResponseVo {
    std::vector<BundleDataVO> list;
    std::string root;
};

/// Downloads bundles and keeps them by name. It also holds two registries for its callers, in which the first entry of
/// a key stays.
class IBundleModel {
public:
    using LoadDataPtr = std::shared_ptr<BundleLoadData>;
    using BundleDatas = std::map<std::string, BundleDataVO>;
    using Levels = std::map<int, std::string>;
    using Chapters = std::map<std::string, Levels>;

    virtual ~IBundleModel() = default;

    /// An address that is loaded already resolves with that earlier request. A name that is loaded already is replaced,
    /// unless the new bundle fails.
    virtual Promise<LoadDataPtr> LoadBundle(LoadDataPtr loadData) = 0;
    virtual Promise<LoadDataPtr> LoadBundle(std::string name, std::string path, bool load) = 0;
    /// Unloads a bundle, and with `clearAll` the templates taken from it too.
    virtual void Clear(const std::string& name, bool clearAll) = 0;
    virtual void ClearLayers(const std::vector<std::string>& names) = 0;
    /// Null, with a warning, when it is not loaded.
    virtual LoadDataPtr GetBundleByName(const std::string& name) const = 0;
    /// A template, moved to the origin. Null, with an error, when it cannot be had.
    virtual SceneObject* GetPrefabByAssetName(const std::string& bundleKey, const std::string& assetKey) = 0;

    virtual void AddBundleData(std::string key, BundleDataVO vo) = 0;
    virtual const BundleDatas& GetBundleDatas() const = 0;
    virtual void SetBundleData(BundleDatas datas) = 0;
    virtual void AddAssetBundleData(std::string key, Levels levels) = 0;
    virtual const Chapters& GetChaptersAndLevels() const = 0;
    virtual void SetAssetBundleData(Chapters chapters) = 0;
};

/// Downloads one bundle at a time, in the order asked, on its context's root. It empties the cache when it is made.
class BundleModel : public IBundleModel, public Owner, public Injectable {
public:
    /// The digits of a version as one number: "1.2.3" gives 123. Throws for anything but digits and dots.
    static int VersionBaseOf(std::string version);

    Promise<LoadDataPtr> LoadBundle(LoadDataPtr loadData) override;
    Promise<LoadDataPtr> LoadBundle(std::string name, std::string path, bool load) override;
    void Clear(const std::string& name, bool clearAll) override;
    void ClearLayers(const std::vector<std::string>& names) override;
    LoadDataPtr GetBundleByName(const std::string& name) const override;
    SceneObject* GetPrefabByAssetName(const std::string& bundleKey, const std::string& assetKey) override;

    void AddBundleData(std::string key, BundleDataVO vo) override;
    const BundleDatas& GetBundleDatas() const override { return _bundleDataMap; }
    void SetBundleData(BundleDatas datas) override { _bundleDataMap = std::move(datas); }
    void AddAssetBundleData(std::string key, Levels levels) override;
    const Chapters& GetChaptersAndLevels() const override { return _bundleChapterData; }
    void SetAssetBundleData(Chapters chapters) override { _bundleChapterData = std::move(chapters); }

private:
    void PostConstruct() override;
    /// A command that waits for a bundle holds this model, and its promise holds the command.
    void Deconstruct() override;

    void GoOnWithQueue();
    Routine Download(LoadDataPtr loadData);
    void Accept(const LoadDataPtr& loadData, std::shared_ptr<AssetBundle> bundle);
    void Reject(const LoadDataPtr& loadData, const std::string& error);
    Promise<LoadDataPtr> TakePromise(const LoadDataPtr& loadData);

    ContextView _contextView{this};
    std::map<std::string, LoadDataPtr> _bundleMap;
    std::map<std::string, LoadDataPtr> _pathDataMap;
    BundleDatas _bundleDataMap;
    Chapters _bundleChapterData;
    bool _isBusy = false;
    std::deque<LoadDataPtr> _queue;
    int _versionBase = 0;
    /// Of the requests that wait or run.
    std::map<LoadDataPtr, Promise<LoadDataPtr>> _promisesMap;
    Handle<Component> _root;
};

}  // namespace fb
