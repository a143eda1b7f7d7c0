#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/kernel/cross_context.h"

namespace fb {

/// A second base for a `DataAsset` that has `Inject` members. Its `PostConstruct` is never called.
class IInjectableDataAsset : public Injectable {
public:
    virtual std::string name() const = 0;
    /// Whether it is injected only once.
    virtual bool autoRegisterWithContext() const { return true; }
    virtual bool shouldRegister() const { return true; }

    bool requiresContext = true;
    bool registeredWithContext = false;
};

/// Injects data assets.
class IDataAssetBinder {
public:
    virtual ~IDataAssetBinder() = default;

    virtual void Inject(IInjectableDataAsset* asset) = 0;
};

/// Fills an asset's members from the bindings of the context that made this binder.
class DataAssetBinder : public IDataAssetBinder, public Injectable {
public:
    void Inject(IInjectableDataAsset* asset) override { InjectRequired(asset); }
    virtual void InjectRequired(IInjectableDataAsset* asset);

private:
    fb::Inject<InjectionBinder> _injectionBinder{this};
};

/// A context without a root object, through which assets get the cross-context bindings. It starts as it is made.
class InjectableDataAssetContext final : public CrossContext {
public:
    InjectableDataAssetContext();

    void Inject(IInjectableDataAsset* asset) { dataAssetBinder->Inject(asset); }

    std::shared_ptr<IDataAssetBinder> dataAssetBinder;

private:
    void addCoreComponents() override;
    void instantiateCoreComponents() override;
};

/// Owns the context of the data assets, which it makes on the first request.
class InjectableDataAssetRoot : public Component {
public:
    void Inject(IInjectableDataAsset* asset);

private:
    void ValidateInitialization();

    std::unique_ptr<InjectableDataAssetContext> _context;
};

/// Has the injectable ones among its assets injected when it starts.
class InjectableDataAssetKeeper : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Handle<InjectableDataAssetRoot> _dataAssetRoot;
    /// The paths of `DataAsset`s.
    std::vector<std::string> _dataAssets;
    std::vector<std::shared_ptr<IInjectableDataAsset>> _injectableDataAssets;
};

}  // namespace fb
