// The client's HTTP requests (the account and server-list service, the server
// state service, the usage-report milestones), sent one at a time over the
// native asynchronous HTTP client.
//
// - send() puts a request on the waiting list and starts it when nothing is
//   in flight. When a request ends, the request added LAST to the waiting
//   list starts next (last in, first out).
// - The address is always address + "?" + parameter text; the request
//   carries no body. The method is "GET" unless the request was made with
//   "POST" as its method.
// - The log line of a request names only the address before the "?": the
//   parameter text can carry account credentials and never reaches a log.
// - The callback gets (0, reply text) when the reply came with status 200
//   to 206, otherwise (ready state, HTTP status as decimal text): the ready
//   state is 4 once the client has finished with the request, and the status
//   is 0 when no reply arrived at all. Exactly one call per request.
// - The slot of the request in flight is cleared before its callback runs,
//   so a request sent from inside a callback starts at once, before any that
//   was already waiting.
//
// A callback that throws is logged, and the next waiting request still starts.
//
// Game thread only: completions arrive inside native::pollAll().
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    static constexpr const char* TYPE_GET = "GET";
    static constexpr const char* TYPE_POST = "POST";
    // The ready state of a finished request.
    static constexpr int kReadyStateDone = 4;

    using Callback = std::function<void(int code, const std::string& message)>;

    // A new request. `blocked` has no effect. A missing or empty method is
    // "GET"; any method other than "POST" is "GET" as well.
    static std::shared_ptr<HttpRequest> create(std::string address, std::string params, Callback callback,
                                               bool blocked = false, std::string method = {});

    // Queues the request and starts it when nothing is in flight.
    void send();

    const std::string& address() const { return address_; }
    const std::string& method() const { return method_; }
    // The address the request goes to: address + "?" + parameter text.
    std::string fullAddress() const { return address_ + "?" + params_; }

    // A request is in flight.
    static bool busy();
    static bool isWaitingBlockRequest() { return false; }
    // Requests sent and not yet started.
    static std::size_t waitingCount();

    // Success: ready state 4 and status 200 to 206.
    static bool isSuccess(int readyState, long status);

    // Drops the request in flight (its callback does not run) and the
    // waiting list: the queue as at start-up.
    static void dropAll();

private:
    HttpRequest(std::string address, std::string params, Callback callback, std::string method);
    static void startNext();
    static void complete(const std::shared_ptr<HttpRequest>& request, int readyState, long status,
                         const std::string& body);

    std::string address_;
    std::string params_;
    Callback callback_;
    std::string method_;
};
