// Every encoder form, byte for byte, through the loopback peer; the failures
// of an encoder and what they leave behind.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gamecore/protocol/CatalogueModule.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::Body;
using cattest::Bytes;
using cattest::LoopbackSession;

// System id shared by the rows and sends of this test file. The log text "sending 250,17" spells
// the number out, so change both together.
constexpr int kSys = 250;

// A record argument that writes an int64 handle and two int32 points.
Value point(std::int64_t handle, std::int32_t x, std::int32_t y) {
    // The lambda captures by value because the record outlives this call: it sits in the case
    // tables and is run only when an encoder reaches it.
    return Value::record(
        [=](native::NetPacket& p) {
            // The write order is the layout the expected bodies rely on: point(1, 2, 3) gives i64
            // 1, i32 2, i32 3, which is 16 bytes.
            p.writeInt64(handle);
            p.writeInt(x);
            p.writeInt(y);
        },
        "point");
}

void installFormsModule() {
    using namespace wire;
    // The sub ids below are the ones named in the case tables. Changing a row's fields changes the
    // expected bytes and, for the failing cases, which argument the encoder stops at.
    CatalogueModule m(kSys);
    m.enc(1);
    m.enc(2).ignoresArgs();
    // skip() takes up an argument without writing it, so 99 reaches the packet step and the body
    // stays empty. The next row has I32 in its place, and the same 99 is also written.
    m.enc(3, {skip()}).packetArg();
    m.enc(4, {I32}).packetArg();
    // A counted list takes two arguments, the count and then the list. The count decides how much
    // is written: {7, 1, [a, b, c]} writes 7, 1 and only a.
    m.enc(5, {U8, list(U8, records())});
    m.enc(6, {list(U16, plain(I32))});
    m.enc(7, {list(U8, tuple({I16, I32}))});
    // Keyed elements are written in the order of the row, not of the map: {"num": 9, "id": 1}
    // gives i32 1, then u16 9. An absent key is written as 0.
    m.enc(8, {list(U8, keys({{"id", I32}, {"num", U16}}))});
    // A list to the end writes no count, so an empty list leaves just the leading I32.
    m.enc(9, {I32, toEnd(plain(U16))});
    m.enc(10, {I32, record()});
    m.enc(11, {I8, keyed({{"a", I32}, {"b", STR}})});
    m.enc(12, {I32, opt(I32)});
    m.enc(13, {boolean(), boolean()});
    // noArg fills its field without reading an argument: {8, 9} writes 8 and then 0, and the 9 is
    // ignored.
    m.enc(14, {I32, noArg(I32)});
    // The row is looked up under 15, but its frame is sent with sub id 16 in the header.
    m.enc(15, {U8}).header(16);
    m.enc(17, {I32}).log("sending 250,17");
    // This entry sits among the encoders but builds no packet. It hands its first argument to the
    // listeners of the same system and sub id.
    m.encDispatch(18);
    m.enc(19, {U8}).noCheck();
    m.enc(20, {I32});
    // Replaces the I32 row above it. The value 300 tells the two apart: through U8 it becomes 300
    // - 256 = 44 in one byte, while I32 would write four.
    m.enc(20, {U8});
    // The count and its list are separated by another field, yet still belong together: {2, 77,
    // [10, 11, 12]} writes 2, 77, 10, 11 and leaves out 12.
    m.enc(21, {count(U8), I32, list(plain(U16))});
    m.enc(22, {U8, U16, U32, I8, I16, I32, I64, U64, STR, F32});
    m.enc(23, {U8, I8, U16, I16, U32, I32});
    m.enc(24, {STR, STR, STR});
    // The order gives, field by field, the zero-based argument to write, with the count and the
    // list as separate entries. For {7, [1, 2], 2, -1} the I32 takes argument 3 (-1), the U8
    // argument 0 (7), the count argument 2 (2) and the list argument 1.
    m.enc(25, {I32, U8, list(U8, plain(U16))}).order({3, 0, 2, 1});
    m.install();
}

// One send and the body expected from it. headerSub stays at -1 unless the row frames its message
// under a different sub id.
struct EncodeCase {
    const char* name;
    int sub;
    std::vector<Value> args;
    Bytes body;
    int headerSub = -1;  // when the header names another sub id
};

// The test derives the series from a case's position, so a case here must send exactly one frame.
// Sends that fail or only dispatch belong in the tests further down; one of them here would shift
// the comparison for the cases after it.
std::vector<EncodeCase> encodeCases() {
    const Value a = point(1, 2, 3);
    const Value b = point(-4, 5, 6);
    const Value c = point(7, 8, 9);
    // Integers keep their low bits: 200 as I8 is 200 - 256 = -56, and 40000 as I16 is 40000 -
    // 65536 = -25536. Doubles drop their fraction toward zero, so 2.9 gives 2 and -4.7 gives -4.
    // Text "-3" in a U16 gives 65533. Missing values become 0 or an empty string, and a missing
    // count writes 0 with no list needed.
    return {
        {"empty body", 1, {}, Body()},
        {"empty body, arguments beyond its fields are ignored", 1, {5, "x"}, Body()},
        {"arguments ignored", 2, {1, 2, 3}, Body()},
        {"argument given to the packet step only", 3, {99}, Body()},
        {"argument given to the packet step and written", 4, {99}, Body().i32(99)},
        {"counted list of records, count equal to the list",
         5,
         {7, 2, Value::list({a, b})},
         Body().u8(7).u8(2).i64(1).i32(2).i32(3).i64(-4).i32(5).i32(6)},
        {"counted list of records, count below the list",
         5,
         {7, 1, Value::list({a, b, c})},
         Body().u8(7).u8(1).i64(1).i32(2).i32(3)},
        {"counted list of records, count 0 and no list", 5, {7, 0}, Body().u8(7).u8(0)},
        {"counted list of plain values", 6, {3, Value::list({-1, 2, 3})}, Body().u16(3).i32(-1).i32(2).i32(3)},
        {"counted list of tuples",
         7,
         {2, Value::list({Value::list({-2, 70000}), Value::list({3, 4})})},
         Body().u8(2).i16(-2).i32(70000).i16(3).i32(4)},
        {"counted list of keyed elements",
         8,
         {2, Value::list({Value::map({{"num", 9}, {"id", 1}}), Value::map({{"id", 2}})})},
         Body().u8(2).i32(1).u16(9).i32(2).u16(0)},
        {"list to the end", 9, {5, Value::list({1, 2, 65535})}, Body().i32(5).u16(1).u16(2).u16(65535)},
        {"list to the end, empty", 9, {5, Value::list({})}, Body().i32(5)},
        {"one record", 10, {1, a}, Body().i32(1).i64(1).i32(2).i32(3)},
        {"one record without a writer writes nothing more", 10, {1, 5}, Body().i32(1)},
        {"keyed fields of one argument",
         11,
         {-1, Value::map({{"b", "hi"}, {"a", 42}})},
         Body().i8(-1).i32(42).str("hi")},
        {"optional last field given", 12, {1, 2}, Body().i32(1).i32(2)},
        {"optional last field absent", 12, {1}, Body().i32(1)},
        {"optional last field nil", 12, {1, nullptr}, Body().i32(1)},
        {"boolean arguments", 13, {true, false}, Body().i8(1).i8(0)},
        {"field from a name that is no argument", 14, {8, 9}, Body().i32(8).i32(0)},
        {"header of another sub id", 15, {4}, Body().u8(4), 16},
        {"log line", 17, {6}, Body().i32(6)},
        {"without argument check", 19, {200}, Body().u8(200)},
        {"defined twice: the later row is in effect", 20, {300}, Body().u8(44)},
        {"count apart from its list", 21, {2, 77, Value::list({10, 11, 12})}, Body().u8(2).i32(77).u16(10).u16(11)},
        {"every wire type",
         22,
         {255, 65535, 4294967295u, -128, -32768, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), "文字", 1.5},
         Body()
             .u8(255)
             .u16(65535)
             .u32(4294967295u)
             .i8(-128)
             .i16(-32768)
             .i32(std::numeric_limits<std::int32_t>::min())
             .i64(std::numeric_limits<std::int64_t>::min())
             .u64(std::numeric_limits<std::uint64_t>::max())
             .str("文字")
             .f32(1.5f)},
        {"64-bit fields from decimal text",
         22,
         {0, 0, 0, 0, 0, 0, "-9007199254740993", "18446744073709551615", "", 0},
         Body()
             .u8(0)
             .u16(0)
             .u32(0)
             .i8(0)
             .i16(0)
             .i32(0)
             .i64(-9007199254740993)
             .u64(18446744073709551615u)
             .str("")
             .f32(0)},
        {"out of range integers truncate (two's complement)",
         23,
         {-1, 200, -1, 40000, -1, 4294967295u},
         Body().u8(255).i8(-56).u16(65535).i16(-25536).u32(4294967295u).i32(-1)},
        {"booleans, doubles, decimal text and missing values in integer fields",
         23,
         {true, 2.9, "-3", -4.7},
         Body().u8(1).i8(2).u16(65533).i16(-4).u32(0).i32(0)},
        {"numbers and missing values in string fields", 24, {12, 0.5}, Body().str("12").str("0.5").str("")},
        {"arguments in another order", 25, {7, Value::list({1, 2}), 2, -1}, Body().i32(-1).u8(7).u8(2).u16(1).u16(2)},
        {"arguments in another order, one left out", 25, {7}, Body().i32(0).u8(7).u8(0)},
    };
}

TEST(EncoderForms, EveryFormWritesItsBodyByteForByte) {
    LoopbackSession session;
    installFormsModule();
    const auto cases = encodeCases();
    for (const auto& c : cases) PacketDispatcher::send_protocol(kSys, c.sub, c.args);
    // The frames are read only after the last send and then matched by position, so this test also
    // shows that the sends arrive in order.
    const auto frames = session.frames(cases.size());
    // Has to stop the test on a mismatch, because the loop below indexes frames by case number.
    ASSERT_EQ(frames.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A new session numbers from 1, so case 0 carries series 1.
        EXPECT_EQ(frames[i].series, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(frames[i].systemId, kSys);
        EXPECT_EQ(frames[i].subId, cases[i].headerSub >= 0 ? cases[i].headerSub : cases[i].sub);
        EXPECT_EQ(frames[i].body, cases[i].body);
    }
}

TEST(EncoderForms, LogLineGoesThroughThePrintAndLeavesTheBodyAlone) {
    LoopbackSession session;
    installFormsModule();
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    PacketDispatcher::send_protocol(kSys, 17, {6});
    const auto frames = session.frames(1);
    EXPECT_TRUE(log.contains("sending 250,17"));
    EXPECT_EQ(frames.at(0).body, Bytes(Body().i32(6)));
}

TEST(EncoderForms, DecoderShapedEntryDispatchesItsFirstArgumentAndSendsNothing) {
    LoopbackSession session;
    installFormsModule();
    cattest::Recorder rec;
    rec.listen(kSys, 18);
    // Only 42 may reach the listener; the second argument is dropped, as the recorded list of one
    // value shows.
    PacketDispatcher::send_protocol(kSys, 18, {42, 43});
    // Needed because a missing frame can't be waited for. This empty message gives frames(1)
    // something to return, and its series and sub id show that nothing went before it.
    PacketDispatcher::send_protocol(kSys, 1);
    const auto frames = session.frames(1);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].call.values, std::vector<Value>{42});
    // It framed no packet: the next message still carries series 1.
    EXPECT_EQ(frames.at(0).series, 1);
    EXPECT_EQ(frames.at(0).subId, 1);
}

// A send that must fail, with a part of the message expected between the banner lines. The match
// is on a substring, so the text should be specific enough to name the cause.
struct FailCase {
    const char* name;
    int sub;
    std::vector<Value> args;
    const char* error;  // text the banner must carry
};

TEST(EncoderForms, AFailedEncoderSendsNothingLogsTheBannerAndUsesUpItsSeries) {
    LoopbackSession session;
    installFormsModule();
    const Value a = point(1, 2, 3);
    // Several cases fail after part of the body is written: with count 3 and two records, both
    // records are encoded before the third is found missing, and that part must not be sent.
    // Others go past a limit: 70000 bytes is above the 65535 a 16-bit length can hold, 1e30 is
    // beyond any 64-bit integer, and 600000 U16 values make 1200000 bytes of body.
    const std::vector<FailCase> all = {
        // A count above its list: no element is made up, whatever the kind.
        {"count above the list of records", 5, {1, 3, Value::list({a, a})}, "element 3 is missing"},
        {"count above the list of plain values", 6, {3, Value::list({5})}, "element 2 is missing"},
        {"count apart from and above its list of plain values", 21, {2, 77, Value::list({10})}, "element 2 is missing"},
        {"count above a missing list", 6, {1}, "list argument is a nil"},
        {"tuple list shorter than its count", 7, {2, Value::list({Value::list({1, 2})})}, "element 2 is missing"},
        {"keyed element list shorter than its count", 8, {1, Value::list({})}, "element 1 is missing"},
        {"an element without write_pack", 5, {1, 2, Value::list({a, 17})}, "not a record"},
        {"an element that is no tuple", 7, {1, Value::list({3})}, "not a tuple"},
        {"an element that is no keyed element", 8, {1, Value::list({3})}, "not a keyed element"},
        {"a list argument that is no list", 6, {2, 5}, "list argument"},
        {"keyed argument that is no map", 11, {1, 2}, "keyed argument"},
        {"text that is no number for an int64", 22, {1, 1, 1, 1, 1, 1, "12ab"}, "writeInt64"},
        {"negative text for a uint64", 22, {1, 1, 1, 1, 1, 1, 1, "-1"}, "writeUint64"},
        {"text that is no number for an int32", 23, {1, 1, 1, 1, 1, "x"}, "no decimal number"},
        {"a string longer than its 16-bit length", 24, {std::string(70000, 'a')}, "writeString"},
        {"a list in a scalar field", 12, {Value::list({1})}, "got a list"},
        {"a boolean in a string field", 24, {true}, "got a boolean"},
        {"a double beyond the 64-bit range", 22, {1, 1, 1, 1, 1, 1, 1e30}, "out of range"},
        {"a body beyond the frame limit", 9, {1, Value(Value::List(600000, Value(1)))}, "grows beyond"},
    };

    // Counted apart from the frames sent, since a failed encoder takes a number but sends nothing.
    // A round therefore uses two: the first probe has series 2, the second series 4.
    std::int32_t expectSeries = 0;
    std::size_t sent = 0;
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        // Opened anew in each round, so that a banner from an earlier case can't satisfy the
        // checks of this one.
        native::ScopedLogCapture log;
        PacketDispatcher::send_protocol(kSys, c.sub, c.args);
        expectSeries += 1;  // used up by the failed encoder
        EXPECT_TRUE(log.contains(
            fmt::format("\n----------PacketDispatcher Error Begin--sid={}, pid={}----------\n[", kSys, c.sub)))
            << log.text();
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        EXPECT_TRUE(log.contains("--------------PacketDispatcher Error End--------------------------\n"));
        // A good message straight after the failure shows that the dispatcher still works and that
        // no bytes of the broken body leak into the next frame.
        PacketDispatcher::send_protocol(kSys, 1);
        expectSeries += 1;
        const std::size_t n = ++sent;
        // The count grows by one per round because frames are counted from the start of the
        // session; back() is then the probe just sent.
        const auto frames = session.frames(n);
        ASSERT_EQ(frames.size(), n);
        EXPECT_EQ(frames.back().subId, 1) << "the failed message must not be sent";
        EXPECT_EQ(frames.back().series, expectSeries);
    }
}

#ifndef NDEBUG
// Built only without NDEBUG, where the argument check reports. The check is a report and not a
// refusal: the message is still converted and sent.
TEST(EncoderForms, ArgumentCheckLogsAMismatchAndTheSendGoesOn) {
    LoopbackSession session;
    installFormsModule();
    {
        native::ScopedLogCapture log;
        // Text in an I32 field is reported, with arguments numbered from 1, yet the encoder still
        // reads "7" as 7.
        PacketDispatcher::send_protocol(kSys, 12, {"7", 8});
        EXPECT_TRUE(log.contains("传入参数类型错误!!! 第 1 个参数应该是 number 类型")) << log.text();
    }
    {
        native::ScopedLogCapture log;
        // A missing argument counts as a mismatch too: the second boolean is reported and then
        // written as 0.
        PacketDispatcher::send_protocol(kSys, 13, {true});
        EXPECT_TRUE(log.contains("传入参数类型错误!!! 第 2 个参数应该是 boolean 类型")) << log.text();
    }
    {
        // Decimal text is a 64-bit field's own form; the row without a check logs nothing.
        native::ScopedLogCapture log;
        // "5" and "6" stand at the I64 and U64 fields, where decimal text is accepted without a
        // report. The same kind of text in the I32 field above was logged.
        PacketDispatcher::send_protocol(kSys, 22, {1, 1, 1, 1, 1, 1, "5", "6", "s", 1.0});
        PacketDispatcher::send_protocol(kSys, 19, {"9"});
        EXPECT_FALSE(log.contains("传入参数类型错误")) << log.text();
    }
    // Four sends came before this, all framed. Index 2 is the row with the ten wire types, whose
    // body is not compared here.
    const auto frames = session.frames(4);
    EXPECT_EQ(frames.at(0).body, Bytes(Body().i32(7).i32(8)));
    EXPECT_EQ(frames.at(1).body, Bytes(Body().i8(1).i8(0)));
    EXPECT_EQ(frames.at(3).body, Bytes(Body().u8(9)));
}
#endif

TEST(EncoderForms, TheRowsOfTheModuleAreValidatedWhenItIsBuilt) {
    using namespace wire;
    // write is a plain function pointer, so the lambdas below must not capture anything.
    struct Bad {
        const char* name;
        void (*write)(CatalogueModule&);
    };
    // These are the rules a row must keep. Orders count from zero, so {1, 2} over two values
    // points past the end, where 0 and 1 are valid. An encoder's order needs a position per
    // argument, and a counted list uses two: I32 with list(U8, ...) needs three positions, not the
    // two given.
    const std::vector<Bad> bad = {
        {"list without its count",
         [](CatalogueModule& m) {
             m.enc(1, {I32, list(plain(I32))});
         }},
        {"count without its list",
         [](CatalogueModule& m) {
             m.enc(1, {count(U8), I32});
         }},
        {"optional field not last",
         [](CatalogueModule& m) {
             m.enc(1, {opt(I32), I32});
         }},
        {"arguments ignored with fields", [](CatalogueModule& m) { m.enc(1, {I32}).ignoresArgs(); }},
        {"decoder list not last",
         [](CatalogueModule& m) {
             m.dec(1, {list(U8, plain(I32)), I32});
         }},
        {"decoder of records", [](CatalogueModule& m) { m.dec(1, {list(U8, records())}); }},
        {"decoder with a list to the end", [](CatalogueModule& m) { m.dec(1, {toEnd(plain(I32))}); }},
        {"order beyond the values",
         [](CatalogueModule& m) {
             m.dec(1, {I32, I32}).order({1, 2});
         }},
        {"empty tuple", [](CatalogueModule& m) { m.enc(1, {list(U8, tuple({}))}); }},
        {"encoder order without a position for each argument",
         [](CatalogueModule& m) {
             m.enc(1, {I32, list(U8, plain(I32))}).order({1, 0});
         }},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        CatalogueModule m(kSys);
        // Kept outside the throw check on purpose: writing a bad row must succeed, and only
        // install() may reject it. That lets modifiers such as order() follow enc() before the row
        // is judged.
        b.write(m);
        EXPECT_THROW(m.install(), std::logic_error);
    }
}

}  // namespace
