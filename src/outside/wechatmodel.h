// wechatmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/model/ModelSingleton.h"

class wechatmodel : public ModelSingleton<wechatmodel> {
public:
    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // The customer-service SDK's count of unread messages; the stand-in keeps the last.
    void updateCustomer(std::int64_t count) { lastCustomerCount_ = count; }
    std::optional<std::int64_t> lastCustomerCount() const { return lastCustomerCount_; }

private:
    friend ModelSingleton;
    wechatmodel() = default;
    std::optional<std::int64_t> lastCustomerCount_;
};
