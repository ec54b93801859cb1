// The table walk of the catalogue suites: a table row as the catalogue dump
// names it, distinctive sample values of each wire type, the sample bodies of
// an encoder or a decoder with fixed fields, the dispatcher's banner, the four
// walks over a table (the dump, the encoders, the decoders, the bodies one
// byte short), and the walks of named cases (messages to the client, requests
// and their bodies, log lines).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueSession.h"
#include "tests/support/LogLines.h"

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

// The wire text split at its top-level commas ("-": none):
// "uint8,count*(int32,int32)" gives "uint8" and "count*(int32,int32)".
inline std::vector<std::string> splitFields(const std::string& wire) {
    std::vector<std::string> out;
    if (wire == "-") return out;
    std::string cur;
    int depth = 0;
    for (char ch : wire) {
        if (ch == '(' || ch == '{') ++depth;
        if (ch == ')' || ch == '}') --depth;
        if (ch == ',' && depth == 0) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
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
    const auto types = splitFields(r.wire);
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

inline bool hasForm(const DumpRow& r, std::string_view form) {
    return std::string_view(r.form).find(form) != std::string_view::npos;
}

// A title id or attachment record: int32 id, int8 flag.
inline Value idRecord(std::int32_t id, std::int8_t flag) {
    return Value::record(
        [=](native::NetPacket& p) {
            p.writeInt(id);
            p.writeChar(flag);
        },
        "id record");
}

// The members of a "name:type,name:type" or "type,type" list.
inline std::vector<std::pair<std::string, std::string>> members(const std::string& inner) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& t : splitFields(inner)) {
        const std::size_t colon = t.find(':');
        if (colon == std::string::npos) {
            out.emplace_back("", t);
        } else {
            out.emplace_back(t.substr(0, colon), t.substr(colon + 1));
        }
    }
    return out;
}

// Two elements of a list ("(int32,int32)", "{series:int32}", "record"): the
// values and their bytes. A one-type parenthesis is a plain value.
inline std::pair<Value::List, Bytes> twoElements(const std::string& element, int k) {
    Value::List items;
    Body b;
    for (int e = 0; e < 2; ++e) {
        const int base = k + 10 * (e + 1);
        if (element == "record") {
            items.push_back(idRecord(base, static_cast<std::int8_t>(-e - 1)));
            b.i32(base).i8(static_cast<std::int8_t>(-e - 1));
            continue;
        }
        const bool keyed = element.front() == '{';
        const auto ms = members(element.substr(1, element.size() - 2));
        if (!keyed && ms.size() == 1) {
            items.push_back(sample(ms[0].second, base));
            append(b, ms[0].second, items.back());
            continue;
        }
        Value::List tuple;
        Value::Map map;
        for (std::size_t j = 0; j < ms.size(); ++j) {
            Value v = sample(ms[j].second, base + static_cast<int>(j));
            append(b, ms[j].second, v);
            if (keyed) {
                map[ms[j].first] = v;
            } else {
                tuple.push_back(v);
            }
        }
        items.push_back(keyed ? Value(std::move(map)) : Value(std::move(tuple)));
    }
    return {std::move(items), b.bytes()};
}

// Sample arguments of an encoder from its wire text: a sample per field; a
// count of 2 and two elements for a counted list; three elements for a list
// to the end; a map for keyed fields; a fixed field takes an argument other
// than its value and writes its value; the int8 fields of a row with a
// boolean argument take true and false in turn (written 1 and 0); an entry
// that ignores its arguments gets one and writes nothing.
inline EncodeSample tableEncodeSample(const DumpRow& r) {
    EncodeSample s;
    Body b;
    if (hasForm(r, "arguments-ignored")) {
        s.args = {5};
        return s;
    }
    const auto ts = splitFields(r.wire);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const std::string& t = ts[i];
        const int k = static_cast<int>(i);
        if (i + 1 < ts.size() && startsWith(ts[i + 1], "count*")) {
            s.args.push_back(2);
            append(b, t, 2);
            auto [items, bytes] = twoElements(ts[i + 1].substr(6), k);
            s.args.emplace_back(std::move(items));
            b.raw(bytes);
            ++i;
        } else if (startsWith(t, "end*")) {
            Value::List items;
            const std::string type = t.substr(5, t.size() - 6);
            for (int e = 0; e < 3; ++e) {
                items.push_back(sample(type, k + e));
                append(b, type, items.back());
            }
            s.args.emplace_back(std::move(items));
        } else if (t.front() == '{') {
            Value::Map map;
            for (const auto& [name, type] : members(t.substr(1, t.size() - 2))) {
                map[name] = sample(type, k + static_cast<int>(map.size()));
                append(b, type, map[name]);
            }
            s.args.emplace_back(std::move(map));
        } else if (t.front() == '[') {
            const std::string type = t.substr(1, t.size() - 2);
            s.args.push_back(sample(type, k));
            append(b, type, s.args.back());
        } else if (t.find('=') != std::string::npos) {
            const std::string type = t.substr(0, t.find('='));
            s.args.push_back(7);
            append(b, type, std::stoi(t.substr(t.find('=') + 1)));
        } else if (t == "int8" && hasForm(r, "boolean-argument")) {
            const bool flag = k % 2 == 0;
            s.args.emplace_back(flag);
            b.u8(flag ? 1 : 0);
        } else {
            s.args.push_back(sample(t, k));
            append(b, t, s.args.back());
        }
    }
    s.body = b.bytes();
    return s;
}

inline std::string banner(int sys, int sub) {
    return "\n----------PacketDispatcher Error Begin--sid=" + std::to_string(sys) + ", pid=" + std::to_string(sub) +
           "----------\n[";
}

using testsupport::occurrences;

// Decodes one message directly; gives where the packet stood afterwards.
inline std::size_t decode(int sys, int sub, const Bytes& body) {
    native::NetPacket p = incoming(sys, sub, body);
    PacketDispatcher::do_game_logic(sys, sub, p, static_cast<int>(body.size()));
    return p.position();
}

// The dump lines of the loaded catalogue in the given systems equal the rows.
inline void expectTheDumpHoldsExactly(const std::vector<DumpRow>& rows, const std::set<int>& systems) {
    std::vector<DumpRow> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DumpRow& a, const DumpRow& b) { return a.sys < b.sys; });
    std::vector<std::string> expected;
    for (const DumpRow& r : sorted) expected.push_back(dumpLine(r));
    std::vector<std::string> actual;
    for (const std::string& line : catalogueDumpLines()) {
        if (systems.count(std::stoi(line.substr(0, line.find(' '))))) actual.push_back(line);
    }
    EXPECT_EQ(actual, expected);
}

// How many encoders, decoders and raw passes a system has.
struct SystemCount {
    int encoders;
    int decoders;
    int raw;
};

// The rows hold exactly the systems of `counts`, each with its numbers.
inline void expectSystemCounts(const std::vector<DumpRow>& rows, const std::map<int, SystemCount>& counts) {
    std::map<int, SystemCount> seen;
    for (const DumpRow& r : rows) {
        SystemCount& c = seen[r.sys];
        if (r.toServer) {
            ++c.encoders;
        } else {
            ++c.decoders;
            if (startsWith(r.form, "raw-pass")) ++c.raw;
        }
    }
    ASSERT_EQ(seen.size(), counts.size());
    for (const auto& [sys, want] : counts) {
        SCOPED_TRACE("system " + std::to_string(sys));
        EXPECT_EQ(seen[sys].encoders, want.encoders);
        EXPECT_EQ(seen[sys].decoders, want.decoders);
        EXPECT_EQ(seen[sys].raw, want.raw);
    }
}

// Sends every row to the server with its sample arguments through the session
// and compares each frame; rows whose form starts with "no-encoder" send nothing.
inline void expectEveryEncoderWritesItsSample(LoopbackSession& session, const std::vector<DumpRow>& rows,
                                              const std::function<EncodeSample(const DumpRow&)>& sampleOf) {
    std::vector<std::pair<const DumpRow*, EncodeSample>> sent;
    for (const DumpRow& r : rows) {
        if (!r.toServer) continue;
        EncodeSample s = sampleOf(r);
        PacketDispatcher::send_protocol(r.sys, r.sub, s.args);
        if (!startsWith(r.form, "no-encoder")) sent.emplace_back(&r, std::move(s));
    }
    const auto frames = session.frames(sent.size());
    ASSERT_EQ(frames.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const DumpRow& r = *sent[i].first;
        SCOPED_TRACE(label(r));
        EXPECT_EQ(frames[i].series, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(frames[i].systemId, r.sys);
        EXPECT_EQ(frames[i].subId, r.sub);
        EXPECT_EQ(frames[i].body, sent[i].second.body);
    }
}

// Decodes every row to the client from its sample body: the handler gets the
// sample values (or the packet where the sample says), and the decoder reads
// its fields and no more.
inline void expectEveryDecoderHandsItsSample(const std::vector<DumpRow>& rows,
                                             const std::function<DecodeSample(const DumpRow&)>& sampleOf) {
    Recorder rec;
    for (const DumpRow& r : rows) {
        if (!r.toServer) rec.listen(r.sys, r.sub);
    }
    for (const DumpRow& r : rows) {
        if (r.toServer) continue;
        SCOPED_TRACE(label(r));
        rec.calls.clear();
        const DecodeSample s = sampleOf(r);
        const std::size_t after = decode(r.sys, r.sub, s.body);
        ASSERT_EQ(rec.calls.size(), 1u);
        const Call& call = rec.calls[0].call;
        EXPECT_EQ(call.values, s.values) << Value(call.values).toString();
        EXPECT_EQ(call.hadPacket, s.packet);
        if (s.packet) {
            EXPECT_EQ(call.position, s.position);
            EXPECT_EQ(call.remaining, s.body.size() - s.position);
        } else {
            EXPECT_EQ(after, s.fieldBytes) << "the decoder reads its fields and no more";
        }
    }
}

// A body one byte short of its fields fails that message alone, with one
// banner; the next message of the pair is handled as usual.
inline void expectAShortBodyFailsItsMessageAlone(const std::vector<DumpRow>& rows,
                                                 const std::function<DecodeSample(const DumpRow&)>& sampleOf) {
    Recorder rec;
    for (const DumpRow& r : rows) {
        if (!r.toServer) rec.listen(r.sys, r.sub);
    }
    std::size_t checked = 0;
    for (const DumpRow& r : rows) {
        if (r.toServer) continue;
        const DecodeSample s = sampleOf(r);
        if (s.fieldBytes == 0) continue;  // reads nothing: no body is too short
        SCOPED_TRACE(label(r));
        ++checked;
        rec.calls.clear();
        native::ScopedLogCapture log;
        decode(r.sys, r.sub, Bytes(s.body.begin(), s.body.begin() + static_cast<std::ptrdiff_t>(s.fieldBytes - 1)));
        EXPECT_TRUE(rec.calls.empty()) << "the handler must not be called";
        EXPECT_EQ(occurrences(log.text(), "PacketDispatcher Error Begin"), 1u) << log.text();
        EXPECT_TRUE(log.contains(banner(r.sys, r.sub))) << log.text();
        decode(r.sys, r.sub, s.body);
        EXPECT_EQ(rec.calls.size(), 1u) << "the next message of the pair is handled as usual";
    }
    EXPECT_GT(checked, 0u);
}

// With a handler on none of its pairs, every message to the client is read
// as its form says and reaches nobody, without an error banner; a handler
// registered on a pair hears nothing of the pairs after it.
inline void expectWithoutAHandlerAMessageIsReadForNobody(const std::vector<DumpRow>& rows,
                                                         const std::function<DecodeSample(const DumpRow&)>& sampleOf) {
    Recorder rec;
    for (const DumpRow& r : rows) {
        if (r.toServer) continue;
        SCOPED_TRACE(label(r));
        native::ScopedLogCapture log;
        const DecodeSample s = sampleOf(r);
        const std::size_t after = decode(r.sys, r.sub, s.body);
        EXPECT_EQ(after, s.fieldBytes);
        EXPECT_FALSE(log.contains("Error Begin")) << log.text();
        EXPECT_TRUE(rec.calls.empty());
        rec.listen(r.sys, r.sub);  // from now on this pair has a handler; the next ones do not
    }
}

// A named message to the client and what its handler must get.
struct MessageCase {
    const char* name;
    int sys;
    int sub;
    Bytes body;
    std::vector<Value> values;
    bool packet = false;
    std::size_t position = 0;  // where the handler finds the packet, or where the decoder stops
};

inline void expectMessagesReachTheirHandlers(const std::vector<MessageCase>& cases) {
    Recorder rec;
    for (const auto& c : cases) rec.listen(c.sys, c.sub);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.calls.clear();
        const std::size_t after = decode(c.sys, c.sub, c.body);
        ASSERT_EQ(rec.calls.size(), 1u);
        const Call& call = rec.calls[0].call;
        EXPECT_EQ(call.values, c.values) << Value(call.values).toString();
        EXPECT_EQ(call.hadPacket, c.packet);
        EXPECT_EQ(c.packet ? call.position : after, c.position);
    }
}

// A named request and the body it must go out with.
struct RequestCase {
    const char* name;
    int sys;
    int sub;
    std::vector<Value> args;
    Bytes body;
};

// Sends every case through the session and compares each frame.
inline void expectRequestsWriteTheirBodies(LoopbackSession& session, const std::vector<RequestCase>& cases) {
    for (const auto& c : cases) PacketDispatcher::send_protocol(c.sys, c.sub, c.args);
    const auto frames = session.frames(cases.size());
    ASSERT_EQ(frames.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(frames[i].systemId, cases[i].sys);
        EXPECT_EQ(frames[i].subId, cases[i].sub);
        EXPECT_EQ(frames[i].body, cases[i].body);
    }
}

// A request, its arguments and the argument check's line it must log (none:
// it logs no check line).
struct CheckCase {
    const char* name;
    int sys;
    int sub;
    std::vector<Value> args;
    const char* line;
};

// Sends every case through the session: each goes out whatever the check
// finds, and logs the case's check line or none.
inline void expectTheArgumentCheckWhereTheRowsPutIt(LoopbackSession& session, const std::vector<CheckCase>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CheckCase& c = cases[i];
        SCOPED_TRACE(c.name);
        native::ScopedLogCapture log;
        PacketDispatcher::send_protocol(c.sys, c.sub, c.args);
        const auto frames = session.frames(i + 1);
        ASSERT_EQ(frames.size(), i + 1) << "the packet goes out";
        EXPECT_EQ(frames.back().subId, c.sub);
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line)) << log.text();
        } else {
            EXPECT_FALSE(log.contains("传入参数类型错误")) << log.text();
        }
    }
}

// A request that must fail in its encoder, and a text its error holds.
struct RefusedCase {
    const char* name;
    int sys;
    int sub;
    std::vector<Value> args;
    const char* error;
};

// Sends every case through a fresh session, each followed by the probe
// request (no arguments): a case logs the banner of its pair with its error
// and sends nothing, though its series number stays used; the probe goes out
// next as usual. Gives the number of frames the peer has received.
inline std::size_t expectEachRequestIsRefused(LoopbackSession& session, const std::vector<RefusedCase>& cases,
                                              int probeSys, int probeSub) {
    std::int32_t series = 0;
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        native::ScopedLogCapture log;
        PacketDispatcher::send_protocol(c.sys, c.sub, c.args);
        ++series;  // used up by the failed encoder
        EXPECT_TRUE(log.contains(banner(c.sys, c.sub))) << log.text();
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        PacketDispatcher::send_protocol(probeSys, probeSub);
        ++series;
        const auto frames = session.frames(++sent);
        if (frames.size() != sent) {
            ADD_FAILURE() << "the peer got " << frames.size() << " frames of " << sent;
            return frames.size();
        }
        EXPECT_EQ(frames.back().systemId, probeSys) << "the failed request must not be sent";
        EXPECT_EQ(frames.back().subId, probeSub);
        EXPECT_EQ(frames.back().series, series);
    }
    return sent;
}

// A message that prints a log line, either way, and the text the line holds.
struct LogCase {
    const char* name;
    int sys;
    int sub;
    bool toServer;
    std::vector<Value> args;  // to server
    Bytes body;               // to client
    const char* line;
};

// The print is switched on; each case must log its line, a request must still
// go out and a message to the client still reach its handler (a passed packet
// unread).
inline void expectLogLinesLeaveTheMessageAlone(LoopbackSession& session, const std::vector<LogCase>& cases) {
    Log::setPrintToRelease();
    Recorder rec;
    for (const auto& c : cases) {
        if (!c.toServer) rec.listen(c.sys, c.sub);
    }
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        native::ScopedLogCapture log;
        rec.calls.clear();
        if (c.toServer) {
            PacketDispatcher::send_protocol(c.sys, c.sub, c.args);
            EXPECT_EQ(session.frames(++sent).back().subId, c.sub);
        } else {
            decode(c.sys, c.sub, c.body);
            ASSERT_EQ(rec.calls.size(), 1u);
            EXPECT_EQ(rec.calls[0].call.position, 0u);
        }
        EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
}

}  // namespace cattest
