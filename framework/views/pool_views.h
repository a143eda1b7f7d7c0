#pragma once

#include "framework/pools/object_pool_model.h"
#include "framework/pools/poolable.h"
#include "framework/views/view.h"

namespace fb {

class EventDispatcher;

/// The base of the manager views that spawn pooled objects. `Pool` is filled when the view registers.
class MVCPoolView : public MVCView {
public:
    bool isInjectable() const override { return true; }

    Inject<IObjectPoolModel> Pool{this};
};

/// A view that is itself pooled: it has a mediator only while it is handed out.
class MVCPoolableView : public MVCView, public IPoolable {
public:
    bool autoRegisterWithContext() const override { return false; }
    void OnGetFromPool() override { Initialize(); }
    void OnReturnFromPool() override { RemoveRegistration(); }
};

/// A view that talks to its mediator through an event dispatcher of its own.
class EventView : public MVCView {
public:
    bool isInjectable() const override { return true; }

    Inject<EventDispatcher> dispatcher{this};
};

/// An event view that spawns pooled objects.
class PoolView : public EventView {
public:
    Inject<IObjectPoolModel> pool{this};
};

}  // namespace fb
