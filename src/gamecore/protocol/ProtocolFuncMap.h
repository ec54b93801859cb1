// The two registries of the message catalogue: encoders by (system id, sub
// id) in protocol_func_map_client, decoders in protocol_func_map_server.
// Each catalogue module assigns its system's slot in both, as one complete
// table built when the module loads (loading it again replaces the table).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "gamecore/protocol/ProtocolRow.h"

// The effective rows of one system in one direction, in ascending sub id.
class SystemTable {
public:
    SystemTable(std::uint8_t sys, std::vector<ProtocolRow> rows);

    std::uint8_t systemId() const { return sys_; }
    // The entry of a sub id; rows of messages outside the catalogue are no entry.
    const ProtocolRow* find(std::uint8_t sub) const {
        const std::int16_t at = index_[sub];
        return at < 0 ? nullptr : &rows_[static_cast<std::size_t>(at)];
    }
    // Every row, the outside ones included.
    const std::vector<ProtocolRow>& rows() const { return rows_; }

private:
    std::uint8_t sys_;
    std::vector<ProtocolRow> rows_;
    std::array<std::int16_t, 256> index_;
};

class ProtocolFuncMap {
public:
    // A table replaced or cleared while a hold is open stays alive until the
    // last hold closes, so that a row being run is never pulled away.
    void assign(std::uint8_t sys, std::shared_ptr<const SystemTable> table);
    // The system's table, or none. The pointer keeps it.
    std::shared_ptr<const SystemTable> system(std::uint8_t sys) const { return systems_[sys]; }
    // The system's table, or none, without a counted reference: valid while
    // a Hold of this registry is open (one thread).
    const SystemTable* peek(std::uint8_t sys) const { return systems_[sys].get(); }
    bool hasSystem(std::uint8_t sys) const { return systems_[sys] != nullptr; }
    void clear();

    // Keeps every table handed out by peek() alive for its own lifetime, also
    // when a module is loaded again meanwhile (a handler may do that). Holds
    // nest; the last one to close releases the tables replaced under them.
    class Hold {
    public:
        explicit Hold(const ProtocolFuncMap& map) : map_(map) { ++map_.holds_; }
        ~Hold() {
            if (--map_.holds_ == 0 && !map_.retired_.empty()) map_.releaseRetired();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const ProtocolFuncMap& map_;
    };

private:
    void retire(std::shared_ptr<const SystemTable> table);
    void releaseRetired() const;

    std::array<std::shared_ptr<const SystemTable>, 256> systems_;
    mutable unsigned holds_ = 0;
    mutable std::vector<std::shared_ptr<const SystemTable>> retired_;
};

extern ProtocolFuncMap protocol_func_map_client;
extern ProtocolFuncMap protocol_func_map_server;

// Every row of both registries as its dump line, in ascending system id, then
// sub id, the row to the server before the row to the client.
std::vector<std::string> catalogueDumpLines();

// The holder of the encoders' argument check, a development aid: the
// encoders run it in debug builds, and the few rows marked for it in every
// build.
class protocol_func_map {
public:
    struct ParamCheck {
        const Value* value = nullptr;  // none: the argument was not given
        std::string_view type;         // "number", "string", "table" or "boolean"
        // A 64-bit field: decimal text passes as a number too.
        bool wide = false;
    };

    // True when every value is present and of its type name. At the first
    // that is not it logs "传入参数类型错误!!! 第 <i> 个参数应该是 <type> 类型"
    // (i counted from 1) and returns false.
    static bool check_param_type(const std::vector<ParamCheck>& checks);
};
