/*
 * Keeps one request in a static record and sends it again from a timer. setupHttpAutoReconnect
 * fills the record; a call of doHttpAutoReconnect either arms the timer and returns true, or
 * clears the record and returns false once the tries are used up. The timer's callback sends
 * whatever the record holds when it fires.
 */
#include "gamecore/systems/login/model/HttpAutoReconnect.h"

#include <utility>

#include "common/helpers/Callback.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/systems/login/model/LoginStrings.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/secure/Wipe.h"

namespace {

struct Record {
    bool recorded = false;
    std::string address;
    std::string query;
    HttpRequest::Callback handler;
    int tryCount = 0;
    int maxTries = httpautoreconnect::kMaxTries;
    Callback retry;
};

Record& record() {
    static Record r;
    return r;
}

// Leaves the try count and the timer alone; callers that want those ended do it themselves.
void forget(Record& r) {
    r.recorded = false;
    r.address.clear();
    native::wipe(r.query);
    r.handler = nullptr;
}

}  // namespace

void setupHttpAutoReconnect(const std::string& address, const std::string& query, HttpRequest::Callback handler) {
    Record& r = record();
    r.maxTries = httpautoreconnect::kMaxTries;
    if (address.empty()) {
        forget(r);
        r.retry.cancel();
        return;
    }
    // Wiped before the assignment below, which could otherwise release the old buffer with its
    // text still in it.
    native::wipe(r.query);
    r.recorded = true;
    r.address = address;
    r.query = query;
    r.handler = std::move(handler);
    r.tryCount = 0;
}

bool doHttpAutoReconnect() {
    Record& r = record();
    // With a maximum of 10, the first ten calls return true and the eleventh, finding the count at
    // 10, gives up.
    if (r.recorded && r.tryCount < r.maxTries) {
        ++r.tryCount;
        const float delay = httpautoreconnect::delayOf(r.tryCount);
        r.retry.cancel();
        r.retry.start(delay, [](float) {
            // The record is looked up again instead of captured, so the timer holds no second copy
            // of the query that forget() could not wipe.
            Record& now = record();
            if (!now.recorded) return;
            HttpRequest::create(now.address, now.query, now.handler)->send();
        });
        RoleModel::instance().showNotice(STRING(STR_ID_CONNECT_SERVER).value_or(""));
        return true;
    }
    forget(r);
    r.retry.cancel();
    r.tryCount = 0;
    return false;
}

namespace httpautoreconnect {

// Over ten tries the waits add up to 5 + 3 + 8 * 1 = 16 s.
float delayOf(int tryCount) {
    if (tryCount <= 1) return 5.0f;
    if (tryCount == 2) return 3.0f;
    return 1.0f;
}

int tryCount() {
    return record().tryCount;
}

bool hasRecord() {
    return record().recorded;
}

bool retryPending() {
    return !record().retry.isIdle();
}

void reset() {
    Record& r = record();
    forget(r);
    r.retry.cancel();
    r.tryCount = 0;
    r.maxTries = kMaxTries;
}

}  // namespace httpautoreconnect
