/*
 * Fetches from a server on the local machine and checks redirects, error texts and that waiting
 * never blocks the caller. Fetch starts a request and polls it until it is done, while the last
 * test holds the request itself to watch it unfinished. The server answers from what Serve
 * registered and keeps a log of requests.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include "tests/support/loopback_server.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

HttpResponse Fetch(const std::string& url, const HttpOptions& options = {}) {
    HttpRequest request(url, options);
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
}

TEST(Http, RedirectsAreFollowedUnlessForbidden) {
    LoopbackServer server;
    // The zero bytes ahead of "end" show that the body is kept by length and not cut at the first
    // zero.
    const std::string bytes = std::string(200'000, '\0').append("end");
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"Date", "first"}}});
    server.Serve("/new", {.headers = {{"Date", "second"}}, .body = bytes});

    const HttpResponse followed = Fetch(server.Url("/old"));
    EXPECT_TRUE(followed.Succeeded()) << followed.error;
    EXPECT_EQ(followed.body, bytes);
    // Headers come from the last response alone: the Date of the redirect is replaced and its
    // Location is gone. Names match in any case.
    EXPECT_EQ(followed.Header("date"), "second");
    EXPECT_EQ(followed.Header("Location"), std::nullopt);

    const HttpResponse stopped = Fetch(server.Url("/old"), {.method = HttpMethod::HEAD, .followRedirects = false});
    EXPECT_EQ(stopped.status, 302);
    EXPECT_EQ(stopped.Header("DATE"), "first");
    // There is no second request for "/new", so the HEAD request really stopped at the 302.
    EXPECT_THAT(server.Requests(), ElementsAre("GET /old", "GET /new", "HEAD /old"));
}

TEST(Http, EveryFailureSaysWhy) {
    LoopbackServer server;
    server.Serve("/escape", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});
    server.Serve("/large", {.body = std::string(100, 'x')});
    server.Serve("/silent", {.isSilent = true});

    EXPECT_THAT(Fetch(server.Url("/missing")).error, HasSubstr("404"));
    EXPECT_THAT(Fetch("file:///etc/hostname").error, HasSubstr("protocol"));
    EXPECT_THAT(Fetch(server.Url("/escape")).error, HasSubstr("protocol"));
    EXPECT_THAT(Fetch(server.Url("/large"), {.maxBodyBytes = 99}).error, HasSubstr("larger"));
    // Turns "http" into "https", so a TLS handshake meets a server that speaks plain HTTP.
    EXPECT_THAT(Fetch(server.Url("/large").replace(0, 4, "https")).error, HasSubstr("SSL"));
    EXPECT_THAT(Fetch(server.Url("/silent"), {.timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
    EXPECT_FALSE(Fetch("").Succeeded());
}

TEST(Http, ASilentServerDoesNotHoldUpTheCaller) {
    LoopbackServer server;
    server.Serve("/silent", {.isSilent = true});
    HttpRequest request(server.Url("/silent"));
    while (server.Requests().empty()) ASSERT_FALSE(request.IsDone());
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace fb
