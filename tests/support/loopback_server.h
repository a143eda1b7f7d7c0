#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fb {

/// A web server on a free port of this machine, which gives set answers from a thread of its own.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        bool isSilent = false;  ///< Takes the request and never answers.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets the answer for a path such as "/time". Every other path gets status 404.
    void Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const;
    /// What was asked so far, in order, each as "HEAD /time".
    std::vector<std::string> Requests() const;

private:
    void Run(const std::stop_token& stop);
    Answer Take(const std::string& method, const std::string& path);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _requests;
    std::jthread _thread;
};

}  // namespace fb
