#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/backend_protocol.h"
#include "framework/kernel/injection.h"
#include "framework/kernel/promise.h"
#include "framework/kernel/signal.h"

namespace fb {

using ExtensionCallback = std::function<void()>;
using ProgressCallback = std::function<void(std::int64_t progress)>;

struct BackendServiceSignals {
    /// With the command whose response has been stored.
    Signal<std::string> ResponseHelper;
};

/// What a request processor sees of the service.
class IProcessorService {
public:
    virtual ~IProcessorService() = default;

    virtual const std::string& ServerUrl() const = 0;
    /// Stores the answer, calls the listener of exactly this text, resolves the promise and dispatches the signal.
    virtual void SetResponse(std::string command, const Data& data) = 0;
    void SetResponse(std::string command, const JsonRecord auto& data) {
        SetResponse(std::move(command), ToData(data));
    }
    virtual void UpdateProgressBar(const std::string& key, std::int64_t progress) = 0;

    /// For the processors' own use, like `SessionId`.
    std::vector<std::string> ClearList;
    std::map<std::string, Promise<>> PromiseMap;
    std::map<std::string, std::string> ResponseMap;
    std::string SessionId;
    std::map<std::string, ExtensionCallback> ExtensionMap;
};

/// The outgoing side of one group of commands.
class IRequestProcessor {
public:
    virtual ~IRequestProcessor() = default;

    virtual void Process(const std::string& command, const std::string& data) = 0;
    /// The group, or the command without a group, that it is registered under.
    virtual std::string Command() const = 0;

    /// Set by the service that takes it.
    IProcessorService* Service = nullptr;
};

/// Asking and sending, which the service and its stub have in common. A record goes as its JSON.
class BackendRequests {
public:
    virtual ~BackendRequests() = default;

    /// Resolved when the response can be had from `GetData`.
    virtual Promise<> Request(const std::string& command, const std::string& data) = 0;
    Promise<> Request(const std::string& command, const JsonRecord auto& data) {
        return Request(command, ToData(data).ToJson());
    }
    Promise<> Request(const std::string& command) { return Request(command, std::string("{}")); }

    /// Only logs: there is no transport.
    virtual void Send(const std::string& command, const std::string& data) = 0;
    void Send(const std::string& command, const JsonRecord auto& data) { Send(command, ToData(data).ToJson()); }

    /// The stored response, or the empty text.
    virtual std::string GetData(const std::string& command) = 0;
    /// The stored response, or a default `T`.
    template <class T>
    T GetData(const std::string& command) {
        const std::string json = GetData(command);
        return json.empty() ? T() : ParseResponse<T>(json);
    }
};

/// Named requests to a backend, and their answers.
class IBackendService : public BackendRequests {
public:
    /// The first processor of a key stays.
    virtual void AddProcessor(std::shared_ptr<IRequestProcessor> processor) = 0;
    /// Listens under the command's name, without its group. The first listener stays.
    virtual void Listen(const std::string& command, ExtensionCallback callback) = 0;
    virtual void RemoveListen(const std::string& command) = 0;
    virtual const std::string& ServerUrl() const = 0;
    virtual void AddProgressBarListener(const std::string& key, ProgressCallback callback) = 0;
    virtual void RemoveProgressBarListener(const std::string& key) = 0;
};

/// Hands each request to the processor of its group. A second request for a command takes the first one's place, whose
/// promise then stays pending, and a response can be read once.
class BackendService : public IBackendService, public IProcessorService, public Injectable {
public:
    using IBackendService::GetData;
    using IBackendService::Request;
    using IBackendService::Send;
    using IProcessorService::SetResponse;

    void AddProcessor(std::shared_ptr<IRequestProcessor> processor) override;
    Promise<> Request(const std::string& command, const std::string& data) override;
    void Send(const std::string& command, const std::string& data) override;
    void Listen(const std::string& command, ExtensionCallback callback) override;
    void RemoveListen(const std::string& command) override;
    void SetResponse(std::string command, const Data& data) override;
    std::string GetData(const std::string& command) override;
    const std::string& ServerUrl() const override { return _serverUrl; }

    void AddProgressBarListener(const std::string& key, ProgressCallback callback) override;
    void RemoveProgressBarListener(const std::string& key) override;
    void UpdateProgressBar(const std::string& key, std::int64_t progress) override;

    ContextView contextView{this};
    Inject<BackendServiceSignals> Signals{this};
    std::map<std::string, ProgressCallback> ProgressMap;

private:
    /// A command that waits for an answer holds this service, and its promise holds the command.
    void Deconstruct() override { PromiseMap.clear(); }

    std::string _serverUrl = "http://localhost:8080/";
    std::map<std::string, std::shared_ptr<IRequestProcessor>> _processorMap;
};

/// Answers every request by itself, a moment later, with a new `GenericResponseVO` that can be read any number of
/// times.
class DummyBackendService : public BackendRequests, public Injectable {
public:
    using BackendRequests::GetData;
    using BackendRequests::Request;
    using BackendRequests::Send;

    Promise<> Request(const std::string& command, const std::string& data) override;
    void Send(const std::string& command, const std::string& data) override;
    std::string GetData(const std::string& command) override;

    void AddProcessor(const std::shared_ptr<IRequestProcessor>&) {}
    void Listen(const std::string&, const ExtensionCallback&) {}
    /// Always throws.
    void RemoveListen(const std::string& command);

    ContextView RootObject{this};
    std::string ServerUrl;

private:
    void RecordResponse(const std::string& command);

    std::map<std::string, std::string> _dataMap;
};

}  // namespace fb
