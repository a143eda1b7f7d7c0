#pragma once

#include "framework/commands/mvc_command_binder.h"

namespace fb {

/// The command binder of every context. Its triggers are signals, and a dispatch's values fill the commands' `Payload`
/// members by type. Before each command it checks that no two are of one type and that none is null.
class MVCSignalCommandBinder : public MVCCommandBinder {
protected:
    void ResolveBinding(CommandBinding& binding) override;
    CommandPtr InvokeCommand(const BindingPtr& binding, const AnyValues& data, int depth,
                             const AnyValues& sequenceData) override;

private:
    CommandPtr CreateCommandForSignal(const InjectableClass& type, const AnyValues& data, const SignalBase& signal);
};

}  // namespace fb
