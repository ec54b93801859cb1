// The one place where every feature model registers its message handlers:
// registerAllProtocol calls the registration method of each feature model,
// one after the other, in one fixed order (the table of rows(): the handler
// registrations of every installed feature's descriptor, by their row).
//
// It runs once per run of the program: the enter-game loading window calls
// it when the last feature module has loaded, and a later login in the same
// run finds every handler of the first still in place, so a second call does
// nothing. A row that fails (throws) is logged with the row's model and
// method, and the rows after it still run.
//
// Game thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class PacketRegister {
public:
    PacketRegister() = delete;

    // One row of the table: the model, its registration method and the call.
    struct Row {
        std::string_view model;
        std::string_view method;
        void (*call)();
    };

    // Runs every row of the table in order, the first time only.
    static void registerAllProtocol();
    // True once registerAllProtocol has run in this program.
    static bool hasRegistered();

    // The table, in registration order: built from the installed features
    // (gamecore/model/Feature.h); two registrations on one row, or a row
    // number left out, are logged.
    static const std::vector<Row>& rows();

    // Runs the rows in order; a row that throws is logged and the next one
    // runs. Gives the number of rows that failed.
    static int runRows(const std::vector<Row>& table);

    // Forgets that the table has run, as at start-up;
    // the handlers stay registered (PacketDispatcher::reset empties those).
    static void reset();

private:
    struct State;
    static State& state();
};
