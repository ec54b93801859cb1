/*
 * Runs an httplib server on loopback whose catch-all handlers pass each request to one shared
 * handler. That handler records the request, looks up a reply under the mutex and answers outside
 * it, while test threads change routes and read the record under the same mutex. The constructor
 * returns only once the server is running; stopping wakes delayed replies first and then joins the
 * listening thread.
 */
#include "tests/support/AccountService.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

namespace testsupport {
namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
    void operator()(X509* c) const { X509_free(c); }
};

// A self-signed certificate for 127.0.0.1, valid for a day.
std::pair<std::unique_ptr<X509, CertDeleter>, std::unique_ptr<EVP_PKEY, KeyDeleter>> makeCertificate() {
    // The key is generated anew on each call, so no two services share one.
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, CertDeleter> cert(X509_new());
    if (!key || !cert) throw std::runtime_error("cannot create a test certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(cert.get(), 2);
    // The mask keeps 31 bits, so the serial is never negative.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::random_device{}() & 0x7FFFFFFF));
    // Starting an hour in the past keeps the certificate valid for a client whose clock runs
    // slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equals subject, which makes the certificate its own authority: a client that trusts
    // this one file can verify it.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (!ext) throw std::runtime_error("cannot create a test certificate extension");
        X509_add_ext(cert.get(), ext, -1);
        // X509_add_ext stores a copy, so this one still has to be freed here.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign a test certificate");
    return {std::move(cert), std::move(key)};
}

// For "/a?x=1&y=2" this gives "x=1&y=2"; "/a" and "/a?" both give an empty string.
std::string queryOf(const std::string& target) {
    const auto q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q + 1);
}

}  // namespace

struct AccountService::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;
    std::filesystem::path tempDir;
    std::string caFile;

    // Guards the record, the routes, the fallback and the two stop flags. The other fields are set
    // in the constructor before the listening thread starts and are only read through this struct
    // afterwards.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;  // a request arrived, or the service is stopping
    std::vector<RecordedRequest> requests;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    Handler fallback;
    bool record = true;
    bool stopping = false;
    bool stopped = false;

    void handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r{req.method, req.path, queryOf(req.target), req.body, req.get_header_value("Content-Type")};
        // The handler is copied out and called after the lock is released, so it may itself add
        // routes or read the record, and a slow one does not block other requests.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recording happens before the reply is worked out, so waitForRequests also sees a
            // request whose answer is still delayed.
            if (record) requests.push_back(r);
            if (auto it = routes.find({r.method, r.path}); it != routes.end()) {
                handler = it->second;
            } else {
                handler = fallback;
            }
        }
        changed.notify_all();
        Reply reply = handler ? handler(r) : Reply{404, "no route", "text/plain", {}};
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // True only when the service is stopping, which ends the delay early with a 503. With
            // a 200 ms delay and no stop, the wait times out with false and the configured reply
            // goes out.
            if (changed.wait_for(lock, reply.delay, [&] { return stopping; })) {
                res.status = 503;
                return;
            }
        }
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

AccountService::AccountService() : AccountService(Options{}) {}

AccountService::AccountService(Options options) : impl_(std::make_unique<Impl>()) {
    auto& s = *impl_;
    s.tls = options.tls;
    s.record = options.record;
    if (options.tls) {
        auto [cert, key] = makeCertificate();
        // mkdtemp overwrites the six X characters in place, so the string has to be writable and
        // afterwards holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "account-service-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        s.tempDir = pattern;
        s.caFile = (s.tempDir / "ca.pem").string();
        FILE* f = std::fopen(s.caFile.c_str(), "w");
        // Only the certificate is written; the private key stays in memory.
        if (!f || PEM_write_X509(f, cert.get()) != 1) throw std::runtime_error("cannot write the test certificate");
        std::fclose(f);
        s.server = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    } else {
        s.server = std::make_unique<httplib::Server>();
    }
    if (!s.server->is_valid()) throw std::runtime_error("cannot create the account service");
    // Eight workers, so a stalled reply occupies one while the others keep answering. The server
    // takes ownership of the pool.
    s.server->new_task_queue = [] { return new httplib::ThreadPool(8); };
    // One request per connection and short reads, so stopping never waits on
    // an idle client.
    s.server->set_keep_alive_max_count(1);
    s.server->set_read_timeout(1, 0);
    s.server->set_write_timeout(1, 0);
    // The raw pointer stays valid because Impl lives on the heap and the destructor joins the
    // server thread before freeing it.
    auto handler = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
        impl->handle(req, res);
    };
    // The pattern matches any path and the real lookup happens in handle(), which is why routes
    // can be added while the server is running.
    s.server->Get(".*", handler);
    s.server->Post(".*", handler);
    s.server->Put(".*", handler);
    s.server->Delete(".*", handler);
    s.server->Patch(".*", handler);
    if (options.port != 0) {
        // Address reuse for a quick restart, but not port sharing: a second
        // service on a taken port fails instead of splitting its requests.
        s.server->set_socket_options([](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        // The range is checked before binding, so 70000 is refused without reaching the socket
        // call.
        if (options.port < 0 || options.port > 65535 || !s.server->bind_to_port("127.0.0.1", options.port)) {
            throw std::runtime_error("cannot bind the account service to loopback port " +
                                     std::to_string(options.port));
        }
        s.port = options.port;
    } else {
        s.port = s.server->bind_to_any_port("127.0.0.1");
    }
    if (s.port <= 0) throw std::runtime_error("cannot bind the account service to loopback");
    // The socket is already bound here, so the port is known before the thread starts.
    s.thread = std::thread([server = s.server.get()] { server->listen_after_bind(); });
    // stop() only takes effect once the server runs.
    while (!s.server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

AccountService::~AccountService() {
    // Has to come first: it ends the handlers that still use Impl and the folder. The error code
    // keeps a failed removal from throwing out of the destructor.
    stop();
    std::error_code ec;
    if (!impl_->tempDir.empty()) std::filesystem::remove_all(impl_->tempDir, ec);
}

void AccountService::stop() {
    auto& s = *impl_;
    {
        // Setting the flag under the mutex means a delayed reply cannot miss it between testing
        // the condition and going to sleep. A repeated call returns here.
        std::lock_guard lock(s.mutex);
        if (s.stopped) return;
        s.stopped = true;
        s.stopping = true;
    }
    // Wakes the delayed replies before the join, which would otherwise wait for them, up to 24
    // hours for kStall.
    s.changed.notify_all();
    s.server->stop();
    if (s.thread.joinable()) s.thread.join();
}

void AccountService::route(const std::string& method, const std::string& path, Reply reply) {
    // The reply is captured by value, and each matching request gets its own copy.
    route(method, path, [reply](const RecordedRequest&) { return reply; });
}

void AccountService::route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // Applies from the next lookup on; a request that has already copied its handler finishes with
    // the old one.
    impl_->routes[{method, path}] = std::move(handler);
}

void AccountService::fallback(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->fallback = std::move(handler);
}

std::string AccountService::url(const std::string& pathAndQuery) const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port) + pathAndQuery;
}

int AccountService::port() const {
    return impl_->port;
}

std::string AccountService::caFile() const {
    return impl_->caFile;
}

std::vector<RecordedRequest> AccountService::requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, so the caller can walk it while new requests arrive.
    return impl_->requests;
}

size_t AccountService::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

bool AccountService::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // Counts from the start of the service, not from this call: after two requests, waiting for
    // one more means passing 3. With recording off the count stays 0, so any positive count times
    // out.
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

}  // namespace testsupport
