/*
 * Builds the lookup table of each system, swaps tables in the two registries, lists all rows and
 * checks argument types. The SystemTable constructor sorts its rows and indexes them by sub id.
 * assign and clear hand the table they replace to retire, which keeps it only while a Hold is
 * open; the last Hold to close calls releaseRetired.
 */
#include "gamecore/protocol/ProtocolFuncMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "gamecore/protocol/ProtocolCodec.h"
#include "native/system/SystemHelpers.h"

ProtocolFuncMap protocol_func_map_client;
ProtocolFuncMap protocol_func_map_server;

SystemTable::SystemTable(std::uint8_t sys, std::vector<ProtocolRow> rows) : sys_(sys), rows_(std::move(rows)) {
    // Must come before the indexing, since index_ stores positions in rows_. Rows with the same
    // sub id keep their given order.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const ProtocolRow& a, const ProtocolRow& b) { return a.sub < b.sub; });
    index_.fill(-1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ProtocolRow& row = rows_[i];
        if (row.direction == Direction::ToClient && readsFields(row)) row.plan = compileDecodePlan(row);
        // Rows outside the catalogue stay listed but get no index, so they may share a sub id with
        // an entry.
        if (!row.isEntry()) continue;
        if (index_[row.sub] >= 0) {
            throw std::logic_error(fmt::format("system {} has two entries for sub id {}", sys, row.sub));
        }
        index_[row.sub] = static_cast<std::int16_t>(i);
    }
}

void ProtocolFuncMap::assign(std::uint8_t sys, std::shared_ptr<const SystemTable> table) {
    std::shared_ptr<const SystemTable> old = std::exchange(systems_[sys], std::move(table));
    retire(std::move(old));
}

void ProtocolFuncMap::clear() {
    for (auto& table : systems_) retire(std::exchange(table, nullptr));
}

void ProtocolFuncMap::retire(std::shared_ptr<const SystemTable> table) {
    // With no hold open the reference ends here, and the table lives on only through pointers
    // given out by system().
    if (table && holds_ > 0) retired_.push_back(std::move(table));
}

void ProtocolFuncMap::releaseRetired() const {
    // Released tables hold rows only: nothing in their destruction opens a hold.
    auto released = std::move(retired_);
    // A moved-from vector has no specified content, so it is emptied explicitly.
    retired_.clear();
}

std::vector<std::string> catalogueDumpLines() {
    std::vector<std::string> lines;
    // An int, because a uint8 counter would wrap to 0 and never reach 256.
    for (int sys = 0; sys < 256; ++sys) {
        const auto client = protocol_func_map_client.system(static_cast<std::uint8_t>(sys));
        const auto server = protocol_func_map_server.system(static_cast<std::uint8_t>(sys));
        static const std::vector<ProtocolRow> kNone;
        const std::vector<ProtocolRow>& out = client ? client->rows() : kNone;
        const std::vector<ProtocolRow>& in = server ? server->rows() : kNone;
        // Both are in ascending sub id: merge them, to server first.
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < out.size() || j < in.size()) {
            // Sub ids 1, 3 to the server and 1, 2 to the client come out as server 1, client 1,
            // client 2, server 3.
            if (j == in.size() || (i < out.size() && out[i].sub <= in[j].sub)) {
                lines.push_back(out[i++].dumpLine());
            } else {
                lines.push_back(in[j++].dumpLine());
            }
        }
    }
    return lines;
}

bool protocol_func_map::check_param_type(const std::vector<ParamCheck>& checks) {
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ParamCheck& check = checks[i];
        bool ok = check.value != nullptr && check.value->checkTypeName() == check.type;
        // The text is not parsed here; any string passes.
        if (!ok && check.wide && check.value != nullptr && check.type == "number") ok = check.value->isString();
        if (!ok) {
            native::SystemHelpers::log(fmt::format("传入参数类型错误!!! 第 {} 个参数应该是 {} 类型", i + 1, check.type),
                                       native::kLogYellow);
            return false;
        }
    }
    return true;
}
