#include "framework/commands/event_sequencer.h"

namespace fb {

void EventSequencer::Trigger(const DispatchedEvent& event) {
    ReactTo(event.key, event.data.IsEmpty() ? AnyValues{} : AnyValues{event.data});
}

}  // namespace fb
