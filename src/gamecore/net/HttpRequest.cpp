/*
 * Runs HTTP requests one after another over the native asynchronous client. send() pushes onto a
 * static queue, startNext() moves the newest waiting entry into the current slot and hands it to
 * the client, and complete() empties that slot, runs the callback and calls startNext() again. The
 * queue has no lock, so all of this must stay on one thread.
 */
#include "gamecore/net/HttpRequest.h"

#include <exception>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "native/http/HttpClient.h"

namespace {

struct Queue {
    std::vector<std::shared_ptr<HttpRequest>> waiting;
    std::shared_ptr<HttpRequest> current;
    native::HttpRequestHandle handle;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

HttpRequest::HttpRequest(std::string address, std::string params, Callback callback, std::string method)
    : address_(std::move(address)),
      params_(std::move(params)),
      callback_(std::move(callback)),
      method_(method == TYPE_POST ? TYPE_POST : TYPE_GET) {}

std::shared_ptr<HttpRequest> HttpRequest::create(std::string address, std::string params, Callback callback,
                                                 bool /*blocked*/, std::string method) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<HttpRequest>(
        new HttpRequest(std::move(address), std::move(params), std::move(callback), std::move(method)));
}

bool HttpRequest::busy() {
    return queue().current != nullptr;
}

std::size_t HttpRequest::waitingCount() {
    return queue().waiting.size();
}

bool HttpRequest::isSuccess(int readyState, long status) {
    return readyState == kReadyStateDone && status >= 200 && status <= 206;
}

void HttpRequest::send() {
    // The waiting list holds its own reference: the caller may drop its copy.
    queue().waiting.push_back(shared_from_this());
    startNext();
}

void HttpRequest::startNext() {
    auto& q = queue();
    if (q.current || q.waiting.empty()) return;
    // Taking from the back makes the list a stack: with A in flight and B, then C waiting, C goes
    // next and B after it.
    auto request = q.waiting.back();
    q.waiting.pop_back();
    q.current = request;

    const std::string url = request->fullAddress();
    Log::release_print("客户端请求", native::HttpClient::describeUrl(request->address_));
    auto done = [request](const native::HttpResponse& response) {
        // The native client has finished with the request, reply or not.
        complete(request, kReadyStateDone, response.status, response.body);
    };
    auto& client = native::HttpClient::shared();
    q.handle = request->method_ == TYPE_POST ? client.post(url, std::string(), std::move(done))
                                             : client.get(url, std::move(done));
}

void HttpRequest::complete(const std::shared_ptr<HttpRequest>& request, int readyState, long status,
                           const std::string& body) {
    auto& q = queue();
    // A completion whose request is no longer current, for instance after dropAll(), ends here
    // without a callback.
    if (!q.current || q.current != request) return;
    q.current.reset();
    q.handle = {};
    const bool ok = isSuccess(readyState, status);
    if (request->callback_) {
        try {
            if (ok) {
                request->callback_(0, body);
            } else {
                request->callback_(readyState, std::to_string(status));
            }
        } catch (const std::exception& e) {
            Log::logError("HttpRequest: the callback of", native::HttpClient::describeUrl(request->address_),
                          "failed:", e.what());
        }
    }
    // If the callback has already sent a request, the slot is taken again and this call returns at
    // once.
    startNext();
}

void HttpRequest::dropAll() {
    auto& q = queue();
    q.handle.cancel();
    q = Queue{};
}
