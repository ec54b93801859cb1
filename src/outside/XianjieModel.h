// XianjieModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), its data request does nothing, and the hero's step and star are
// what was set (none by default).
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"

class XianjieModel : public ModelSingleton<XianjieModel> {
public:
    // Registers nothing.
    void initXianjieProtocol() {}

    // Asks for its data.
    void reqInfo() {}

    // The hero's immortal-rank step and star, both counted from 0; either is
    // none before the data has arrived.
    struct Data {
        std::optional<int> step;
        std::optional<int> star;
    };
    const std::optional<Data>& getData() const { return data_; }
    void setData(std::optional<Data> data) { data_ = data; }
    void fini() { data_.reset(); }

private:
    friend ModelSingleton;
    XianjieModel() = default;
    std::optional<Data> data_;
};
