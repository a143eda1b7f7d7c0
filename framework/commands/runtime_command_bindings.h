#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/commands/command_binder.h"

namespace fb {

/// One command binding, spelled out in texts.
struct RuntimeCommandBinding {
    /// Each a type, "Enumeration.MEMBER" or any other text. The commands go to the last.
    std::vector<std::string> keys;
    std::vector<std::string> commands;
    /// Any of "Once", "InParallel", "InSequence" and "Pooled".
    std::vector<std::string> options;
};

/// Makes command bindings from data. It knows the types that were added to it, by their full names.
class RuntimeCommandBindings {
public:
    explicit RuntimeCommandBindings(IMVCCommandBinder& binder) : _binder(binder) {}

    template <class Command>
    void AddCommand() {
        static_assert(std::is_base_of_v<IMVCCommand, Command>);
        _commands[std::string(kTypeKey<Command>->fullName)] = &kInjectableClass<Command>;
    }
    template <class T>
    void AddTrigger() {
        _triggers[std::string(kTypeKey<T>->fullName)] = [&binder = _binder] { return binder.TriggerOf<T>(); };
    }
    template <class Enum>
    void AddEnum() {
        for (const EnumNames::Member& member : NamesOf(Enum()).Members()) {
            _triggers[std::string(kTypeKey<Enum>->fullName).append(".").append(member.name)] =
                [key = BindingKey(static_cast<Enum>(member.number))] { return key; };
        }
    }

    /// Throws a `BinderException` when there is no key or a command is unknown.
    CommandBinding& Consume(const RuntimeCommandBinding& texts);

private:
    CommandBinding& performKeyValueBindings(const RuntimeCommandBinding& texts);
    static void addRuntimeOptions(CommandBinding& binding, const std::vector<std::string>& options);

    IMVCCommandBinder& _binder;
    std::map<std::string, std::function<BindingKey()>> _triggers;
    std::map<std::string, const InjectableClass*> _commands;
};

}  // namespace fb
