/*
 * Gathers the handler registrations of the installed features into one table sorted by row number,
 * and runs that table once. registerAllProtocol checks and sets a flag, takes the table from
 * rows() and passes it to runRows, which isolates each row so that one failure doesn't stop the
 * others. The table is cached per feature::generation(), while the flag is independent of it:
 * installing other features rebuilds the table at the next rows() call but doesn't run it again
 * until reset() clears the flag. Features therefore have to be installed before
 * registerAllProtocol is called.
 */
#include "gamecore/register/PacketRegister.h"

#include <algorithm>
#include <exception>

#include "common/Log.h"
#include "gamecore/model/Feature.h"

// Defined here and only declared in the header, so fields can be added without touching the files
// that include it. A new field needs a default value, because reset() restores the start-up state
// by assigning a fresh State.
struct PacketRegister::State {
    bool registered = false;
};

// Collects pointers to all handler entries, sorts them by row and copies them into a static table,
// which is kept until the generation changes. Bad numbering is only logged: every entry still
// lands in the table, so no registration is lost. The returned reference stays the same object,
// but a rebuild replaces its contents, so iterators and Row references must not be kept across an
// installation of features.
const std::vector<PacketRegister::Row>& PacketRegister::rows() {
    static std::vector<Row> table;
    // At generation 0 this already matches, so the empty table is returned and nothing is
    // collected.
    static std::size_t builtFor = 0;
    if (builtFor == feature::generation()) return table;
    builtFor = feature::generation();
    // Holds pointers into the descriptors' own handler lists, which avoids copies while sorting;
    // they are used only within this call, and the rows made from them are values.
    std::vector<const feature::Handlers*> all;
    for (const feature::Descriptor* f : feature::installed()) {
        for (const feature::Handlers& h : f->handlers) all.push_back(&h);
    }
    // The sort has to be stable: entries with the same row number keep the order of their features
    // and, within one feature, the order of its handlers. With a plain sort, the order of two
    // registrations on one row would be unspecified.
    std::stable_sort(all.begin(), all.end(),
                     [](const feature::Handlers* a, const feature::Handlers* b) { return a->row < b->row; });
    // The table is static and may still hold the rows of the previous generation; without this
    // they would be run too, and the size used for the numbering check below would be off.
    table.clear();
    // Rows count from 1 without gaps, so the next row should be the table's size plus one. Rows 1,
    // 2, 2 log the third entry as taken, naming both models. Rows 1, 2, 4 log row 4 as following
    // row 2, since the size is 2 and 3 was expected.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const feature::Handlers& h = *all[i];
        // Neighbours are enough to find duplicates, as the sort has put equal row numbers side by
        // side. This test comes first so that a duplicate is reported as taken and not also as out
        // of sequence; i > 0 keeps the first entry from reading before the start.
        if (i > 0 && all[i - 1]->row == h.row) {
            Log::logError("PacketRegister: row", h.row, "is taken by", all[i - 1]->model, "and", h.model);
        } else if (h.row != static_cast<int>(table.size()) + 1) {
            // The size printed is the count of entries added so far, which equals the last row
            // number only while the numbering has been unbroken. After one gap the later rows are
            // therefore logged as well: with 1, 2, 4, 5 both 4 and 5 are reported, so the first
            // message is the one that shows where the gap is.
            Log::logError("PacketRegister: row", h.row, "of", h.model, "follows row", table.size());
        }
        // Added after either message too. Row keeps the model and method as string views and owns
        // no text, so the characters behind them must live as long as the table does.
        table.push_back(Row{h.model, h.method, h.call});
    }
    return table;
}

// The State is created on first use, which makes it ready however early in the program a caller
// asks for it. All access to the flag goes through here, so reset() acts on the same object that
// the other methods read.
PacketRegister::State& PacketRegister::state() {
    static State s;
    return s;
}

// Looks only at the flag, not at the generation, so a table rebuilt for newly installed features
// is not run by a second call. Failed rows are counted and logged here but not reported to the
// caller.
void PacketRegister::registerAllProtocol() {
    if (state().registered) return;
    // Set before the rows run: a row that leads back to this method returns at once instead of
    // starting the whole table again. It also means that hasRegistered() is already true while the
    // rows are running, and stays true when some of them fail, so a later call does not retry
    // those.
    state().registered = true;
    const int failed = runRows(rows());
    if (failed > 0) Log::logError("PacketRegister:registerAllProtocol", failed, "registration(s) failed");
}

// Takes the table as a parameter and leaves the registered flag alone, so it can run any set of
// rows, and each call runs all of them again. An empty table gives 0. Each row's call must point
// to a function, because calling a null pointer is undefined behaviour and not an exception that
// the handlers below could catch.
int PacketRegister::runRows(const std::vector<Row>& table) {
    int failed = 0;
    for (const Row& row : table) {
        // The try block is inside the loop, so an exception ends only its own row. Whatever that
        // row did before it threw is left as it is; nothing is rolled back here.
        try {
            row.call();
        } catch (const std::exception& e) {
            // Counted before logging, in both handlers. With three rows of which the second
            // throws, the first and third still run and the result is 1.
            ++failed;
            // The row's model and method are both logged because a method name alone may be shared
            // by several models.
            Log::logError("PacketRegister:", row.model, row.method, "failed:", e.what());
        } catch (...) {
            // Catches what does not derive from std::exception, where there is no text to log.
            // Without this handler such a throw would leave the loop and skip the remaining rows.
            ++failed;
            Log::logError("PacketRegister:", row.model, row.method, "failed");
        }
    }
    return failed;
}

// Clears the flag only; the table cached by rows() remains. The next registerAllProtocol then runs
// every row again, on top of whatever handlers are still registered.
void PacketRegister::reset() {
    state() = State{};
}

// Tells that the run has been started, not that every row succeeded; only the log shows failures.
bool PacketRegister::hasRegistered() {
    return state().registered;
}
