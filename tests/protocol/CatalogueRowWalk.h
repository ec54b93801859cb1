// The table walk of the catalogue suites: a table row as the catalogue dump
// names it, distinctive sample values of each wire type, the sample bodies of
// an encoder or a decoder with fixed fields, and the dispatcher's banner.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "tests/protocol/CatalogueSession.h"

namespace cattest {

struct DumpRow {
    int sys;
    int sub;
    bool toServer;
    const char* form;  // the forms as the catalogue dump names them
    const char* wire;  // the wire types as the catalogue dump names them
};

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

inline std::string dumpLine(const DumpRow& r) {
    return std::to_string(r.sys) + " " + std::to_string(r.sub) + " " + (r.toServer ? "to_server " : "to_client ") +
           r.form + " " + r.wire;
}

inline std::string label(const DumpRow& r) {
    return "(" + std::to_string(r.sys) + ", " + std::to_string(r.sub) + ") " + (r.toServer ? "to server" : "to client");
}

// The comma-separated wire types of a row of fixed fields ("-": none).
inline std::vector<std::string> wireTypes(const DumpRow& r) {
    std::vector<std::string> out;
    const std::string w = r.wire;
    if (w == "-") return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = w.find(',', start);
        out.push_back(w.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// A distinctive sample of the type for field k: a wrong width or signedness
// changes it; the 64-bit ones lie beyond 2^53, the uint64 beyond INT64_MAX.
inline Value sample(const std::string& type, int k) {
    if (type == "uint8") return 201 + k;
    if (type == "int8") return -101 + k;
    if (type == "uint16") return 60001 + k;
    if (type == "int16") return -30001 + k;
    if (type == "uint32") return 4000000001u + static_cast<unsigned>(k);
    if (type == "int32") return -2000000001 + k;
    if (type == "int64") return -(std::int64_t{1} << 53) - 3 - k;
    if (type == "uint64") return (std::uint64_t{1} << 63) + 7 + static_cast<unsigned>(k);
    if (type == "string") return "字段" + std::to_string(k);
    ADD_FAILURE() << "no sample of " << type;
    return Value();
}

struct EncodeSample {
    std::vector<Value> args;
    Bytes body;
};

// One sample per field, in the row's order, and the body they make.
inline EncodeSample fixedFieldSample(const DumpRow& r) {
    EncodeSample s;
    Body b;
    const auto types = wireTypes(r);
    for (std::size_t k = 0; k < types.size(); ++k) {
        s.args.push_back(sample(types[k], static_cast<int>(k)));
        append(b, types[k], s.args.back());
    }
    s.body = b.bytes();
    return s;
}

struct DecodeSample {
    Bytes body;
    std::vector<Value> values;
    bool packet = false;
    std::size_t position = 0;    // where the handler finds the packet
    std::size_t fieldBytes = 0;  // what the decoder itself reads
};

// A raw pass gets a payload it leaves unread, a no-values entry a byte it
// ignores, a decoded row one sample per field.
inline DecodeSample basicDecodeSample(const DumpRow& r) {
    DecodeSample s;
    const std::string form = r.form;
    if (startsWith(form, "raw-pass")) {
        s.body = Body().u8(1).str("payload");
        s.packet = true;
        return s;
    }
    if (startsWith(form, "no-values")) {
        s.body = Body().u8(1);
        return s;
    }
    const EncodeSample fields = fixedFieldSample(r);
    s.body = fields.body;
    s.values = fields.args;
    s.fieldBytes = s.body.size();
    return s;
}

inline std::string banner(int sys, int sub) {
    return "\n----------PacketDispatcher Error Begin--sid=" + std::to_string(sys) + ", pid=" + std::to_string(sub) +
           "----------\n[";
}

inline std::size_t occurrences(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// Decodes one message directly; gives where the packet stood afterwards.
inline std::size_t decode(int sys, int sub, const Bytes& body) {
    native::NetPacket p = incoming(sys, sub, body);
    PacketDispatcher::do_game_logic(sys, sub, p, static_cast<int>(body.size()));
    return p.position();
}

}  // namespace cattest
