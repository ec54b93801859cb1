// A data table read on its first use and kept until it is reset: what every
// table accessor does with the shipped files (res/data/config/...). The
// accessor keeps one in its source, fills it from one file (object or list)
// or by a function of its own for several files, and reads it through get().
//
//   LazyTable<Table>& table() {
//       static auto t = LazyTable<Table>::object(ClimbTowerConfig::kFile, "ClimbTowerConfig:", parse);
//       return t;
//   }
//
// A file that cannot be read is logged under the owner's tag (tablefile::
// readObject, readList) and leaves the table as constructed, so the accessors
// answer their defaults; it is not read again until reset. The table is in
// place before the fill runs: a fill that asks its own accessor sees what it
// has filled so far, not a second reading.
// Only the accessors' sources include this header: it brings in the JSON library.
// Game thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/TableFile.h"

template <typename T>
class LazyTable {
public:
    using Fill = std::function<void(T&)>;
    using Parse = void (*)(T&, const nlohmann::json&);

    explicit LazyTable(Fill fill) : fill_(std::move(fill)) {}

    // The table of a file whose top level is an object, handed to parse.
    static LazyTable object(std::string_view file, std::string_view owner, Parse parse) {
        return LazyTable([file = std::string(file), owner = std::string(owner), parse](T& table) {
            if (auto json = tablefile::readObject(file, owner)) parse(table, *json);
        });
    }
    // The same for a file whose top level is a list of rows.
    static LazyTable list(std::string_view file, std::string_view owner, Parse parse) {
        return LazyTable([file = std::string(file), owner = std::string(owner), parse](T& table) {
            if (auto json = tablefile::readList(file, owner)) parse(table, *json);
        });
    }

    // The table, filled on the first call since construction or reset.
    T& get() {
        if (!table_) {
            table_.emplace();
            fill_(*table_);
        }
        return *table_;
    }
    // Forgets the table: the next get reads it again.
    void reset() { table_.reset(); }
    // Puts a table read elsewhere (a text given by the caller) in place of the file's.
    void set(T table) { table_ = std::move(table); }

private:
    Fill fill_;
    std::optional<T> table_;
};
