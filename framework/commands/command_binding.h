#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/kernel/shared_injectable.h"

namespace fb {

class IMVCCommand;

/// The commands that one trigger runs, and how:
///     commandBinder->Bind(signals->StartCombat).To<SaveGameCommand, StartCombatCommand>().InSequence();
struct CommandBinding {
    template <class... Commands>
    CommandBinding& To() {
        static_assert((std::is_base_of_v<IMVCCommand, Commands> && ...));
        (Append(kInjectableClass<Commands>), ...);
        return *this;
    }
    CommandBinding& Append(const InjectableClass& command);

    /// Each command starts when the one before it has been released.
    CommandBinding& InSequence();
    /// All start, in order, inside the dispatch. This is the default.
    CommandBinding& InParallel();
    /// The binding is unbound after a run.
    CommandBinding& Once();
    /// Only recorded: every command is a new object.
    CommandBinding& Pooled();

    BindingKey key;
    std::vector<const InjectableClass*> commands;
    bool isSequence = false;
    bool isOneOff = false;
    bool isPooled = false;
    /// The binder's listener on the trigger, when that is a signal.
    Connection listener;
};

}  // namespace fb
