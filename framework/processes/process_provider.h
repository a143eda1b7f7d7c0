#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/kernel/shared_injectable.h"

namespace fb {

class InjectionBinder;
class Process;

/// Hands out a context's processes and takes them back for reuse.
class IProcessProvider {
public:
    virtual ~IProcessProvider() = default;

    /// The `T` that has waited longest, or else a new one.
    template <class T>
    std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(kInjectableClass<T>));
    }
    /// False unless the process is handed out, and was taken as a `T`.
    template <class T>
    bool Return(T& process) {
        return Return(kTypeKey<T>, process);
    }
    /// Forgets the waiting processes.
    virtual void ClearInactive() = 0;

    virtual std::shared_ptr<Process> Get(const InjectableClass& type) = 0;
    virtual bool Return(TypeKey type, Process& process) = 0;
};

/// Keeps the processes of one context, class by class.
class ProcessProvider : public IProcessProvider, public Injectable {
public:
    using IProcessProvider::Get;
    using IProcessProvider::Return;

    void ClearInactive() override { _inactiveDictionary.clear(); }
    std::shared_ptr<Process> Get(const InjectableClass& type) override;
    bool Return(TypeKey type, Process& process) override;

private:
    void Create(const InjectableClass& type);
    void Deconstruct() override;

    Inject<InjectionBinder> _injectionBinder{this};
    std::unordered_map<TypeKey, std::vector<std::shared_ptr<Process>>> _activeDictionary;
    std::unordered_map<TypeKey, std::deque<std::shared_ptr<Process>>> _inactiveDictionary;
};

}  // namespace fb
