#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fb {

enum class HttpMethod { GET, HEAD };

/// How an `HttpRequest` is made, and when it gives up.
struct HttpOptions {
    HttpMethod method = HttpMethod::GET;
    bool followRedirects = true;
    float timeoutSeconds = 30;  ///< On the wall clock, for the whole exchange.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
};

/// The outcome of an `HttpRequest`.
struct HttpResponse {
    int status = 0;     ///< 0 when no answer came.
    std::string error;  ///< Why the exchange failed, or that the status is 400 or more. Empty on success.
    std::vector<std::pair<std::string, std::string>> headers;  ///< Of the last answer, when redirected.
    std::string body;

    bool Succeeded() const { return error.empty(); }
    /// The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// One web request, which never waits for the network. It speaks only HTTP and HTTPS and checks certificates.
/// It advances while `IsDone` is asked, so a routine asks once a frame; destroying it cancels it.
class HttpRequest {
public:
    explicit HttpRequest(const std::string& url, const HttpOptions& options = {});
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone();
    /// Complete once `IsDone` has answered true.
    const HttpResponse& Response() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace fb
