#pragma once

#include <span>

#include "framework/backend/backend_service.h"
#include "framework/commands/command.h"
#include "framework/kernel/event_dispatcher.h"

namespace fb {

/// Notes a request in the service's clear list and in the log, and sends nothing.
class DefaultProcessor : public IRequestProcessor {
public:
    void Process(const std::string& command, const std::string& data) override;
    std::string Command() const override { return _command; }

private:
    std::string _command = "default";
};

/// The incoming side of a command.
class IResponseProcessor {
public:
    virtual ~IResponseProcessor() = default;

    virtual const std::string& Command() const = 0;
    virtual void SetCommand(std::string command) = 0;
};

/// Takes the response of the command that its event carries, and logs it unless it is a success.
class ResponseProcessor : public MVCCommand<>, public IResponseProcessor {
public:
    const std::string& Command() const override { return _command; }
    void SetCommand(std::string command) override { _command = std::move(command); }

    void Execute() override;

protected:
    Inject<IBackendService> backendService{this};
    GenericResponseVO genericResponse;

private:
    void ReadResponse();

    Payload<std::string> _eventData{this};
    std::string _command = "amazon";
};

/// Turns what the backend pushes, the commands of the group "socketlisten", into events of the context's dispatcher.
class BackendServiceListener : public Injectable {
public:
    explicit BackendServiceListener(std::span<const std::string_view> commands = BackendServiceFunctions::kAll)
        : _commands(commands) {}

private:
    void PostConstruct() override;

    ContextView _contextView{this};
    Inject<EventDispatcher> _dispatcher{this, ContextKeys::CONTEXT_DISPATCHER};
    Inject<IBackendService> _backendService{this};
    std::span<const std::string_view> _commands;
};

}  // namespace fb
