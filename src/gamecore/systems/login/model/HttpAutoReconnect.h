// The automatic retry of a failed request to the account service.
//
// One record for the whole client: the last request recorded (address,
// query, reply function), a try count from 0 to the maximum 10, and one
// pending one-shot retry. A request recorded later replaces the one before.
// A retry waits 5 s the first time, 3 s the second time and 1 s every time
// after; each retry shows the toast of STR_ID_CONNECT_SERVER. A request that
// keeps failing thus goes out 11 times in all.
//
// The record holds the query, which can carry a password: it stays in
// memory only, is overwritten when forgotten and never reaches a log.
// Game thread only.
#pragma once

#include <string>

#include "gamecore/net/HttpRequest.h"

// Records a request with try count 0 (the maximum back at 10). Without an
// address it forgets the record and cancels a pending retry.
void setupHttpAutoReconnect(const std::string& address = {}, const std::string& query = {},
                            HttpRequest::Callback handler = {});

// When a request is recorded and its try count is below the maximum: raises
// the count, schedules the request again after the count's delay (a pending
// retry is cancelled first), shows the toast of STR_ID_CONNECT_SERVER and
// gives true. Otherwise forgets the record, cancels a pending retry, sets
// the count to 0 and gives false.
bool doHttpAutoReconnect();

namespace httpautoreconnect {

inline constexpr int kMaxTries = 10;

// The delay of the given try (1 for the first retry).
float delayOf(int tryCount);
// The try count and whether a request is recorded or a retry pending.
int tryCount();
bool hasRecord();
bool retryPending();

// Forgets everything and cancels a pending retry, as at start.
void reset();

}  // namespace httpautoreconnect
