#pragma once

#include "framework/commands/mvc_command_binder.h"
#include "framework/kernel/event_dispatcher.h"

namespace fb {

/// Runs sequences of commands on the events of a context's dispatcher. An event's data is their payload.
class EventSequencer : public MVCCommandBinder, public ITriggerable {
public:
    void Trigger(const DispatchedEvent& event) override;

protected:
    void ResolveBinding(CommandBinding& binding) override { binding.InSequence(); }
    CommandPtr GetCommand(const InjectableClass& type, std::span<const AnyValue> payload) override;
};

}  // namespace fb
