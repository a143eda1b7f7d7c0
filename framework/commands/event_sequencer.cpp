#include "framework/commands/event_sequencer.h"

namespace fb {

void EventSequencer::Trigger(const DispatchedEvent& event) {
    ReactTo(event.key, event.data.IsEmpty() ? AnyValues{} : AnyValues{event.data});
}

// A command reports its release to its `commandBinder`, which therefore has to be this one.
MVCCommandBinder::CommandPtr EventSequencer::GetCommand(const InjectableClass& type,
                                                        std::span<const AnyValue> payload) {
    CommandPtr command = MVCCommandBinder::GetCommand(type, payload);
    Injector::Replace(command->commandBinder, Injections().GetInstance<EventSequencer>());
    return command;
}

}  // namespace fb
