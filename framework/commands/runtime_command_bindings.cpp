/*
 * Turns a binding written as texts into one on the command binder: the command names are checked,
 * the last key picks the trigger, the commands are appended in order, and the options are applied
 * last.
 */
#include "framework/commands/runtime_command_bindings.h"

#include <algorithm>

#include "framework/kernel/errors.h"

namespace fb {

CommandBinding& RuntimeCommandBindings::Consume(const RuntimeCommandBinding& texts) {
    CommandBinding& binding = performKeyValueBindings(texts);
    addRuntimeOptions(binding, texts.options);
    return binding;
}

CommandBinding& RuntimeCommandBindings::performKeyValueBindings(const RuntimeCommandBinding& texts) {
    if (texts.keys.empty())
        throw BinderException(BinderExceptionType::RUNTIME_NULL_VALUE, "A runtime Command Binding has no key");
    // Checked before `Bind` is called, so an unknown name throws without leaving a half-filled
    // binding in the binder.
    for (const std::string& command : texts.commands) {
        if (_commands.contains(command)) continue;
        throw BinderException(BinderExceptionType::RUNTIME_NULL_VALUE,
                              "A runtime Command Binding has resolved to null. Did you forget to register its "
                              "fully-qualified name?\n Command:" +
                                  command);
    }

    // With keys "A" and "B" only "B" is looked up. A key that was not registered is no error here:
    // its text becomes the binding key.
    const std::string& key = texts.keys.back();
    const auto trigger = _triggers.find(key);
    CommandBinding& binding = _binder.Bind(trigger == _triggers.end() ? BindingKey(key) : trigger->second());
    for (const std::string& command : texts.commands) binding.Append(*_commands.at(command));
    return binding;
}

void RuntimeCommandBindings::addRuntimeOptions(CommandBinding& binding, const std::vector<std::string>& options) {
    // Matched exactly, including case. Other texts are ignored, and the order below holds whatever
    // the order in `options`.
    const auto has = [&](std::string_view option) { return std::ranges::find(options, option) != options.end(); };
    if (has("Once")) binding.Once();
    if (has("InParallel")) binding.InParallel();
    if (has("InSequence")) binding.InSequence();
    if (has("Pooled")) binding.Pooled();
}

}  // namespace fb
