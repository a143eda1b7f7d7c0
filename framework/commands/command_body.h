#pragma once

#include <span>

#include "framework/commands/command_binder.h"

namespace fb {

/// What commands and functions have in common.
class IMVCCommandBody : public SharedInjectable {
public:
    IMVCCommandBody();
    ~IMVCCommandBody() override;

    /// The types that `Execute` takes; for a function with a result, that type first.
    virtual std::span<const TypeKey> GetGenericArguments() const = 0;

    virtual void Retain();
    virtual void Release(const AnyValues& sequenceData = {});
    /// Ends the sequence that this command runs in: the commands after it never run.
    virtual void Fail();
    /// Called when the binder drops this command's sequence.
    virtual void Cancel() {}
    /// Empties the injected members.
    virtual void Restore();

    bool IsRetained() const { return _retain; }

    Inject<IMVCCommandBinder> commandBinder{this};
    Inject<InjectionBinder> injectionBinder{this};

    /// True while no injected value is held.
    bool IsClean = true;
    /// For the command's own use.
    bool cancelled = false;
    /// The trigger's payload, which is handed on to the next command of a sequence.
    AnyValues data;
    /// The position in the binding's list.
    int sequenceId = 0;

private:
    bool _retain = false;
};

}  // namespace fb
