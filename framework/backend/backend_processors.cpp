/*
 * Handles both ends of a backend command: a request is noted under a prefixed name, a response is
 * fetched and judged by its envelope, and pushed commands are passed on as dispatcher events.
 */
#include "framework/backend/backend_processors.h"

#include <cctype>

namespace fb {

void DefaultProcessor::Process(const std::string& command, const std::string& data) {
    _command = "socket_" + command;
    Service->ClearList.push_back(_command);
    Log::Info("------>   command: {} | data: {}", command, LoggableData(command, data));
}

void ResponseProcessor::Execute() {
    try {
        ReadResponse();
    } catch (const std::exception& exception) {
        LogException(exception);
        throw;
    }
}

void ResponseProcessor::ReadResponse() {
    _command = *_eventData;
    genericResponse = backendService->GetData<GenericResponseVO>(_command);
    if (genericResponse.success) return;
    // `New` without success is also what `GetData` yields when no response is stored, since both
    // are the envelope's defaults. It gets the reminder below instead of the JSON.
    if (genericResponse.responseCode != ResponseCode::New) return Log::Info("{}", ToData(genericResponse).ToJson());

    std::string name = NameOfCommand(_command);
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Log::Info("{} request is overrided by a promise ( It is not a bug or problem, just reminder )", name);
}

void BackendServiceListener::PostConstruct() {
    for (const std::string_view command : _commands) {
        if (GroupOfCommand(command) != "socketlisten") continue;
        // The callback captures the dispatcher and the key but not `this`, so it does not depend
        // on this listener's lifetime.
        _backendService->Listen(std::string(command), [dispatcher = _dispatcher.Shared(), key = BindingKey(command)] {
            dispatcher->Dispatch(key);
        });
    }
}

}  // namespace fb
