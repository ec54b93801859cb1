// Walks every row of systems 0, 1, 4, 15 and 255: the catalogue holds exactly
// these rows; every encoder writes its sample arguments byte for byte; every
// decoder hands its handler the sample values (or the packet, at its first
// body byte); the messages outside the catalogue reach no handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gamecore/protocol/ProtocolFuncMap.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::append;
using cattest::Body;
using cattest::Bytes;

enum class Form { Fixed, Empty, Decoded, Raw, NoValues, NoEncoder, NoDecoder };

struct TableRow {
    int sys;
    int sub;
    bool toServer;
    Form form;
    const char* types;       // wire types separated by ';'
    const char* extra = "";  // further forms the dump names, joined by '+'
};

constexpr bool S = true;   // to server
constexpr bool C = false;  // to client

// The tables of the five systems, in their order.
const std::vector<TableRow>& tables() {
    static const std::vector<TableRow> rows = {
        // system 0
        {0, 1, S, Form::Fixed, "uint32;uint32"},
        {0, 1, C, Form::Decoded, "int32;int32;int32"},
        {0, 2, S, Form::Fixed, "uint32"},
        {0, 2, C, Form::Raw, ""},
        {0, 3, S, Form::Fixed, "int64"},
        {0, 3, C, Form::Raw, ""},
        {0, 4, S, Form::Empty, ""},
        {0, 4, C, Form::Raw, ""},
        {0, 5, S, Form::Fixed, "int64;uint8;uint32"},
        {0, 5, C, Form::Decoded, "int64"},
        {0, 6, S, Form::Fixed, "uint64;uint8;int32"},
        {0, 6, C, Form::Raw, ""},
        {0, 7, S, Form::Fixed, "uint32"},
        {0, 7, C, Form::Raw, ""},
        {0, 8, S, Form::Empty, "", "defined-twice"},
        {0, 8, C, Form::Decoded, "int64;int32;int32"},
        {0, 9, C, Form::Decoded, "int64;int32;int32;int32;int32"},
        {0, 10, C, Form::Decoded, "uint32"},
        {0, 11, C, Form::Decoded, "uint8;int64;uint8;uint32"},
        {0, 12, S, Form::Fixed, "int32"},
        {0, 12, C, Form::Decoded, "uint8;uint8;string"},
        {0, 13, C, Form::Decoded, "uint16;uint16;int32;int32;int32"},
        {0, 14, C, Form::Decoded, "int64;int32;int32;uint64;int8"},
        {0, 15, C, Form::Decoded, "int64"},
        {0, 16, C, Form::Decoded, "int64;uint8;uint16;uint16;uint8"},
        {0, 17, C, Form::Decoded, "int64"},
        {0, 18, C, Form::Decoded, "int64;uint16;uint8;uint8;uint16;uint16;int64;uint16;uint16"},
        {0, 19, C, Form::Decoded, "int64;int64;uint8;uint16;int32"},
        {0, 20, C, Form::Decoded, "int64"},
        {0, 22, C, Form::Raw, ""},
        {0, 23, C, Form::Decoded, "uint64;uint16;uint16;uint16;uint16;uint8;uint8"},
        {0, 24, C, Form::Decoded, "uint8;uint8;uint32;uint32;uint32"},
        {0, 25, C, Form::Decoded, "int64;uint8"},
        {0, 26, C, Form::Decoded, "int64;uint8;uint8;uint16"},
        {0, 27, C, Form::Decoded, "int64;uint16;uint8;uint16;uint32;uint32"},
        {0, 28, C, Form::Raw, ""},
        {0, 29, C, Form::Raw, ""},
        {0, 31, C, Form::Decoded, "uint64;uint32"},
        {0, 32, C, Form::Decoded, "int16;int16;uint16;uint32"},
        {0, 33, C, Form::Decoded, "uint64;uint8"},
        {0, 34, C, Form::Decoded, "int64"},
        {0, 35, S, Form::NoEncoder, ""},
        {0, 35, C, Form::Decoded, "int8"},
        {0, 36, C, Form::Decoded, "int64;uint16;uint16;int8"},
        {0, 37, C, Form::Decoded, "int64;uint32"},
        {0, 38, C, Form::Decoded, "uint32"},
        {0, 39, C, Form::Decoded, "uint64;uint8;uint16"},
        {0, 40, C, Form::Decoded, "uint64;string"},
        {0, 41, C, Form::Raw, ""},
        {0, 42, C, Form::Decoded, "uint16;uint16"},
        {0, 43, C, Form::Raw, ""},
        {0, 44, C, Form::Decoded, "int64"},
        {0, 45, C, Form::Decoded, "int32;uint32"},
        {0, 46, C, Form::Decoded, "int32"},
        {0, 47, C, Form::Decoded, "int32;int8;uint32"},
        {0, 48, C, Form::Decoded, "uint64;uint8"},
        {0, 49, C, Form::Decoded, "uint32;uint32;uint32"},
        {0, 50, C, Form::Decoded, "int32;int32"},
        {0, 51, C, Form::Decoded, "int64"},
        {0, 52, C, Form::Raw, "", "log-line"},
        {0, 53, C, Form::NoValues, ""},
        {0, 54, C, Form::Raw, ""},
        {0, 55, C, Form::Decoded, "uint8;int32"},
        {0, 56, C, Form::Raw, ""},
        {0, 57, S, Form::Empty, ""},
        {0, 57, C, Form::Raw, ""},
        {0, 58, C, Form::Raw, ""},
        {0, 59, C, Form::Raw, ""},
        {0, 60, C, Form::Raw, ""},
        {0, 61, C, Form::NoDecoder, "string"},
        {0, 62, C, Form::NoDecoder, "int8"},
        {0, 63, C, Form::Raw, ""},
        {0, 64, S, Form::Fixed, "int32;int32"},
        {0, 64, C, Form::Raw, ""},
        // system 1
        {1, 0, S, Form::NoEncoder, "string;string;int32"},
        {1, 0, C, Form::NoDecoder, "uint8;int32;string;int32;string;string"},
        {1, 1, S, Form::Fixed, "int32;int32;int32;int32"},
        {1, 2, S, Form::Fixed, "uint16;uint16;uint8"},
        {1, 3, S, Form::Empty, ""},
        {1, 4, S, Form::Fixed, "int64;int32;int32;int32;int32"},
        {1, 5, S, Form::Fixed, "uint16;uint16", "without-argument-check"},
        {1, 5, C, Form::Raw, ""},
        {1, 6, S, Form::Fixed, "uint16;int16;int16;int8", "without-argument-check"},
        {1, 6, C, Form::Decoded, "uint8"},
        {1, 7, S, Form::Empty, "", "without-argument-check"},
        {1, 8, S, Form::Empty, "", "without-argument-check"},
        {1, 9, S, Form::Empty, "", "without-argument-check"},
        {1, 9, C, Form::Decoded, "int8"},
        {1, 13, S, Form::Fixed, "uint16;uint16;uint16;uint8", "without-argument-check"},
        {1, 20, S, Form::Fixed, "uint8"},
        // system 4
        {4, 1, C, Form::Raw, ""},
        {4, 2, C, Form::Raw, ""},
        {4, 3, C, Form::Raw, ""},
        {4, 4, C, Form::Raw, ""},
        // system 15
        {15, 1, S, Form::Fixed, "int64;uint8"},
        {15, 1, C, Form::Decoded, "int64"},
        {15, 2, C, Form::Raw, ""},
        {15, 3, C, Form::Decoded, "int64"},
        {15, 4, C, Form::Raw, ""},
        {15, 5, S, Form::Fixed, "int64;uint8"},
        {15, 5, C, Form::Raw, ""},
        {15, 6, C, Form::Raw, ""},
        {15, 7, C, Form::Raw, ""},
        // system 255
        {255, 1, S, Form::Fixed, "int32;string;string"},
        {255, 1, C, Form::Decoded, "uint8"},
        {255, 2, S, Form::Fixed, "string;int8;int8;int8;int8;string"},
        {255, 2, C, Form::Decoded, "int32;uint8"},
        {255, 3, S, Form::Fixed, "int32"},
        {255, 3, C, Form::Decoded, "int32;int8"},
        {255, 4, S, Form::Empty, ""},
        {255, 4, C, Form::Raw, ""},
        {255, 5, S, Form::Fixed, "int32;string"},
        {255, 5, C, Form::Decoded, "uint8"},
        {255, 6, S, Form::Fixed, "uint8"},
        {255, 6, C, Form::Decoded, "uint8;uint8;string"},
        {255, 7, S, Form::Empty, ""},
        {255, 7, C, Form::Decoded, "uint8;uint8"},
        {255, 8, S, Form::Empty, ""},
        {255, 8, C, Form::Decoded, "uint8;uint8"},
        {255, 9, S, Form::Fixed, "int32;string"},
        {255, 9, C, Form::Decoded, "int32;string;int32;string"},
        {255, 10, S, Form::NoEncoder, "int32;int32"},
    };
    return rows;
}

std::vector<std::string> typesOf(const TableRow& r) {
    std::vector<std::string> out;
    std::string t = r.types;
    std::size_t start = 0;
    while (start < t.size()) {
        const std::size_t at = t.find(';', start);
        out.push_back(t.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// A distinctive sample of the type for argument or field k: every one sits
// where a wrong width or signedness would change it; the 64-bit ones lie
// beyond 2^53 (and the uint64 beyond INT64_MAX).
Value sample(const std::string& type, int k) {
    if (type == "uint8") return 200 + k;
    if (type == "int8") return -100 + k;
    if (type == "uint16") return 60000 + k;
    if (type == "int16") return -30000 + k;
    if (type == "uint32") return 4000000000u + static_cast<unsigned>(k);
    if (type == "int32") return -2000000000 + k;
    if (type == "int64") return -(std::int64_t{1} << 53) - 1 - k;
    if (type == "uint64") return (std::uint64_t{1} << 63) + 5 + static_cast<unsigned>(k);
    if (type == "string") return "值" + std::to_string(k);
    ADD_FAILURE() << "unknown type " << type;
    return Value();
}

struct Sampled {
    std::vector<Value> values;
    Bytes body;
};

Sampled sampled(const TableRow& r) {
    Sampled s;
    Body b;
    const auto types = typesOf(r);
    for (std::size_t k = 0; k < types.size(); ++k) {
        s.values.push_back(sample(types[k], static_cast<int>(k)));
        append(b, types[k], s.values.back());
    }
    s.body = b.bytes();
    return s;
}

std::string formName(const TableRow& r) {
    std::string f;
    switch (r.form) {
        case Form::Fixed:
            f = "fixed-fields";
            break;
        case Form::Empty:
            f = "empty-body";
            break;
        case Form::Decoded:
            f = "decoded";
            break;
        case Form::Raw:
            f = "raw-pass";
            break;
        case Form::NoValues:
            f = "no-values";
            break;
        case Form::NoEncoder:
            f = "no-encoder";
            break;
        case Form::NoDecoder:
            f = "no-decoder";
            break;
    }
    if (*r.extra) f += std::string("+") + r.extra;
    return f;
}

bool inSystems(int sys) {
    return sys == 0 || sys == 1 || sys == 4 || sys == 15 || sys == 255;
}

TEST(CatalogueTables, TheCatalogueHoldsExactlyTheRowsOfTheTables) {
    cattest::resetCatalogue();
    loadAllProtocols();
    std::vector<std::string> expected;
    for (const TableRow& r : tables()) {
        std::string types = r.types;
        std::replace(types.begin(), types.end(), ';', ',');
        expected.push_back(std::to_string(r.sys) + " " + std::to_string(r.sub) + " " +
                           (r.toServer ? "to_server " : "to_client ") + formName(r) + " " +
                           (types.empty() ? "-" : types));
    }
    std::vector<std::string> actual;
    for (const std::string& line : catalogueDumpLines()) {
        if (inSystems(std::stoi(line.substr(0, line.find(' '))))) actual.push_back(line);
    }
    EXPECT_EQ(actual, expected);
    // A module with no messages to send still has its (empty) encoder table.
    ASSERT_TRUE(protocol_func_map_client.hasSystem(4));
    EXPECT_TRUE(protocol_func_map_client.system(4)->rows().empty());
    cattest::resetCatalogue();
}

TEST(CatalogueTables, EveryEncoderWritesItsSampleArgumentsByteForByte) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    std::vector<std::pair<const TableRow*, Sampled>> sent;
    for (const TableRow& r : tables()) {
        if (!r.toServer) continue;
        Sampled s = sampled(r);
        PacketDispatcher::send_protocol(r.sys, r.sub, s.values);
        if (r.form != Form::NoEncoder) sent.emplace_back(&r, std::move(s));
    }
    const auto frames = session.frames(sent.size());
    ASSERT_EQ(frames.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const TableRow& r = *sent[i].first;
        SCOPED_TRACE(testing::Message() << "(" << r.sys << ", " << r.sub << ") to server");
        EXPECT_EQ(frames[i].series, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(frames[i].systemId, r.sys);
        EXPECT_EQ(frames[i].subId, r.sub);
        EXPECT_EQ(frames[i].body, sent[i].second.body);
    }
}

TEST(CatalogueTables, EveryDecoderHandsItsHandlerTheSampleValues) {
    cattest::resetCatalogue();
    loadAllProtocols();
    cattest::Recorder rec;
    for (const TableRow& r : tables()) {
        if (!r.toServer) rec.listen(r.sys, r.sub);
    }
    for (const TableRow& r : tables()) {
        if (r.toServer) continue;
        SCOPED_TRACE(testing::Message() << "(" << r.sys << ", " << r.sub << ") to client");
        rec.calls.clear();
        Sampled s = sampled(r);
        // A raw payload: bytes the decoder must leave alone.
        if (r.form == Form::Raw || r.form == Form::NoValues) s.body = Body().u8(1).str("payload");
        auto p = cattest::incoming(r.sys, r.sub, s.body);
        PacketDispatcher::do_game_logic(r.sys, r.sub, p, static_cast<int>(s.body.size()));
        switch (r.form) {
            case Form::Decoded:
                ASSERT_EQ(rec.calls.size(), 1u);
                EXPECT_EQ(rec.calls[0].call.values, s.values) << Value(rec.calls[0].call.values).toString();
                EXPECT_FALSE(rec.calls[0].call.hadPacket);
                EXPECT_EQ(p.remaining(), 0u) << "every field read";
                break;
            case Form::Raw:
                ASSERT_EQ(rec.calls.size(), 1u);
                EXPECT_TRUE(rec.calls[0].call.values.empty());
                EXPECT_TRUE(rec.calls[0].call.hadPacket);
                EXPECT_EQ(rec.calls[0].call.position, 0u);
                EXPECT_EQ(rec.calls[0].call.remaining, s.body.size());
                break;
            case Form::NoValues:
                ASSERT_EQ(rec.calls.size(), 1u);
                EXPECT_TRUE(rec.calls[0].call.values.empty());
                EXPECT_FALSE(rec.calls[0].call.hadPacket);
                break;
            case Form::NoDecoder:
                EXPECT_TRUE(rec.calls.empty()) << "read by the network session, never dispatched";
                break;
            default:
                ADD_FAILURE() << "no decoder form";
                break;
        }
    }
    cattest::resetCatalogue();
}

TEST(CatalogueTables, TeleportPointKindMinusOneGoesIntoItsUint8FieldAs255) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    PacketDispatcher::send_protocol(1, 2, {10, 20, -1});
    PacketDispatcher::send_protocol(1, 1, {5, 6, 5, 6});  // a stop: the point twice
    const auto frames = session.frames(2);
    EXPECT_EQ(frames.at(0).body, Bytes(Body().u16(10).u16(20).u8(255)));
    EXPECT_EQ(frames.at(1).body, Bytes(Body().i32(5).i32(6).i32(5).i32(6)));
}

TEST(CatalogueTables, RoleCreationWritesTextsAndInt8sWhateverTheCallerPasses) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    PacketDispatcher::send_protocol(255, 2, {"名字", 1, true, 300, "2", "corvel"});
    const auto frames = session.frames(1);
    EXPECT_EQ(frames.at(0).body, Bytes(Body().str("名字").i8(1).i8(1).i8(44).i8(2).str("corvel")));
}

TEST(CatalogueTables, AHandleAbove2To53RoundTripsExactlyThroughEncoderAndDecoder) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    const std::int64_t handle = (std::int64_t{1} << 53) + 1;
    const std::uint64_t npc = 18446744073709551557u;  // above INT64_MAX
    // The hero's target (0, 3) and the dialog answer (0, 6) to the server ...
    PacketDispatcher::send_protocol(0, 3, {handle});
    PacketDispatcher::send_protocol(0, 6, {npc, 1, 2});
    const auto frames = session.frames(2);
    EXPECT_EQ(frames.at(0).body, Bytes(Body().i64(handle)));
    // ... and the same bytes back as an entity removal (0, 5) and a quest mark (0, 33).
    cattest::Recorder rec;
    rec.listen(0, 5);
    rec.listen(0, 33);
    Bytes mark(frames.at(1).body.begin(), frames.at(1).body.begin() + 9);
    session.deliver({native::Frame{1, 0, 5, frames.at(0).body}, native::Frame{2, 0, 33, mark}});
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0].call.values.at(0).asInt64(), handle);
    EXPECT_EQ(rec.calls[1].call.values.at(0).asUInt64(), npc);
    // Decimal text is taken the same way.
    PacketDispatcher::send_protocol(0, 3, {std::to_string(handle)});
    EXPECT_EQ(session.frames(3).at(2).body, Bytes(Body().i64(handle)));
}

TEST(CatalogueTables, MessagesOutsideTheCatalogueSendNothing) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    PacketDispatcher::send_protocol(0, 35, {2, 100, Value::list({})});
    PacketDispatcher::send_protocol(1, 0, {"name", "secret", 1});
    PacketDispatcher::send_protocol(255, 10, {1, 1});
    PacketDispatcher::send_protocol(4, 1);  // system 4 sends nothing
    PacketDispatcher::send_protocol(0, 4);
    const auto frames = session.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].subId, 4);
    EXPECT_EQ(frames[0].series, 1);
}

}  // namespace
