#pragma once

#include "engine/scene/component.h"
#include "framework/kernel/listening.h"
#include "framework/kernel/shared_injectable.h"

namespace fb {

/// The life of a mediator. It is registered while its view is enabled: `OnRegister` runs again each time the view comes
/// back, and `OnRemove` runs on disable and again on destroy, so it must be safe twice. No hook has to call its base.
class IMediator {
public:
    virtual ~IMediator() = default;

    // The mediation binder's side.

    /// Before injection.
    virtual void PreRegister() {}
    void RegisterMediator();
    void RemoveMediator();
    virtual void OnEnabled();
    virtual void OnDisabled();

protected:
    /// States the connections, with `Listen` and `Forward`.
    virtual void OnRegister() {}
    /// Undoes what `OnRegister` did besides connecting: the connections have already been ended.
    virtual void OnRemove() {}

private:
    virtual void EndConnections() = 0;

    bool _isRegistered = false;
    bool _isInited = false;
};

/// A mediator that is a component beside its view, and so has per-frame hooks and routines. Derive from `Mediator`.
class ComponentMediator : public Listening<Component>, public Injectable, public IMediator {
public:
    /// Destroys this component, which from now on no longer counts as the view's mediator.
    void Discard();
    bool IsDiscarded() const { return _isDiscarded; }

protected:
    ContextView contextView{this};

private:
    void EndConnections() final { StopListening(); }

    bool _isDiscarded = false;
};

/// The view that a mediator was made for, as the type that it was bound by.
template <class View>
using MediatedView = Payload<Handle<View>>;

/// Connects one view to the signals and models. `View` may be forward-declared. See docs/commands.md.
template <class View>
class Mediator : public ComponentMediator {
protected:
    MediatedView<View> view{this};
};

/// A mediator that is a plain object. A view has at most one, which declares `MediatedView<MyView> view{this};`.
class MediatorLite : public Listening<SharedInjectable>, public IMediator {
protected:
    ContextView contextView{this};

private:
    void EndConnections() final { StopListening(); }
};

}  // namespace fb
