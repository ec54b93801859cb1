// Every decoder form and what a handler gets from it; failures of decoders
// and handlers and the messages that follow them.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "native/net/Framing.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::Body;
using cattest::Bytes;
using cattest::incoming;
using cattest::Recorder;

constexpr int kSys = 251;

void installFormsModule() {
    using namespace wire;
    CatalogueModule m(kSys);
    m.dec(1, {I32, STR});
    m.raw(2);
    m.none(3);
    m.lead(4, {I32, U8});
    m.dec(5, {I32, U8, STR}).order({2, 0, 1});
    m.drop(6, {I32, I32});
    m.dec(7, {U8, list(U16, tuple({I32, STR}))});
    m.dec(8, {I16, list(U8, plain(U32))});
    m.dec(9, {list(I8, keys({{"id", I32}, {"n", U8}}))});
    m.text(10);
    m.raw(11).log("响应服务器251,11");
    m.dec(12, {I32});
    m.dec(12, {U16, U8});
    m.dec(13, {U8, I8, U16, I16, U32, I32, I64, U64, STR, F32});
    m.dec(14, {boolean()});
    m.dec(15, {list(U32, plain(U8))});
    m.install();
}

class DecoderForms : public ::testing::Test {
protected:
    void SetUp() override {
        cattest::resetCatalogue();
        installFormsModule();
    }
    void TearDown() override {
        setTextTemplateDecoder(nullptr);
        cattest::resetCatalogue();
    }
    // Decodes one message; gives where the packet stood afterwards.
    std::size_t decode(int sub, const Bytes& body, int sys = kSys) {
        native::NetPacket p = incoming(sys, sub, body);
        PacketDispatcher::do_game_logic(sys, sub, p, static_cast<int>(body.size()));
        return p.position();
    }
};

struct DecodeCase {
    const char* name;
    int sub;
    Bytes body;
    std::vector<Value> values;
    bool packet = false;
    std::size_t position = 0;  // where the handler found the packet
};

TEST_F(DecoderForms, EachFormHandsItsHandlerWhatItsFormSays) {
    const std::vector<DecodeCase> cases = {
        {"decoded", 1, Body().i32(-5).str("ab"), {-5, "ab"}},
        {"raw pass at the first body byte", 2, Body().u8(9).u8(8), {}, true, 0},
        {"no values", 3, Body().u8(1), {}},
        {"leading fields then the packet after them", 4, Body().i32(7).u8(200).u16(1), {7, 200}, true, 5},
        {"values in another order", 5, Body().i32(1).u8(2).str("c"), {"c", 1, 2}},
        {"read and dropped", 6, Body().i32(1).i32(2), {}},
        {"fixed fields and a counted list of tuples",
         7,
         Body().u8(3).u16(2).i32(-1).str("x").i32(5).str(""),
         {3, 2, Value::list({Value::list({-1, "x"}), Value::list({5, ""})})}},
        {"counted list of plain values, empty", 8, Body().i16(-2).u8(0), {-2, 0, Value::list({})}},
        {"counted list of plain values",
         8,
         Body().i16(4).u8(2).u32(4000000000u).u32(1),
         {4, 2, Value::list({4000000000u, 1})}},
        {"counted list of keyed elements",
         9,
         Body().i8(1).i32(10).u8(20),
         {1, Value::list({Value::map({{"id", 10}, {"n", 20}})})}},
        {"a negative count reads no element", 9, Body().i8(-3), {-3, Value::list({})}},
        {"defined twice: the later row is in effect", 12, Body().u16(65535).u8(1), {65535, 1}},
        {"every wire type",
         13,
         Body()
             .u8(255)
             .i8(-128)
             .u16(65535)
             .i16(-32768)
             .u32(4294967295u)
             .i32(std::numeric_limits<std::int32_t>::min())
             .i64(std::numeric_limits<std::int64_t>::min())
             .u64(std::numeric_limits<std::uint64_t>::max())
             .str("文字")
             .f32(0.5f),
         {255, -128, 65535, -32768, 4294967295u, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), "文字", 0.5}},
        {"a boolean field reads its number", 14, Body().i8(1), {1}},
    };
    Recorder rec;
    for (const auto& c : cases) rec.listen(kSys, c.sub);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.calls.clear();
        decode(c.sub, c.body);
        ASSERT_EQ(rec.calls.size(), 1u);
        const auto& call = rec.calls[0].call;
        EXPECT_EQ(call.values, c.values) << Value(call.values).toString();
        EXPECT_EQ(call.hadPacket, c.packet);
        if (c.packet) {
            EXPECT_EQ(call.position, c.position);
        }
    }
}

TEST_F(DecoderForms, ADecoderWithoutHandlerStillConsumesItsFields) {
    EXPECT_EQ(decode(1, Body().i32(1).str("abc").u8(0xEE)), 9u);
    EXPECT_EQ(decode(7, Body().u8(1).u16(1).i32(2).str("z")), 10u);
    EXPECT_EQ(decode(2, Body().u8(1)), 0u);
}

TEST_F(DecoderForms, LogLineGoesThroughThePrintThenTheFormPasses) {
    Recorder rec;
    rec.listen(kSys, 11);
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    decode(11, Body().u8(1));
    EXPECT_TRUE(log.contains("响应服务器251,11"));
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_TRUE(rec.calls[0].call.hadPacket);
}

TEST_F(DecoderForms, TextTemplateFormUsesTheInstalledReader) {
    Recorder rec;
    rec.listen(kSys, 10);
    {
        native::ScopedLogCapture log;
        decode(10, Body().i32(1));
        EXPECT_TRUE(log.contains("no text template decoder")) << log.text();
        EXPECT_TRUE(rec.calls.empty());
    }
    setTextTemplateDecoder([](const ProtocolRow& row, native::NetPacket& p) {
        const int id = p.readInt();
        return std::vector<Value>{fmt::format("template {} of ({}, {})", id, row.sys, row.sub)};
    });
    decode(10, Body().i32(3));
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].call.values, std::vector<Value>{"template 3 of (251, 10)"});
}

struct ShortCase {
    const char* name;
    int sub;
    Bytes body;
    const char* error;
};

TEST_F(DecoderForms, ABodyTooShortOrACountTooLargeFailsThatMessageOnly) {
    const std::vector<ShortCase> cases = {
        {"one byte short", 1, Body().i32(1).u16(3).u8('a').u8('b'), "readString"},
        {"leading fields short", 4, Body().i32(1), "readByte"},
        {"count above the bytes left", 8, Body().i16(1).u8(3).u32(1).u32(2), "exceeds"},
        {"count of four billion", 15, Body().u32(0xFFFFFFFFu), "exceeds"},
        {"read and dropped short", 6, Body().i32(1).u8(0), "readInt"},
    };
    Recorder rec;
    for (const auto& c : cases) rec.listen(kSys, c.sub);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.calls.clear();
        native::ScopedLogCapture log;
        decode(c.sub, c.body);
        EXPECT_TRUE(rec.calls.empty()) << "the handler must not be called";
        EXPECT_TRUE(log.contains(
            fmt::format("\n----------PacketDispatcher Error Begin--sid={}, pid={}----------\n[", kSys, c.sub)));
        EXPECT_TRUE(log.contains(c.error)) << log.text();
    }
}

TEST_F(DecoderForms, TheRestOfTheStreamIsHandledAfterAFailedMessage) {
    // Three frames in one stream, the middle one a byte short.
    std::vector<std::uint8_t> stream;
    for (const auto& f :
         {native::Frame{1, kSys, 1, Body().i32(1).str("a")}, native::Frame{2, kSys, 1, Body().i32(2).u16(1)},
          native::Frame{3, kSys, 1, Body().i32(3).str("c")}}) {
        const auto bytes = native::encodeFrame(f);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    native::FrameDecoder decoder;
    std::vector<native::Frame> frames;
    ASSERT_EQ(decoder.feed(stream, frames), native::FrameDecoder::Status::Ok);
    Recorder rec;
    rec.listen(kSys, 1);
    native::ScopedLogCapture log;
    for (auto& f : frames) {
        auto p = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
        PacketDispatcher::do_game_logic(f.systemId, f.subId, p);
    }
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0].call.values, (std::vector<Value>{1, "a"}));
    EXPECT_EQ(rec.calls[1].call.values, (std::vector<Value>{3, "c"}));
    // One banner, for the short message.
    EXPECT_EQ(log.text().find("PacketDispatcher Error Begin"), log.text().rfind("PacketDispatcher Error Begin"));
}

TEST_F(DecoderForms, UnknownSystemsAndPairsWithoutDecoderAreDroppedAndLoggedOncePerPair) {
    native::ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(decode(1, Body().i32(1), 77), 0u);
        decode(200, Body().u8(1));
        decode(201, Body().u8(1));
    }
    auto count = [&](const std::string& needle) {
        std::size_t n = 0;
        for (std::size_t at = log.text().find(needle); at != std::string::npos; at = log.text().find(needle, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("no decoder for (77, 1)"), 1u);
    EXPECT_EQ(count("no decoder for (251, 200)"), 1u);
    EXPECT_EQ(count("no decoder for (251, 201)"), 1u);
    EXPECT_FALSE(log.contains("Error Begin"));
}

TEST_F(DecoderForms, AHandlerThatThrowsGetsTheBannerOnceAndTheNextMessageIsHandled) {
    int calls = 0;
    PacketDispatcher::register_protocol_callback(kSys, 1, [&](const ProtocolArgs& a) {
        ++calls;
        if (a.asInt(0) == 0) throw std::runtime_error("handler broke");
        if (a.asInt(0) == 1) throw 5;  // no error text
        a.asString(7);                 // asks for a value the message lacks
    });
    native::ScopedLogCapture log;
    decode(1, Body().i32(0).str(""));
    EXPECT_TRUE(log.contains("\n----------PacketDispatcher Error Begin--sid=251, pid=1----------\n[handler broke]"));
    EXPECT_EQ(log.text().find("Error Begin"), log.text().rfind("Error Begin")) << "reported once";
    log.clear();
    decode(1, Body().i32(1).str(""));
    EXPECT_TRUE(log.contains("pid=1----------\n[]"));
    log.clear();
    decode(1, Body().i32(2).str(""));
    EXPECT_TRUE(log.contains("value 8 of 2"));
    EXPECT_EQ(calls, 3);
}

TEST_F(DecoderForms, TheFirstRegistrationOfAPairWins) {
    std::vector<std::string> who;
    PacketDispatcher::register_protocol_callback(kSys, 3, nullptr);  // stores nothing
    PacketDispatcher::register_protocol_callback(kSys, 3, [&](const ProtocolArgs&) { who.push_back("first"); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [&](const ProtocolArgs&) { who.push_back("second"); });
    PacketDispatcher::register_protocol_callback(-1, 3, [&](const ProtocolArgs&) { who.push_back("bad id"); });
    PacketDispatcher::register_protocol_callback(kSys, 256, [&](const ProtocolArgs&) { who.push_back("bad id"); });
    decode(3, {});
    decode(3, {});
    EXPECT_EQ(who, (std::vector<std::string>{"first", "first"}));
}

TEST_F(DecoderForms, AHandlerMayRegisterHandlersAndDispatchWhileItRuns) {
    std::vector<std::string> seen;
    PacketDispatcher::register_protocol_callback(kSys, 3, [&](const ProtocolArgs&) {
        seen.push_back("outer");
        for (int sub = 0; sub < 256; ++sub) {
            PacketDispatcher::register_protocol_callback(
                kSys + 1, sub, [&, sub](const ProtocolArgs&) { seen.push_back("inner " + std::to_string(sub)); });
        }
        PacketDispatcher::dispather(kSys + 1, 9, ProtocolArgs());
    });
    decode(3, {});
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner 9"}));
}

// A module loaded again while one of its messages is being handled: the
// message in hand finishes, and the messages after it (a nested one
// included) read the new rows.
TEST_F(DecoderForms, AHandlerMayLoadItsSystemAgainWhileItsMessageRuns) {
    std::vector<std::vector<Value>> seen;
    PacketDispatcher::register_protocol_callback(kSys, 1, [&](const ProtocolArgs& a) {
        seen.push_back(a.values);
        if (seen.size() == 1) {
            CatalogueModule m(kSys);
            m.dec(1, {wire::U8});
            m.install();
            decode(1, Body().u8(7));
            seen.push_back(a.values);
        }
    });
    decode(1, Body().i32(-3).str("old"));
    decode(1, Body().u8(9));
    EXPECT_EQ(seen, (std::vector<std::vector<Value>>{{-3, "old"}, {7}, {-3, "old"}, {9}}));
}

TEST(DispatcherBanner, HasTheExactShape) {
    EXPECT_EQ(PacketDispatcher::errorBanner(26, 98, "bad", "stack traceback:\n\tf"),
              "\n----------PacketDispatcher Error Begin--sid=26, pid=98----------\n[bad]stack traceback:\n\tf\n"
              "--------------PacketDispatcher Error End--------------------------\n");
    EXPECT_EQ(PacketDispatcher::errorBanner(1, 2, "", ""),
              "\n----------PacketDispatcher Error Begin--sid=1, pid=2----------\n[]\n"
              "--------------PacketDispatcher Error End--------------------------\n");
}

TEST(DispatcherBanner, CarriesTheStackTraceAtTheGuard) {
    native::ScopedLogCapture log;
    PacketDispatcher::guarded(3, 4, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(log.contains("[boom]stack traceback:\n\t")) << log.text();
}

}  // namespace
