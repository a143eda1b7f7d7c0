/*
 * Gets dependencies into data assets, which no scene object injects. When a keeper starts, it
 * loads its listed assets, keeps the injectable ones and hands them to the root, which makes a
 * context on the first request. That context passes each asset to the shared binder, which fills
 * its members.
 */
#include "framework/data_assets/data_asset_injection.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "framework/data_assets/data_asset.h"

namespace fb {

void DataAssetBinder::InjectRequired(IInjectableDataAsset* asset) {
    if (!asset || !asset->shouldRegister()) return;
    // An asset that returns false from `autoRegisterWithContext` is filled again on every request,
    // even though its flag is set.
    if (asset->autoRegisterWithContext() && asset->registeredWithContext)
        return Log::Info("[{}] is already registered with the context", asset->name());
    Log::Info("Starting the injection of [{}]", asset->name());
    _injectionBinder->injector.FillMembers(*asset);
    asset->registeredWithContext = true;
}

InjectableDataAssetContext::InjectableDataAssetContext() {
    // Joining comes first, because the base `addCoreComponents` makes a cross-context binder only
    // if joining has not supplied one. The virtual calls made from here reach this class's
    // overrides, as the class is final.
    JoinFirstContext();
    addCoreComponents();
    Start().Launch();
}

void InjectableDataAssetContext::addCoreComponents() {
    CrossContext::addCoreComponents();
    InjectionBinder& binder = *injectionBinder;
    binder.Bind<IInstanceProvider, InjectionBinder>().ToValue(injectionBinder);
    binder.Bind<Handle<CrossContext>>(ContextKeys::CONTEXT).ToValue(std::make_shared<Handle<CrossContext>>(this));
    // Weak, because the binding outlives this context and the root of a later scene brings its own.
    binder.Bind<IDataAssetBinder>().To<DataAssetBinder>().ToSingleton().Weak().CrossContext();
}

void InjectableDataAssetContext::instantiateCoreComponents() {
    CrossContext::instantiateCoreComponents();
    // The base call has to precede any use of `dataAssetBinder`, which stays null until this line.
    dataAssetBinder = injectionBinder->GetInstance<IDataAssetBinder>();
}

void InjectableDataAssetRoot::Inject(IInjectableDataAsset* asset) {
    ValidateInitialization();
    _context->Inject(asset);
}

void InjectableDataAssetRoot::ValidateInitialization() {
    if (_context) return;
    Log::Info("Initializing the context of the data assets");
    _context = std::make_unique<InjectableDataAssetContext>();
}

void InjectableDataAssetKeeper::ListFields(Fields& fields) {
    fields("dataAssetRoot", _dataAssetRoot)("dataAssets", _dataAssets).Check([this]() -> std::string {
        for (const std::string& path : _dataAssets)
            if (!Assets::Exists(path)) return fmt::format("there is no data asset \"{}\"", path);
        return {};
    });
}

void InjectableDataAssetKeeper::OnStart() {
    Log::Info("Filtering the data assets...");
    // Assets of other classes are dropped here without an error. The list holds shared pointers,
    // so the injected assets live at least as long as the keeper.
    for (const std::string& path : _dataAssets)
        if (auto asset = std::dynamic_pointer_cast<IInjectableDataAsset>(DataAsset::Load(path)))
            _injectableDataAssets.push_back(std::move(asset));
    Log::Info("Requesting injection from the context...");
    for (const auto& asset : _injectableDataAssets) _dataAssetRoot->Inject(asset.get());
}

}  // namespace fb
