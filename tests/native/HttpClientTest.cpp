/*
 * Runs the HTTP client against a local service and checks what reaches the callback, the log and
 * the service. A request is started with get or post, and its result arrives later, while the test
 * thread pumps frames. Each test therefore follows one order: set up routes, start requests, pump
 * until a Result is done, then inspect it. Result objects are captured by address in the
 * callbacks, so they have to stay in place while a frame can still deliver. Failures take the same
 * path as replies, with status 0 and an error text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "native/http/HttpClient.h"
#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"

namespace {

using namespace std::chrono_literals;
using native::HttpClient;
using native::HttpOptions;
using native::HttpResponse;
using testsupport::AccountService;
using testsupport::Reply;

// The one result of a request, and how often the callback ran.
struct Result {
    // Empty until the callback has run. The tests dereference it only after done() was seen true,
    // since an empty optional has no value to read.
    std::optional<HttpResponse> response;
    int calls = 0;
    native::HttpCallback callback() {
        // The lambda keeps a pointer to this Result, so the object must be neither moved nor
        // destroyed while its request can still be delivered.
        return [this](const HttpResponse& r) {
            // The response is stored before the count goes up, so done() implies that response
            // holds a value.
            response = r;
            ++calls;
        };
    }
    bool done() const { return calls > 0; }
};

// A loopback port held bound but not listening: connecting to it is refused,
// and no other test can take it while this lives.
class RefusingPort {
public:
    // The port in addr stays 0 for bind, which lets the kernel pick a free one; getsockname then
    // writes the chosen port back into addr. Without a listen() call the kernel refuses
    // connections to it.
    RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        // The tests short-circuit: bind is not tried without a socket, nor getsockname without a
        // bind. ADD_FAILURE marks the test as failed but does not leave the constructor.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
            ADD_FAILURE() << "cannot bind a loopback port";
        }
        port_ = ntohs(addr.sin_port);
    }
    // Closing the socket gives the port back to the system, so the object has to outlive the
    // requests that count on a refusal.
    ~RefusingPort() {
        if (fd_ >= 0) close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_;
    int port_ = 0;
};

// Four statuses, 200 to 500, all arrive as ordinary replies with an empty error: an HTTP error
// status is not a transport failure.
TEST(HttpClient, GetDeliversStatusAndBodyOnlyInsidePollAll) {
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"/ok", 200, "hello 世界"},
        {"/partial", 206, "part"},
        {"/missing", 404, "not here"},
        {"/broken", 500, "boom"},
    };
    AccountService service;
    for (const auto& c : cases) service.route("GET", c.path, Reply{c.status, c.body, "text/plain", {}});
    HttpClient client;
    const auto mainThread = std::this_thread::get_id();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Result result;
        std::thread::id deliveredOn;
        bool insidePoll = false;
        // The returned handle is dropped here, and the request still completes: letting go of a
        // handle does not cancel it. The wrapper notes the thread and the pump state before
        // passing the response on to result.
        client.get(service.url(c.path), [&](const HttpResponse& r) {
            deliveredOn = std::this_thread::get_id();
            insidePoll = testsupport::insidePump();
            result.callback()(r);
        });
        // The service has answered, but nothing is delivered before a frame.
        ASSERT_TRUE(service.waitForRequests(service.requestCount()));
        std::this_thread::sleep_for(20ms);
        // Time alone must not deliver: no frame has been pumped for this request yet, so the
        // callback cannot have run.
        EXPECT_FALSE(result.done());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return result.done(); }));
        EXPECT_EQ(result.response->status, c.status);
        EXPECT_EQ(result.response->body, c.body);
        EXPECT_TRUE(result.response->error.empty());
        EXPECT_EQ(deliveredOn, mainThread);
        EXPECT_TRUE(insidePoll);
        // Exactly once.
        testsupport::pumpFrames(5);
        EXPECT_EQ(result.calls, 1);
    }
    // A delivered request no longer counts as pending.
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClient, PostSendsBodyAndQuery) {
    AccountService service;
    // The route is registered by path alone; the query sent below is recorded apart from it.
    service.route("POST", "/login/", Reply{200, R"({"ok":1})", "application/json", {}});
    HttpClient client;
    Result result;
    client.post(service.url("/login/?plat=3&ditch=7"), "account=alice&sign=abc", result.callback());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return result.done(); }));
    EXPECT_EQ(result.response->status, 200);
    EXPECT_EQ(result.response->body, R"({"ok":1})");
    const auto seen = service.requests();
    // ASSERT rather than EXPECT, because seen[0] is read next and an empty list would be indexed
    // out of range.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/login/");
    EXPECT_EQ(seen[0].query, "plat=3&ditch=7");
    EXPECT_EQ(seen[0].body, "account=alice&sign=abc");
    // The test passes no options, so this content type is what post sends by default.
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
}

// Status 0 tells a transport failure from a reply such as 500, which carries a real status and an
// empty error.
TEST(HttpClient, TransportFailuresGiveStatusZeroAndAnError) {
    AccountService service;
    service.route("GET", "/stall", Reply{200, "late", "text/plain", Reply::kStall});
    service.route("GET", "/big", Reply{200, std::string(1000, 'x'), "text/plain", {}});
    struct Case {
        std::string name;
        std::string url;
        HttpOptions options;
    };
    HttpOptions shortTimeout;
    // The stalled route never completes its reply, so only this limit ends the request.
    shortTimeout.timeout = 300ms;
    RefusingPort refusing;
    HttpOptions smallBody;
    // The reply of /big is 1000 bytes, ten times this limit. It must end as an error, not as a
    // body cut to 100 bytes.
    smallBody.maxBodyBytes = 100;
    const std::vector<Case> cases = {
        {"stalled reply times out", service.url("/stall"), shortTimeout},
        {"connection refused", refusing.url("/x"), {}},
        {"reply over the size limit", service.url("/big"), smallBody},
        {"malformed address", "http://exa mple.com:99999/", {}},
        {"scheme other than http", "file:///etc/hostname", {}},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result result;
        client.get(c.url, result.callback(), c.options);
        EXPECT_FALSE(result.done());  // even an immediate failure waits for a frame
        ASSERT_TRUE(testsupport::pumpUntil([&] { return result.done(); }));
        EXPECT_EQ(result.response->status, 0);
        EXPECT_FALSE(result.response->error.empty());
        EXPECT_EQ(result.calls, 1);
    }
}

// Five outcomes are logged in one go: a reply, two unrouted paths, a refused connection and a
// timeout. The paths must show up in the log, the query and body must not.
TEST(HttpClient, LogNeverShowsQueryOrBody) {
    AccountService service;
    service.route("GET", "/server/list", Reply{200, "[]", "application/json", {}});
    service.route("GET", "/stall", Reply{200, "", "text/plain", Reply::kStall});
    HttpOptions shortTimeout;
    shortTimeout.timeout = 200ms;
    const std::string query = "?account=alice&password=s3cr3t-pw&sign=feedbeef";
    RefusingPort refusing;
    // Capture starts before the client exists, so lines written while it is set up are checked as
    // well.
    native::ScopedLogCapture log;
    HttpClient client;
    Result ok, missing, refused, stalled, posted;
    client.get(service.url("/server/list" + query), ok.callback());
    client.get(service.url("/nowhere" + query), missing.callback());
    client.get(refusing.url("/login" + query), refused.callback());
    client.get(service.url("/stall" + query), stalled.callback(), shortTimeout);
    client.post(service.url("/report" + query), "password=s3cr3t-pw", posted.callback());
    // All five must be done before the log is read, or a line written at a later completion would
    // escape the check.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return ok.done() && missing.done() && refused.done() && stalled.done() && posted.done(); }));
    EXPECT_EQ(missing.response->status, 404);
    EXPECT_EQ(stalled.response->status, 0);
    // These positive checks show that the capture works; with an empty log the checks for secrets
    // below would pass without proving anything.
    EXPECT_TRUE(log.contains("/server/list")) << log.text();
    EXPECT_TRUE(log.contains("/nowhere"));
    EXPECT_TRUE(log.contains("failed"));
    // Fragments are enough to catch a partial leak: "s3cr3t" occurs in both the query and the POST
    // body, and "account=" catches a parameter name logged without its value.
    for (const char* secret : {"s3cr3t", "alice", "feedbeef", "account="}) {
        EXPECT_FALSE(log.contains(secret)) << secret << " in\n" << log.text();
    }
}

TEST(HttpClient, CancelledRequestNeverCallsBack) {
    AccountService service;
    service.route("GET", "/stall", Reply{200, "", "text/plain", Reply::kStall});
    HttpClient client;
    Result stalled, immediate;
    auto inFlight = client.get(service.url("/stall"), stalled.callback());
    EXPECT_TRUE(inFlight.pending());
    // Waiting until the service has seen the request makes the cancel hit one that is already
    // under way, not one still unsent.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return service.requestCount() == 1; }));
    // An unsupported scheme fails without any network traffic, yet the failure is held for a
    // frame, so it is still pending and can be cancelled.
    auto failing = client.get("file:///nothing", immediate.callback());
    EXPECT_TRUE(failing.pending());
    inFlight.cancel();
    failing.cancel();
    EXPECT_FALSE(inFlight.pending());
    // The count drops with cancel() itself; no frame is pumped in between.
    EXPECT_EQ(client.pendingCount(), 0u);
    // Enough frames for a callback that was wrongly left queued to show itself.
    testsupport::pumpFrames(20);
    EXPECT_FALSE(stalled.done());
    EXPECT_FALSE(immediate.done());
}

// Calls get from inside a callback, so the client must accept a new request while it is delivering
// another. Waiting for second covers both, as it starts only when the first is delivered.
TEST(HttpClient, CallbackMayStartTheNextRequest) {
    AccountService service;
    service.route("GET", "/first", Reply{200, "1", "text/plain", {}});
    service.route("GET", "/second", Reply{200, "2", "text/plain", {}});
    HttpClient client;
    Result second;
    client.get(service.url("/first"), [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "1");
        client.get(service.url("/second"), second.callback());
        // Starting a request never delivers it on the spot, even when a frame is already running.
        EXPECT_FALSE(second.done());
    });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return second.done(); }));
    EXPECT_EQ(second.response->body, "2");
}

TEST(HttpClient, DestroyedClientDropsPendingCallbacks) {
    AccountService service;
    service.route("GET", "/stall", Reply{200, "", "text/plain", Reply::kStall});
    Result stalled, immediate;
    // Declared outside the block so that it outlives the client it came from.
    native::HttpRequestHandle handle;
    {
        HttpClient client;
        handle = client.get(service.url("/stall"), stalled.callback());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return service.requestCount() == 1; }));
        // At the closing brace the client holds two kinds of work: a request waiting on the
        // service and a failure waiting for a frame. Its destructor must drop both.
        client.get("file:///nothing", immediate.callback());
    }
    EXPECT_FALSE(handle.pending());
    handle.cancel();  // harmless once the client is gone
    testsupport::pumpFrames(5);
    EXPECT_FALSE(stalled.done());
    EXPECT_FALSE(immediate.done());
}

TEST(HttpClient, HttpsVerifiesThePeer) {
    AccountService service(AccountService::Options{true});
    service.route("GET", "/secure", Reply{200, "tls ok", "text/plain", {}});
    HttpClient client;

    HttpOptions trusted;
    // Makes the service's own certificate file the trust anchor for this request only.
    trusted.caFile = service.caFile();
    Result good;
    client.get(service.url("/secure"), good.callback(), trusted);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return good.done(); }));
    EXPECT_EQ(good.response->status, 200) << good.response->error;
    EXPECT_EQ(good.response->body, "tls ok");

    // The system's authorities do not know the service's certificate.
    Result untrusted;
    // Same client and address, but no caFile: the trust given to the first request must not carry
    // over to this one.
    client.get(service.url("/secure"), untrusted.callback());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return untrusted.done(); }));
    EXPECT_EQ(untrusted.response->status, 0);
    EXPECT_FALSE(untrusted.response->error.empty());
}

// User info, query and fragment are dropped, while a missing port is filled in from the scheme
// (443 or 80) and an empty path becomes "/". Escapes such as %20 stay escaped. Text that does not
// parse gives a fixed phrase, so nothing of the input is repeated.
TEST(HttpClient, DescribeUrlKeepsOnlySchemeHostPortAndPath) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://user:pw@login.example.com/a/b?token=1#frag", "https://login.example.com:443/a/b"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://[::1]:81/p?q=2", "http://[::1]:81/p"},
        {"http://host/path%20x?x", "http://host:80/path%20x"},
        {"no address at all", "<malformed address>"},
    };
    for (const auto& [url, described] : cases) EXPECT_EQ(HttpClient::describeUrl(url), described) << url;
}

}  // namespace
