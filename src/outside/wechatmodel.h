// wechatmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class wechatmodel : public ModelSingleton<wechatmodel> {
public:
    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // The customer-service SDK's count of unread messages; the count would
    // light the customer-service button: the stand-in notes it.
    void updateCustomer(std::int64_t count) { StandInCalls::note("wechatmodel::updateCustomer", count); }

private:
    friend ModelSingleton;
    wechatmodel() = default;
};
