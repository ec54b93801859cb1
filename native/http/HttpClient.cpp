/*
 * Runs HTTP requests on a libcurl multi handle that advances only when the poller calls
 * HttpCore::poll(). A started request sits in `active` until curl reports it done, then moves to
 * `ready` with its callback and response; one that cannot start goes to `ready` at once. poll()
 * steps the transfers first and runs callbacks afterwards, so get() and post() never call back
 * themselves. HttpClient shares ownership of the core only for the length of a call, while handles
 * and the poller hold weak pointers that do nothing once it is gone. This state has no lock, so
 * starting, cancelling and polling belong on one thread.
 */
#include "native/http/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>

#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"

namespace native {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Process-wide set-up; it stays for the life of the process.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            SystemHelpers::log("[HTTP] curl_global_init failed", kLogRed);
        }
    });
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Copies one part out of curl's own allocation and frees it with curl_free. A part that is absent,
// such as the query of an address without one, comes back as an empty string.
std::string urlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

struct ParsedUrl {
    bool ok = false;
    std::string scheme;
    std::string described;  // scheme://host:port/path
    std::string query;
};

ParsedUrl parseUrl(const std::string& url) {
    ParsedUrl p;
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    // With flags 0 curl guesses no scheme, so a bare host and path counts as malformed.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        p.described = "<malformed address>";
        return p;
    }
    p.ok = true;
    p.scheme = urlPart(u.get(), CURLUPART_SCHEME);
    p.query = urlPart(u.get(), CURLUPART_QUERY);
    std::string path = urlPart(u.get(), CURLUPART_PATH);
    if (path.empty()) path = "/";
    // User, query and fragment are left out on purpose, because this text goes to the log.
    // CURLU_DEFAULT_PORT fills in a port the address does not spell out, for example 443 for
    // https.
    p.described = p.scheme + "://" + urlPart(u.get(), CURLUPART_HOST) + ":" +
                  urlPart(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT) + path;
    return p;
}

// Removes every copy of `secret` from a text that is about to be shown.
std::string scrub(std::string text, const std::string& secret) {
    // find() matches an empty text at every position, so without this return the loop would not
    // end.
    if (secret.empty()) return text;
    for (size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "...");
    return text;
}

}  // namespace

namespace detail {

// Shared ownership lets poll() keep the core alive while a callback destroys its HttpClient.
struct HttpCore : std::enable_shared_from_this<HttpCore> {
    // One request in flight. curl holds raw pointers to this object, its error buffer and its
    // header list, so it lives on the heap and must not move while the easy handle exists.
    struct Transfer {
        uint64_t id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpCallback callback;
        std::string method;
        std::string described;
        std::string query;
        std::string body;
        size_t maxBody = 0;
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            // The easy handle goes first: curl does not copy the header list, which must outlast
            // the handle using it.
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };

    // A finished or failed request whose callback has yet to run.
    struct Ready {
        uint64_t id;
        HttpCallback callback;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> active;
    std::deque<Ready> ready;
    // Ids start at 1 because 0 marks an empty HttpRequestHandle.
    uint64_t nextId = 1;
    bool closed = false;

    HttpCore() {
        initCurlOnce();
        multi = curl_multi_init();
        if (!multi) SystemHelpers::log("[HTTP] cannot create the transfer set", kLogRed);
    }

    ~HttpCore() {
        active.clear();  // easy handles are detached in cancelAll before this
        if (multi) curl_multi_cleanup(multi);
    }

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // A reply of exactly maxBody bytes passes; the first chunk that would exceed it is dropped
        // whole. The flag lets finish() name the size limit instead of curl's general write error.
        if (t->body.size() + n > t->maxBody) {
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }

    // Queues a failure rather than calling back, so even a request refused in start() is answered
    // from poll(). The status stays 0, which is what transportFailed() tests.
    void fail(uint64_t id, HttpCallback callback, const std::string& method, const std::string& described,
              const std::string& error) {
        SystemHelpers::log("[HTTP] " + method + " " + described + " failed: " + error, kLogRed);
        HttpResponse r;
        r.error = error;
        ready.push_back(Ready{id, std::move(callback), std::move(r)});
    }

    uint64_t start(const std::string& method, const std::string& url, const std::string* postBody,
                   const std::string& contentType, HttpCallback callback, const HttpOptions& options) {
        // Taken before any check, so a request that fails at once still has an id that can be
        // cancelled or queried.
        const uint64_t id = nextId++;
        const ParsedUrl parsed = parseUrl(url);
        if (!parsed.ok) {
            fail(id, std::move(callback), method, parsed.described, "malformed address");
            return id;
        }
        // Catches addresses that parse but use another protocol, such as ftp.
        if (parsed.scheme != "http" && parsed.scheme != "https") {
            fail(id, std::move(callback), method, parsed.described, "unsupported scheme");
            return id;
        }
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->callback = std::move(callback);
        t->method = method;
        t->described = parsed.described;
        t->query = parsed.query;
        t->maxBody = options.maxBodyBytes;
        t->easy = curl_easy_init();
        if (!multi || !t->easy) {
            fail(id, std::move(t->callback), method, parsed.described, "cannot create the request");
            return id;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // The scheme test above sees only the first address; this holds redirects to http and
        // https too.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its time-outs, which would affect the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpCore::onData);
        // This address stays valid when the unique_ptr later moves into `active`, since only the
        // pointer moves.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        for (const auto& h : options.headers) t->headers = curl_slist_append(t->headers, h.c_str());
        if (postBody) {
            t->headers = curl_slist_append(t->headers, ("Content-Type: " + contentType).c_str());
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise
            // curl would stop at the first zero byte. The copy also lets the caller's body go away
            // when post() returns.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, postBody->data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            fail(id, std::move(t->callback), method, parsed.described, "cannot queue the request");
            return id;
        }
        SystemHelpers::log("[HTTP] " + method + " " + parsed.described);
        active.emplace(id, std::move(t));
        return id;
    }

    // Turns curl's result into the response. A transfer that breaks off after its status line
    // still reports status 0 and no partial body, because status and body are taken only on
    // CURLE_OK.
    HttpResponse finish(Transfer& t, CURLcode code) {
        HttpResponse r;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = status;
            r.body = std::move(t.body);
            if (status == 0) r.error = "no HTTP status in the reply";
        } else if (t.tooLarge) {
            r.error = "reply larger than " + std::to_string(t.maxBody) + " bytes";
        } else {
            r.error = curl_easy_strerror(code);
            if (t.errorBuffer[0] != '\0') r.error += std::string(": ") + t.errorBuffer;
            // curl's detail text can quote the address, so the request's query is cut out before
            // the error is logged and handed to the callback.
            r.error = scrub(std::move(r.error), t.query);
        }
        if (r.status == 0) {
            SystemHelpers::log("[HTTP] " + t.method + " " + t.described + " failed: " + r.error, kLogRed);
        } else if (r.status >= 400) {
            SystemHelpers::log("[HTTP] " + t.method + " " + t.described + " answered " + std::to_string(r.status),
                               kLogYellow);
        }
        return r;
    }

    void poll() {
        auto self = shared_from_this();  // a callback may destroy the client
        if (multi && !active.empty()) {
            int running = 0;
            // Does not block: it moves whatever data is available now, so requests progress only
            // as often as poll() runs.
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                // Copied first because curl invalidates `msg` once the handle is removed from the
                // multi handle.
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi, msg->easy_handle);
                if (!raw) continue;
                auto it = active.find(raw->id);
                if (it == active.end()) continue;
                HttpResponse r = finish(*it->second, code);
                ready.push_back(Ready{raw->id, std::move(it->second->callback), std::move(r)});
                active.erase(it);
            }
        }
        // Deliver what was ready when delivery began; requests started by a
        // callback wait for the next frame.
        for (size_t n = ready.size(); n > 0 && !closed && !ready.empty(); --n) {
            // Taken off the queue before the call, so the callback may change `ready` freely and
            // pending() is already false for this request.
            Ready item = std::move(ready.front());
            ready.pop_front();
            if (item.callback) item.callback(item.response);
        }
    }

    // Looks in both places a request can be; false means it was already delivered, cancelled or
    // never known.
    bool cancel(uint64_t id) {
        if (auto it = active.find(id); it != active.end()) {
            // The handle must leave the multi handle before erase() destroys it.
            curl_multi_remove_handle(multi, it->second->easy);
            active.erase(it);
            return true;
        }
        for (auto it = ready.begin(); it != ready.end(); ++it) {
            if (it->id == id) {
                ready.erase(it);
                return true;
            }
        }
        return false;
    }

    bool pending(uint64_t id) const {
        if (active.count(id)) return true;
        for (const auto& r : ready) {
            if (r.id == id) return true;
        }
        return false;
    }

    void cancelAll() {
        // `multi` may be null only when `active` is empty, since start() adds nothing without it.
        for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
        active.clear();
        ready.clear();
    }
};

}  // namespace detail

void HttpRequestHandle::cancel() {
    // Once the client is gone the lock fails and there is nothing left to cancel.
    if (auto core = core_.lock()) core->cancel(id_);
}

bool HttpRequestHandle::pending() const {
    auto core = core_.lock();
    return core && core->pending(id_);
}

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : core_(std::make_shared<detail::HttpCore>()) {
    // A weak pointer, so that the registered poller does not keep the core alive after its client.
    std::weak_ptr<detail::HttpCore> weak = core_;
    pollerId_ = addPoller([weak] {
        if (auto core = weak.lock()) core->poll();
    });
}

HttpClient::~HttpClient() {
    removePoller(pollerId_);
    // If a callback is destroying the client, poll() is still running on its own reference; this
    // flag stops it from delivering more.
    core_->closed = true;
    core_->cancelAll();
}

HttpRequestHandle HttpClient::get(const std::string& url, HttpCallback callback, const HttpOptions& options) {
    const uint64_t id = core_->start("GET", url, nullptr, {}, std::move(callback), options);
    return HttpRequestHandle(core_, id);
}

HttpRequestHandle HttpClient::post(const std::string& url, const std::string& body, HttpCallback callback,
                                   const HttpOptions& options, const std::string& contentType) {
    const uint64_t id = core_->start("POST", url, &body, contentType, std::move(callback), options);
    return HttpRequestHandle(core_, id);
}

size_t HttpClient::pendingCount() const {
    // A request is in exactly one of the two containers until its callback begins, so nothing is
    // counted twice.
    return core_->active.size() + core_->ready.size();
}

void HttpClient::cancelAll() {
    // Unlike destruction this leaves the core open, and new requests can follow.
    core_->cancelAll();
}

std::string HttpClient::describeUrl(const std::string& url) {
    return parseUrl(url).described;
}

}  // namespace native
