/*
 * Answers HTTP requests on a loopback port, one client at a time, from a single thread. For each
 * connection the loop reads the request's head, records it, looks up the answer and sends it. The
 * test's thread sets answers and reads the record meanwhile, so both are kept under the mutex.
 * Waiting is done in short polls, so that the destructor's stop request is soon noticed.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace fb {
namespace {

/// False when the server is stopped first.
bool WaitForInput(int socket, const std::stop_token& stop) {
    constexpr int kPollMilliseconds = 10;
    pollfd wanted{socket, POLLIN, 0};
    while (!stop.stop_requested()) {
        // A hang-up also counts as input, and recv then reports it. A timeout or an interrupted
        // poll goes round again.
        if (poll(&wanted, 1, kPollMilliseconds) > 0) return true;
    }
    return false;
}

/// Empty when the client hangs up, or speaks something else, such as TLS.
std::string ReadHead(int client, const std::stop_token& stop) {
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t count = WaitForInput(client, stop) ? recv(client, buffer, sizeof buffer, 0) : 0;
        if (count <= 0) return {};
        head.append(buffer, count);
        // A method starts with a capital letter, while a TLS handshake starts with byte 0x16.
        // Refusing it here avoids waiting for a blank line that may never come.
        if (head[0] < 'A' || head[0] > 'Z') return {};
    }
    return head;
}

void Send(int client, const LoopbackServer::Answer& answer, bool withBody) {
    // Content-Length is the body's size even when the body is left out, as the answer to HEAD
    // wants it.
    std::string text =
        fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n", answer.status, answer.body.size());
    for (const auto& [name, value] : answer.headers) text += fmt::format("{}: {}\r\n", name, value);
    text += "\r\n";
    if (withBody) text += answer.body;
    // With MSG_NOSIGNAL, a client that has gone causes an error here and not a SIGPIPE that ends
    // the test process.
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

LoopbackServer::~LoopbackServer() {
    _thread.request_stop();
    // Joined before the close, so the loop never polls a closed descriptor.
    _thread.join();
    close(_listener);
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

LoopbackServer::Answer LoopbackServer::Take(const std::string& method, const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(method + " " + path);
    const auto found = _answers.find(path);
    return found != _answers.end() ? found->second : Answer{.status = 404};
}

void LoopbackServer::Run(const std::stop_token& stop) {
    std::vector<int> unanswered;
    while (WaitForInput(_listener, stop)) {
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        std::string method, path;
        // An empty head fails to parse, so that connection is closed with no answer and no record.
        if (std::istringstream(ReadHead(client, stop)) >> method >> path) {
            const Answer answer = Take(method, path);
            if (answer.isSilent) {
                // Kept open until the server stops, since closing it would show the client a
                // hang-up and not silence.
                unanswered.push_back(client);
                continue;
            }
            Send(client, answer, method != "HEAD");
        }
        close(client);
    }
    for (const int client : unanswered) close(client);
}

}  // namespace fb
