// The client's HTTP requests against the loopback account service: one in
// flight, the newest waiting request next, success for 200 to 206 only, GET
// with the parameters after "?", a request sent from a callback first, and
// no parameter text in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/net/HttpRequest.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"

namespace {

using testsupport::AccountService;
using testsupport::Reply;

// What one callback received. The code is 0 for success; the message is then the reply's body, and
// otherwise the status as text.
struct Result {
    std::string name;
    int code;
    std::string message;
};

class Http : public ::testing::Test {
protected:
    void TearDown() override {
        // The queue is static and outlives the test, while the callbacks hold a pointer to this
        // fixture. Whatever is left must go before the fixture does.
        HttpRequest::dropAll();
        service.stop();
    }
    // A request to `path` whose callback records its result under `name`.
    std::shared_ptr<HttpRequest> request(const std::string& name, const std::string& path, const std::string& params,
                                         std::string method = {}) {
        // Creates the request without sending it, so a test can choose the moment. With no method
        // given, it goes out as GET.
        return HttpRequest::create(
            service.url(path), params,
            [this, name](int code, const std::string& message) {
                results.push_back({name, code, message});
            },
            false, std::move(method));
    }
    // Runs the frame poll until at least n callbacks have recorded a result. Callers assert the
    // answer, since they index into the results afterwards.
    bool waitForResults(std::size_t n) {
        return testsupport::pumpUntil([&] { return results.size() >= n; });
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& r : results) out.push_back(r.name);
        return out;
    }

    AccountService service;
    // Filled in the order in which the callbacks run, which the queue tests compare by name.
    std::vector<Result> results;
};

TEST_F(Http, TheStatusDecidesSuccess) {
    struct Case {
        int status;
        int code;
        std::string message;
    };
    // 206 and 207 mark the upper border of success. The service replies "body" to the failing ones
    // as well, but the callback gets the status text instead.
    const std::vector<Case> cases = {
        {200, 0, "body"}, {204, 0, ""}, {206, 0, "body"}, {207, 4, "207"}, {404, 4, "404"}, {500, 4, "500"},
    };
    for (const auto& c : cases) {
        const std::string path = "/status/" + std::to_string(c.status);
        // Status 204 means no content, so its reply has no body and success comes with an empty
        // message.
        service.route("GET", path, Reply{c.status, c.status == 204 ? "" : "body"});
        // Without this the wait for one result would be met by the previous case.
        results.clear();
        request(path, path, "a=1")->send();
        ASSERT_TRUE(waitForResults(1)) << c.status;
        EXPECT_EQ(results[0].code, c.code) << c.status;
        EXPECT_EQ(results[0].message, c.message) << c.status;
    }
}

TEST_F(Http, NoReplyAtAllFailsWithTheReadyState) {
    // The address is taken while the service still runs; after the stop nobody answers there.
    const std::string url = service.url("/gone");
    service.stop();
    HttpRequest::create(url, "x=1", [this](int code, const std::string& m) {
        results.push_back({"gone", code, m});
    })->send();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results[0].code, HttpRequest::kReadyStateDone);
    // No reply means no HTTP status, so the message is "0".
    EXPECT_EQ(results[0].message, "0");
}

TEST_F(Http, TheParametersGoAfterTheQuestionMarkAndPostAsFourthArgumentStillGets) {
    service.route("GET", "/list", Reply{200, "ok"});
    // TYPE_POST in the place of the flag, which has no effect.
    HttpRequest::create(
        service.url("/list"), "user=a&pw=b",
        [this](int c, const std::string& m) {
            results.push_back({"list", c, m});
        },
        HttpRequest::TYPE_POST)
        ->send();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results[0].code, 0);
    const auto got = service.requests();
    // One request exactly: the unused flag must not cause a second one.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].query, "user=a&pw=b");
    EXPECT_TRUE(got[0].body.empty());
}

// Waiting requests leave the queue like a stack: after "first" come "fourth", "third" and
// "second".
TEST_F(Http, OneRequestInFlightAndTheNewestWaitingGoesNext) {
    // Completions arrive only inside the frame poll: all four are queued
    // before the first one ends.
    service.route("GET", "/slow", Reply{200, "slow"});
    service.route("GET", "/fast", Reply{200, "fast"});
    request("first", "/slow", "n=1")->send();
    EXPECT_TRUE(HttpRequest::busy());
    request("second", "/fast", "n=2")->send();
    request("third", "/fast", "n=3")->send();
    request("fourth", "/fast", "n=4")->send();
    // The request in flight is not counted among the waiting.
    EXPECT_EQ(HttpRequest::waitingCount(), 3u);
    ASSERT_TRUE(waitForResults(4));
    EXPECT_EQ(order(), (std::vector<std::string>{"first", "fourth", "third", "second"}));
    // The service saw them one after the other in that order.
    std::vector<std::string> queries;
    for (const auto& r : service.requests()) queries.push_back(r.query);
    // The callbacks' order alone would not prove that the requests were sent in turn, so the
    // service's own list is compared too.
    EXPECT_EQ(queries, (std::vector<std::string>{"n=1", "n=4", "n=3", "n=2"}));
    EXPECT_FALSE(HttpRequest::busy());
}

TEST_F(Http, ARequestSentFromACallbackStartsBeforeTheWaitingOnes) {
    service.route("GET", "/slow", Reply{200, "slow"});
    service.route("GET", "/fast", Reply{200, "fast"});
    // Built before the callback needs it and held here until it is sent from inside.
    std::shared_ptr<HttpRequest> inner = request("from-callback", "/fast", "n=9");
    HttpRequest::create(service.url("/slow"), "n=1", [&](int code, const std::string& m) {
        results.push_back({"first", code, m});
        EXPECT_FALSE(HttpRequest::busy()) << "the slot is free while the callback runs";
        inner->send();
        EXPECT_TRUE(HttpRequest::busy()) << "the new request started at once";
    })->send();
    // Already waiting when the first request ends. If the queue took its next one before running
    // the callback, this would come second.
    request("waiting", "/fast", "n=2")->send();
    ASSERT_TRUE(waitForResults(3));
    EXPECT_EQ(order(), (std::vector<std::string>{"first", "from-callback", "waiting"}));
}

// The log may show where a request goes, but neither the names nor the values of its parameters,
// as these can carry a password.
TEST_F(Http, TheLogNamesTheAddressButNeverTheParameters) {
    service.route("GET", "/login", Reply{200, "ok"});
    native::ScopedLogCapture log;
    request("login", "/login", "account=hero&password=s3cret")->send();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_TRUE(log.contains("客户端请求")) << log.text();
    EXPECT_TRUE(log.contains("/login")) << log.text();
    EXPECT_FALSE(log.contains("s3cret")) << log.text();
    EXPECT_FALSE(log.contains("account=")) << log.text();
}

TEST_F(Http, AThrowingCallbackDoesNotStopTheQueue) {
    service.route("GET", "/slow", Reply{200, "slow"});
    service.route("GET", "/fast", Reply{200, "fast"});
    // This callback records nothing, so the single result awaited below belongs to "next".
    HttpRequest::create(service.url("/slow"), "n=1", [](int, const std::string&) {
        throw std::runtime_error("broken caller");
    })->send();
    request("next", "/fast", "n=2")->send();
    // Capturing from here is early enough: the callback throws only once the poll runs in the wait
    // below.
    native::ScopedLogCapture log;
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(order(), std::vector<std::string>{"next"});
    EXPECT_TRUE(log.contains("broken caller")) << log.text();
}

}  // namespace
