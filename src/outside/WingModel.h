// WingModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <map>

#include "gamecore/model/ModelSingleton.h"

class WingModel : public ModelSingleton<WingModel> {
public:
    // Registers nothing.
    void initWingProtocol() {}

    // The activated wings by model id: no message brings them here, so the
    // table stays empty unless set.
    const std::map<int, bool>& getHxInfo() const { return hxInfo_; }
    void setHxActivated(int modelId) { hxInfo_[modelId] = true; }
    void fini() { hxInfo_.clear(); }

private:
    friend ModelSingleton;
    WingModel() = default;
    std::map<int, bool> hxInfo_;
};
