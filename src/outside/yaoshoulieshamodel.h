// yaoshoulieshamodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class yaoshoulieshamodel : public ModelSingleton<yaoshoulieshamodel> {
public:
    // Registers nothing.
    void initYaoshoulieshaProtocol() {}

    // Starts the model after the hero has been created. (Its original name, "int", is a C++ keyword.)
    void int_() {}

    // Clears and reloads its data.
    void initData() {}

    // Asks for the hunt data of the given kind.
    void requestFengMoData(int kind) {}

    // After a return to the foreground; only the call is counted.
    void EnterForeground() { ++foregroundCalls_; }
    int enterForegroundCalls() const { return foregroundCalls_; }
    void resetCallsForTests() { foregroundCalls_ = 0; }

    // Reset: clears the data of the role that played; nothing is held.
    void finish() {}

    // Enters the demon altar or the demon tower; the entry lies with the model.
    void enterFengMo() {}
    void enterZhenYao() {}

private:
    friend ModelSingleton;
    yaoshoulieshamodel() = default;
    int foregroundCalls_ = 0;
};
