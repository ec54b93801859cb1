// A loopback HTTP service standing in for the account service in tests: it
// listens on 127.0.0.1 on a free port, on its own threads, answers the routes
// a test sets up and records every request it receives. It stops by itself
// when it goes out of scope, also while a handler is stalled.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // the raw text after '?', empty when there is none
    std::string body;
    std::string contentType;
};

struct Reply {
    // Delay that only ends when the service stops: a reply that never comes.
    static constexpr std::chrono::milliseconds kStall = std::chrono::hours(24);

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};  // wait this long before answering
};

class AccountService {
public:
    struct Options {
        // Serve https with a certificate made for 127.0.0.1 at start; clients
        // trust it through caFile().
        bool tls = false;
        // 0: any free port. A fixed port fails the constructor when it is taken.
        int port = 0;
        // Keep every request for requests() and the waits.
        bool record = true;
    };

    AccountService();
    explicit AccountService(Options options);
    ~AccountService();
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    using Handler = std::function<Reply(const RecordedRequest&)>;

    // Answers `method` ("GET", "POST"...) on exactly `path` (no query). A later
    // route for the same pair replaces the earlier one. Unrouted requests get
    // 404 with the body "no route".
    void route(const std::string& method, const std::string& path, Reply reply);
    void route(const std::string& method, const std::string& path, Handler handler);
    // Answers every request that no route takes, in place of the 404; an
    // empty function restores the 404.
    void fallback(Handler handler);

    // "http://127.0.0.1:<port>" (or https) followed by `pathAndQuery`.
    std::string url(const std::string& pathAndQuery = "/") const;
    int port() const;
    // The PEM certificate file to trust for a tls service; empty otherwise.
    std::string caFile() const;

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    // Waits until at least `count` requests have arrived; false on time-out.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // Stops listening and releases stalled handlers; called by the destructor.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
