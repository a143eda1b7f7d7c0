/*
 * Hands out processes by type, the longest waiting first, and creates one when none waits. A
 * process moves between the waiting queue and the active list of its type, and both share its
 * ownership with the callers.
 */
#include "framework/processes/process_provider.h"

#include <algorithm>

#include "framework/kernel/injection_binder.h"
#include "framework/processes/process.h"

namespace fb {

std::shared_ptr<Process> ProcessProvider::Get(const InjectableClass& type) {
    if (_inactiveDictionary[type.type].empty()) Create(type);
    auto& waiting = _inactiveDictionary[type.type];
    const std::shared_ptr<Process> process = waiting.front();
    waiting.pop_front();
    _activeDictionary[type.type].push_back(process);
    process->OnGet();
    return process;
}

bool ProcessProvider::Return(TypeKey type, Process& process) {
    auto& active = _activeDictionary[type];
    const auto found = std::ranges::find(active, &process, &std::shared_ptr<Process>::get);
    if (found == active.end()) return false;
    // The queue takes over the ownership before the list entry goes, which keeps `process` alive
    // for `OnReturn`.
    _inactiveDictionary[type].push_back(std::move(*found));
    active.erase(found);
    process.OnReturn();
    return true;
}

void ProcessProvider::Create(const InjectableClass& type) {
    const auto process = type.Create<Process>();
    // Injection comes before `OnCreate`, so that the hook can use the injected members.
    _injectionBinder->injector.Inject(*process);
    _inactiveDictionary[type.type].push_back(process);
    process->OnCreate();
}

void ProcessProvider::Deconstruct() {
    _activeDictionary.clear();
    _inactiveDictionary.clear();
}

}  // namespace fb
