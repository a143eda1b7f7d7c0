/*
 * Runs one web request on curl's multi interface, which does a little work per call instead of
 * blocking. The constructor sets everything up, each IsDone call drives the transfer through
 * Advance, and curl hands body bytes to OnBody meanwhile. Finish then fills in status, headers and
 * error, after which the response no longer changes.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace fb {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;

/// Keeps the library set up from the first request until the program ends.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

// The characters are taken as unsigned because std::tolower is undefined for negative values.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

class HttpRequest::Transfer {
public:
    HttpResponse response;

    Transfer(const std::string& url, const HttpOptions& options) : _maxBodyBytes(options.maxBodyBytes) {
        // Built once, by the first transfer, and before any handle is made.
        static const CurlLibrary library;
        _multi.reset(curl_multi_init());
        _easy.reset(curl_easy_init());
        if (!_multi || !_easy) throw std::runtime_error("cannot create a web request");

        const bool isSecure = EqualIgnoringCase(url.substr(0, url.find(':')), "https");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // These hosts are reached directly even when a proxy is configured.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_NOBODY, long{options.method == HttpMethod::HEAD});
        Set(CURLOPT_FOLLOWLOCATION, long{options.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // Curl takes 0 as no time limit, so anything under a millisecond becomes 1; 2.5 seconds
        // become 2500.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, cancelling or timing out waits for a name look-up that is still under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        // Curl keeps this address, so a Transfer must stay where it is. HttpRequest holds it by
        // pointer and can still be moved.
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // The handle leaves the multi handle before either is cleaned up; the members then go in
    // reverse order, `_easy` first.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    bool Advance() {
        if (_isDone) return true;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK) {
            response.error = curl_multi_strerror(code);
            // An error of the multi handle ends the request without Finish, so status and headers
            // keep their defaults.
            _isDone = true;
        } else if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            // There is only one transfer, so the first message is about its end.
            Finish(message->data.result);
        }
        return _isDone;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK) {
            throw std::runtime_error(fmt::format("cannot set up a web request: {}", curl_easy_strerror(code)));
        }
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Refuses the whole chunk: with a limit of 100 and 80 bytes held, 30 more end the transfer
        // and the 80 stay. Curl reports this as CURLE_WRITE_ERROR, which Finish turns into the
        // message about size.
        if (transfer.response.body.size() + count > transfer._maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        constexpr int kLastAnswer = -1;
        _isDone = true;
        // Stays 0 when no answer came.
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, kLastAnswer, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        // A failed exchange goes before the status, so a 404 that times out midway reports the
        // timeout.
        if (result == CURLE_WRITE_ERROR) {
            response.error = fmt::format("The answer is larger than {} bytes", _maxBodyBytes);
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
    std::size_t _maxBodyBytes;
    bool _isDone = false;
};

HttpRequest::HttpRequest(const std::string& url, const HttpOptions& options)
    : _transfer(std::make_unique<Transfer>(url, options)) {}
// Defaulted here, where Transfer is complete, because unique_ptr needs that to delete it. A
// moved-from request has no transfer and must not be asked anything.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() { return _transfer->Advance(); }

const HttpResponse& HttpRequest::Response() const { return _transfer->response; }

}  // namespace fb
