// Asynchronous HTTP client of the native layer. Requests run inside the
// client's poller (native::addPoller): every completion is delivered on the
// game thread inside native::pollAll(), never inside the call that started
// the request, and exactly once unless the request is cancelled first.
//
// Only http and https are spoken; https verifies the peer against the
// system's certificate authorities. Log lines name a request by scheme, host,
// port and path only: the query text and POST bodies can carry credentials
// and never reach the log.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace native {

struct HttpResponse {
    // The HTTP status of the reply, or 0 when no reply arrived (refused
    // connection, time-out, bad address...), in which case `error` says why.
    long status = 0;
    std::string body;
    std::string error;

    bool transportFailed() const { return status == 0; }
};

struct HttpOptions {
    std::chrono::milliseconds timeout{10000};        // the whole request
    std::chrono::milliseconds connectTimeout{5000};  // until connected
    std::vector<std::string> headers;                // extra "Name: value" lines
    std::string caFile;                              // trust this bundle instead of the system's (tests)
    size_t maxBodyBytes = 16u << 20;                 // a longer reply fails
};

using HttpCallback = std::function<void(const HttpResponse&)>;

namespace detail {
struct HttpCore;
}

// Names one request; lets its owner cancel it. Copies name the same request.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    // After this the callback does not run (no effect once it has run).
    void cancel();
    // True until the callback has run or the request was cancelled.
    bool pending() const;
    explicit operator bool() const { return id_ != 0; }

private:
    friend class HttpClient;
    HttpRequestHandle(std::weak_ptr<detail::HttpCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<detail::HttpCore> core_;
    uint64_t id_ = 0;
};

class HttpClient {
public:
    // The client's one shared instance, for the game's requests.
    static HttpClient& shared();

    HttpClient();
    // Cancels whatever is still pending: no callback runs after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestHandle get(const std::string& url, HttpCallback callback, const HttpOptions& options = {});
    HttpRequestHandle post(const std::string& url, const std::string& body, HttpCallback callback,
                           const HttpOptions& options = {},
                           const std::string& contentType = "application/x-www-form-urlencoded");

    // Requests started and not yet delivered or cancelled.
    size_t pendingCount() const;
    void cancelAll();

    // The address as log lines show it: "scheme://host:port/path", without
    // user, query or fragment; "<malformed address>" when it does not parse.
    static std::string describeUrl(const std::string& url);

private:
    std::shared_ptr<detail::HttpCore> core_;
    int pollerId_ = 0;
};

}  // namespace native
