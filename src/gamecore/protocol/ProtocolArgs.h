// What a message handler receives: the values its decoder read and, for the
// raw and leading-fields forms, the received packet (positioned at the first
// body byte, or just after the leading fields).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

struct ProtocolArgs {
    std::vector<Value> values;
    native::NetPacket* packet = nullptr;

    ProtocolArgs() = default;
    explicit ProtocolArgs(std::vector<Value> v, native::NetPacket* p = nullptr) : values(std::move(v)), packet(p) {}

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty() && packet == nullptr; }
    bool hasPacket() const { return packet != nullptr; }

    // The value at a position; ValueError when there is none.
    const Value& at(std::size_t index) const;
    const Value& operator[](std::size_t index) const { return at(index); }

    int asInt(std::size_t index) const { return at(index).asInt(); }
    std::int64_t asInt64(std::size_t index) const { return at(index).asInt64(); }
    std::uint64_t asUInt64(std::size_t index) const { return at(index).asUInt64(); }
    double asDouble(std::size_t index) const { return at(index).asDouble(); }
    bool asBool(std::size_t index) const { return at(index).asBool(); }
    const std::string& asString(std::size_t index) const { return at(index).asString(); }

    // The packet; ValueError when the handler's form passes none.
    native::NetPacket& pack() const;

    // "[v1, v2]" and, when there is one, " + packet at <position>"; for logs.
    std::string toString() const;
};

using ProtocolHandler = std::function<void(const ProtocolArgs&)>;
