/*
 * Matches requests to their answers by the text of the command. A request leaves a pending promise
 * and goes to a processor; the answer comes back through `SetResponse`, which wakes whoever waits
 * for it, and `GetData` then takes it out. The dummy service offers the same calls but answers by
 * itself after a short wait.
 */
#include "framework/backend/backend_service.h"

#include "engine/scene/scene_object.h"

namespace fb {
namespace {

/// Calls a copy, so that a callback can remove itself.
template <class Callback, class... Args>
void CallIfListed(const std::map<std::string, Callback>& callbacks, const std::string& key, Args... args) {
    const auto found = callbacks.find(key);
    // An unlisted key gives an empty function, which is skipped just like a listed one that is
    // empty.
    if (const Callback callback = found == callbacks.end() ? nullptr : found->second) callback(args...);
}

// Takes the promise by value, so that the routine keeps its own copy across the wait.
Routine ResolveSoon(Promise<> promise) {
    constexpr float kAnswerSeconds = 0.1f;
    co_await Seconds{kAnswerSeconds};
    promise.Resolve();
}

}  // namespace

void BackendService::AddProcessor(std::shared_ptr<IRequestProcessor> processor) {
    // The key is read once, here. A processor whose `Command()` changes later, as that of
    // `DefaultProcessor` does, stays under its first key.
    const std::string key = processor->Command();
    if (_processorMap.contains(key)) return Log::Warning("Data Service already has proccessor for {}", key);
    processor->Service = this;
    _processorMap[key] = std::move(processor);
}

Promise<> BackendService::Request(const std::string& command, const std::string& data) {
    const std::string group = GroupOfCommand(command);
    Log::Info("Service.Request |> command: {} | type: {}  | data: {}", command, group, LoggableData(command, data));
    const Promise<> promise;
    // Listed before the processor runs, so that one which answers at once finds a promise to
    // resolve. Without a matching processor it stays pending until `SetResponse` is called for
    // this command.
    PromiseMap.insert_or_assign(command, promise);
    // "amazon-auth_login" looks up "amazon-auth", while "ping" has no group and looks up "ping".
    if (const auto found = _processorMap.find(group.empty() ? command : group); found != _processorMap.end())
        found->second->Process(command, data);
    return promise;
}

void BackendService::Send(const std::string& command, const std::string& data) {
    Log::Info("{} - {}", NameOfCommand(command), LoggableData(command, data));
}

void BackendService::Listen(const std::string& command, ExtensionCallback callback) {
    const std::string name = NameOfCommand(command);
    if (!ExtensionMap.try_emplace(name, std::move(callback)).second) Log::Info("Already listening command: {}", name);
}

void BackendService::RemoveListen(const std::string& command) { ExtensionMap.erase(NameOfCommand(command)); }

void BackendService::SetResponse(std::string command, const Data& data) {
    // Stored first, because the listener, the promise's continuations and the signal's handlers
    // may all ask for it.
    ResponseMap[command] = data.ToJson();
    CallIfListed(ExtensionMap, command);
    // The promise leaves the map before it resolves, so a continuation can request the same
    // command again and have its new promise stay listed.
    if (const auto pending = PromiseMap.extract(command)) pending.mapped().Resolve();
    Signals->ResponseHelper.Dispatch(command);
}

std::string BackendService::GetData(const std::string& command) {
    const auto response = ResponseMap.extract(command);
    return response ? response.mapped() : "";
}

void BackendService::AddProgressBarListener(const std::string& key, ProgressCallback callback) {
    ProgressMap[key] = std::move(callback);
}

void BackendService::RemoveProgressBarListener(const std::string& key) { ProgressMap.erase(key); }

void BackendService::UpdateProgressBar(const std::string& key, std::int64_t progress) {
    CallIfListed(ProgressMap, key, progress);
}

Promise<> DummyBackendService::Request(const std::string& command, const std::string& data) {
    Log::Info("request {}  {}", command, LoggableData(command, data));
    // An empty command records nothing, yet its promise still resolves and `GetData` then gives
    // the empty text.
    RecordResponse(command);
    const Promise<> promise;
    RootObject->Require<Component>()->StartRoutine(ResolveSoon(promise));
    return promise;
}

void DummyBackendService::RecordResponse(const std::string& command) {
    if (command.empty()) return Log::Warning("Extension cmd missing!");
    // A default envelope has `success` false and the code `New`, so this answer does not count as
    // a success.
    _dataMap[command] = ToData(GenericResponseVO()).ToJson();
}

void DummyBackendService::Send(const std::string& command, const std::string& data) {
    Log::Info("{} - {}", command, LoggableData(command, data));
}

std::string DummyBackendService::GetData(const std::string& command) {
    const auto found = _dataMap.find(command);
    return found == _dataMap.end() ? "" : found->second;
}

void DummyBackendService::RemoveListen(const std::string&) {
    throw std::logic_error("DummyBackendService::RemoveListen is not implemented");
}

}  // namespace fb
