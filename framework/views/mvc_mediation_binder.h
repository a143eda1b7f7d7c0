#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "framework/views/mediation_binder.h"

namespace fb {

class InjectionBinder;

/// Turns what a view reports into the creation, injection, registration and removal of its mediators.
class AbstractMVCMediationBinder : public IMVCMediationBinder, public Injectable {
public:
    void Trigger(MediationEvent event, MVCView& view) override;
    void ActivateRoot(SceneObject* root) override;

protected:
    using MediatorType = MediationBinding::MediatorType;

    /// The new mediator, not injected yet.
    virtual Owner& CreateMediator(MVCView& view, const MediatorType& type) = 0;
    virtual void DestroyMediator(MVCView& view, const MediatorType& type) = 0;
    virtual void EnableMediator(MVCView& view, const MediatorType& type) = 0;
    virtual void DisableMediator(MVCView& view, const MediatorType& type) = 0;
    /// Counts true mediators only.
    virtual bool HasMediator(MVCView& view, const MediatorType& type) const = 0;

private:
    using Step = void (AbstractMVCMediationBinder::*)(MVCView&, const MediatorType&);

    MediationBinding& GetRawBinding(const std::type_info& viewType) override { return _bindings[viewType]; }
    void MapView(MVCView& view, const MediationBinding& binding);
    void ApplyMediationToView(const MediationBinding& binding, MVCView& view, const MediatorType& type);
    void TriggerInBindings(MVCView& view, const MediationBinding& binding, Step step);

    Inject<InjectionBinder> _injectionBinder{this};
    std::map<std::type_index, MediationBinding> _bindings;
};

/// The mediation binder of every context. A component mediator lives on its view's object, a lite one here.
class MVCMediationBinder : public AbstractMVCMediationBinder {
    Owner& CreateMediator(MVCView& view, const MediatorType& type) override;
    void DestroyMediator(MVCView& view, const MediatorType& type) override;
    void EnableMediator(MVCView& view, const MediatorType& type) override;
    void DisableMediator(MVCView& view, const MediatorType& type) override;
    bool HasMediator(MVCView& view, const MediatorType& type) const override { return FindMediator(view, type); }

    IMediator* FindMediator(const MVCView& view, const MediatorType& type) const;

    std::map<const MVCView*, std::shared_ptr<MediatorLite>> _mediatorLites;
};

}  // namespace fb
