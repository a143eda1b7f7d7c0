/*
 * Fills in a binding through calls that return that same binding, so they can be chained; of
 * `InSequence` and `InParallel`, the later call wins.
 */
#include "framework/commands/command_binding.h"

namespace fb {

CommandBinding& CommandBinding::Append(const InjectableClass& command) {
    commands.push_back(&command);
    return *this;
}

CommandBinding& CommandBinding::InSequence() {
    isSequence = true;
    return *this;
}

CommandBinding& CommandBinding::InParallel() {
    isSequence = false;
    return *this;
}

CommandBinding& CommandBinding::Once() {
    isOneOff = true;
    return *this;
}

CommandBinding& CommandBinding::Pooled() {
    isPooled = true;
    return *this;
}

}  // namespace fb
