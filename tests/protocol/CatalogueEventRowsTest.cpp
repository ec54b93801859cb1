// Walks every row of the welfare, festival, gift-code and operational-event
// systems (150 to 153, 142, 149, 161, 175, 191) and of the families whose
// features lie outside the client (13, 18, 22, 31, 32, 40, 44, 46, 50 to 59,
// 66, 128, 132 to 134, 143, 158, 162, 187, 189). The rows are the lines of
// tests/protocol/data/event-rows.dump, made from the message tables by
// tools/catalogue_dump/tables_to_dump.py, not from the modules: the catalogue
// holds exactly these rows (and each system its number of requests, replies
// and raw passes); every encoder writes its sample arguments byte for byte;
// every decoder hands its handler the sample values (or the packet at its
// first body byte); a body one byte short fails that message alone with the
// dispatcher's banner; without a handler a message is read and reaches
// nobody. Then the named cases of these systems: gift codes, counted lists,
// flags, the twin systems 40 and 50, log lines and the pairs without an entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/system/MessageSink.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueRowWalk.h"

namespace {

using cattest::Body;
using cattest::Bytes;
using cattest::decode;
using cattest::DumpRow;
using cattest::label;
using cattest::startsWith;

// Direction mark for the case tables below, so that a LogCase reads S where a bare true would not
// say what it selects.
constexpr bool S = true;   // to server
constexpr bool C = false;  // to client

// The path is relative and resolves against the working directory, so the tests find the rows only
// when run from the project root.
constexpr const char* kRowFile = "tests/protocol/data/event-rows.dump";

// The rows of the tables, one dump line each, in the dump's order.
const std::vector<DumpRow>& tables() {
    // A deque, because push_back at its end never moves the strings already stored. The rows keep
    // bare c_str() pointers into them; a vector would move its strings as it grew and leave those
    // pointers dangling. It is static and built before the rows, so it also outlives them.
    static std::deque<std::string> texts;  // the form and wire texts the rows point at
    // The lambda runs once, on the first call; later calls get the same vector, so references and
    // pointers taken from it hold for the whole run.
    static const std::vector<DumpRow> rows = [] {
        std::vector<DumpRow> out;
        // A file that cannot be opened raises no error here: the first getline fails and the table
        // stays empty. The test that compares the catalogue with the tables asserts that it is
        // not.
        std::ifstream in(kRowFile);
        std::string line;
        while (std::getline(in, line)) {
            // A blank line would otherwise become a row for system 0, sub 0.
            if (line.empty()) continue;
            std::istringstream fields(line);
            int sys = 0;
            int sub = 0;
            std::string direction;
            std::string form;
            std::string wire;
            // Fields are split at whitespace, so neither the form nor the wire text may contain a
            // blank. Anything after the fifth field is ignored.
            fields >> sys >> sub >> direction >> form >> wire;
            texts.push_back(form);
            // This pointer is taken before the wire text is appended and stays good across that
            // push_back, which holds for a deque only.
            const char* formText = texts.back().c_str();
            texts.push_back(wire);
            // Only the exact word to_server marks a request; every other direction word makes the
            // row a message to the client.
            out.push_back({sys, sub, direction == "to_server", formText, texts.back().c_str()});
        }
        return out;
    }();
    return rows;
}

// The ids come from the rows themselves, so a system whose rows all vanished from the dump would
// vanish from this set as well. The fixed figures in the count test are what notices that.
const std::set<int>& systems() {
    static const std::set<int> ids = [] {
        std::set<int> out;
        for (const DumpRow& r : tables()) out.insert(r.sys);
        return out;
    }();
    return ids;
}

// Base of the tests that decode bodies directly and need no connection. Each one starts from a
// newly loaded catalogue, and the reset afterwards keeps the handlers it registered from reaching
// the next test.
class EventRows : public ::testing::Test {
protected:
    // The reset has to come before the load, since afterwards it would undo it.
    void SetUp() override {
        cattest::resetCatalogue();
        loadAllProtocols();
    }
    void TearDown() override { cattest::resetCatalogue(); }
};

TEST_F(EventRows, TheCatalogueHoldsExactlyTheRowsOfTheTables) {
    // An assertion rather than an expectation: with no rows there are no systems either, the
    // comparison below would have nothing to compare, and the loops over the rows elsewhere would
    // pass without testing anything.
    ASSERT_FALSE(tables().empty()) << "the tests run from the project root, where " << kRowFile << " is";
    cattest::expectTheDumpHoldsExactly(tables(), systems());
}

// Reads the dump alone and loads no catalogue. The figures are written by hand, so a row lost from
// both the dump and the modules, which the row-by-row comparison cannot see, still fails here. The
// suite has its own name because GoogleTest does not let TEST and TEST_F share one.
TEST(EventRowsCounts, EachSystemHasTheRequestsAndRepliesItsTableStates) {
    std::size_t toServer = 0;
    for (const DumpRow& r : tables()) toServer += r.toServer ? 1 : 0;
    EXPECT_EQ(toServer, 537u);
    // Every row is either a request or a reply, so the remainder is the number of replies: 537 +
    // 478 = 1015 rows in all. A row added on purpose means changing one of these totals and its
    // system's entry below.
    EXPECT_EQ(tables().size() - toServer, 478u);
    // Each entry is a system with its requests, replies and raw passes. {13, {8, 12, 1}} means 8
    // requests and 12 replies, 20 rows together; the raw pass is one of those 20 and not a further
    // row, as the first two columns alone add up to 537 and 478.
    cattest::expectSystemCounts(
        tables(),
        {
            {13, {8, 12, 1}},    {18, {2, 1, 1}},     {22, {1, 2, 1}},        {31, {2, 3, 0}},     {32, {12, 14, 4}},
            {40, {13, 14, 7}},   {44, {9, 11, 3}},    {46, {36, 44, 18}},     {50, {13, 14, 7}},   {51, {1, 1, 0}},
            {52, {5, 6, 2}},     {53, {7, 11, 7}},    {54, {3, 4, 1}},        {55, {2, 2, 0}},     {56, {3, 2, 1}},
            {57, {2, 4, 4}},     {58, {5, 7, 7}},     {59, {9, 9, 9}},        {66, {2, 2, 2}},     {128, {3, 2, 2}},
            {132, {3, 1, 1}},    {133, {8, 5, 1}},    {134, {2, 2, 1}},       {142, {2, 1, 1}},    {143, {16, 6, 5}},
            {149, {5, 3, 3}},    {150, {13, 9, 4}},   {151, {178, 127, 125}}, {152, {17, 12, 10}}, {153, {1, 3, 1}},
            {158, {38, 38, 22}}, {161, {19, 17, 14}}, {162, {8, 8, 8}},       {175, {17, 20, 20}}, {187, {1, 1, 1}},
            {189, {1, 1, 1}},    {191, {70, 59, 59}},
        });
}

TEST(EventRowsSession, EveryEncoderWritesItsSampleArgumentsByteForByte) {
    // Encoders are tested by what arrives, so the tests that send keep a loopback session alive
    // for their whole length and load the catalogue themselves in place of the fixture.
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectEveryEncoderWritesItsSample(session, tables(), cattest::tableEncodeSample);
}

TEST_F(EventRows, EveryDecoderHandsItsHandlerTheSampleValues) {
    cattest::expectEveryDecoderHandsItsSample(tables(), cattest::basicDecodeSample);
}

TEST_F(EventRows, ABodyOneByteShortFailsThatMessageAloneWithTheBanner) {
    // Uses the same sample maker as the full decode test above, so a failure here points at the
    // handling of the short body and not at other sample values.
    cattest::expectAShortBodyFailsItsMessageAlone(tables(), cattest::basicDecodeSample);
}

TEST_F(EventRows, WithoutAHandlerAMessageIsReadAndReachesNobody) {
    cattest::expectWithoutAHandlerAMessageIsReadForNobody(tables(), cattest::basicDecodeSample);
}

TEST_F(EventRows, RepliesWithoutFieldsHandNoValuesWhateverBytesFollow) {
    // The bodies try what a stray read would trip over: nothing at all, a single zero, 64 bytes of
    // 0xFF, which read as -1 in a signed field or as a length of 65535 before a string, and a
    // well-formed string with an int64.
    const std::vector<Bytes> bodies = {Bytes{}, Bytes{0x00}, Bytes(64, 0xFF), Body().str("尾巴").i64(-1).bytes()};
    cattest::Recorder rec;
    std::size_t checked = 0;
    for (const DumpRow& r : tables()) {
        // Requests are left out, as are replies whose form promises values or the packet.
        if (r.toServer || !startsWith(r.form, "no-values")) continue;
        rec.listen(r.sys, r.sub);
        ++checked;
        for (const Bytes& body : bodies) {
            SCOPED_TRACE(label(r) + ", " + std::to_string(body.size()) + " bytes after the header");
            // Cleared for each body, so that the one call expected below belongs to this body and
            // not to the one before.
            rec.calls.clear();
            EXPECT_EQ(decode(r.sys, r.sub, body), 0u) << "nothing is read";
            // Must stop the test on failure, since the next lines index the first call.
            ASSERT_EQ(rec.calls.size(), 1u);
            EXPECT_TRUE(rec.calls[0].call.values.empty());
            EXPECT_FALSE(rec.calls[0].call.hadPacket) << "not even the packet";
        }
    }
    // If the form text were renamed in the dump, the loop would skip every row and pass; this
    // makes that a failure.
    EXPECT_GT(checked, 0u);
}

// ---- named requests ---------------------------------------------------------

Bytes bytes(std::initializer_list<std::uint8_t> list) {
    // Gives one byte per entry, so bytes({0, 0}) is two zero bytes. As the list holds uint8, a
    // constant above 255 is a narrowing error at compile time.
    return Bytes(list);
}

// 2^60 + 1 needs 61 bits and a double holds 53, so a detour through a double would drop the 1 and
// the bytes would differ.
const std::uint64_t kSeriesA = (std::uint64_t{1} << 60) + 1;
// 2^63 + 5 lies above the largest int64, so it also shows any step that treats a series as signed;
// through a double the 5 would be lost.
const std::uint64_t kSeriesB = (std::uint64_t{1} << 63) + 5;

// Builds a list of n consecutive integers: numbers(5, -2) is -2, -1, 0, 1, 2, and n = 0 gives the
// empty list.
Value numbers(int n, int first) {
    Value::List items;
    for (int i = 0; i < n; ++i) items.emplace_back(first + i);
    return Value(std::move(items));
}

TEST(EventRowsSession, NamedRequestsWriteTheirBodiesByteForByte) {
    // Each case holds a label, the pair, the arguments and the expected body without its header.
    // Integers are little-endian and a string follows its byte length in two bytes: "ABC123" with
    // 7 gives 06 00, the six letters, then 07 00 00 00. The count and not the list decides how
    // many elements are written: count 3 with the five entries -2 to 2 writes 3, -2, -1, 0.
    const std::vector<cattest::RequestCase> cases = {
        {"(153, 1) code ABC123, channel 7",
         153,
         1,
         {"ABC123", 7},
         bytes({0x06, 0x00, 0x41, 0x42, 0x43, 0x31, 0x32, 0x33, 0x07, 0x00, 0x00, 0x00})},
        {"(153, 1) the empty code, channel 0", 153, 1, {"", 0}, bytes({0, 0, 0, 0, 0, 0})},
        {"(153, 1) blanks go out as typed", 153, 1, {" AB C1 ", 2}, Body().str(" AB C1 ").i32(2)},
        {"(153, 1) a letter beyond ASCII goes out as typed", 153, 1, {"礼包Ab9", 2}, Body().str("礼包Ab9").i32(2)},
        {"(175, 79) an empty list: the int32 0 alone", 175, 79, {0, Value::list({})}, bytes({0, 0, 0, 0})},
        {"(191, 6) an empty list: the int32 0 alone", 191, 6, {0, Value::list({})}, bytes({0, 0, 0, 0})},
        {"(175, 79) series beyond 2^53 and 2^63 come out exact",
         175,
         79,
         {2, Value::list({std::to_string(kSeriesA), kSeriesB})},
         Body().i32(2).u64(kSeriesA).u64(kSeriesB)},
        {"(191, 6) series beyond 2^53 and 2^63 come out exact",
         191,
         6,
         {2, Value::list({kSeriesA, std::to_string(kSeriesB)})},
         Body().i32(2).u64(kSeriesA).u64(kSeriesB)},
        {"(189, 1) count 0: one byte", 189, 1, {0, Value::list({})}, bytes({0})},
        {"(162, 11) count 0: two bytes", 162, 11, {0, Value::list({})}, bytes({0, 0})},
        {"(162, 11) count 3 of five entries writes three",
         162,
         11,
         {3, numbers(5, -2)},
         Body().i16(3).i16(-2).i16(-1).i16(0)},
        {"(189, 1) count 255 of 255 entries",
         189,
         1,
         {255, numbers(255, 1)},
         [] {
             // 255 is the largest count a uint8 can carry, the last one before the refusals tested
             // further down. The body is 1 + 255 * 4 = 1021 bytes, so a lambda called on the spot
             // builds it.
             Body b;
             b.u8(255);
             // Must run through the same values as numbers(255, 1) in the arguments.
             for (int i = 1; i <= 255; ++i) b.i32(i);
             return b.bytes();
         }()},
        {"(151, 234) uint8, string, uint8", 151, 234, {2, "愿新年顺遂", 1}, Body().u8(2).str("愿新年顺遂").u8(1)},
        {"(151, 111) an argument, the header alone", 151, 111, {9}, Bytes{}},
        {"(175, 2) an argument, the header alone", 175, 2, {9}, Bytes{}},
        {"(59, 8) an argument, the header alone", 59, 8, {9}, Bytes{}},
        {"(13, 2) 5 and true", 13, 2, {5, true}, bytes({0x05, 0x00, 0x00, 0x00, 0x01})},
        {"(13, 2) 5 and false", 13, 2, {5, false}, bytes({0x05, 0x00, 0x00, 0x00, 0x00})},
        {"(32, 8) true, then the text", 32, 8, {true, "文"}, Body().i8(1).str("文")},
        {"(50, 36) carries 50 in its header", 50, 36, {-3}, Body().i8(-3)},
        {"(40, 36) carries 40 in its header", 40, 36, {-3}, Body().i8(-3)},
        {"(22, 1) int64 from its decimal text",
         22,
         1,
         {"-9223372036854775808"},
         Body().i64(std::numeric_limits<std::int64_t>::min())},
        {"(40, 18) int64 beyond 2^53 from text", 40, 18, {"9007199254740993"}, Body().i64(9007199254740993)},
        {"(133, 4) the largest uint64 from text",
         133,
         4,
         {"18446744073709551615"},
         Body().u64(std::numeric_limits<std::uint64_t>::max())},
        {"(175, 3) always the int16 0", 175, 3, {}, bytes({0, 0})},
        {"(175, 3) whatever is passed", 175, 3, {99}, bytes({0, 0})},
        {"(175, 1) confession text, kind, friend id, name, auto-buy",
         175,
         1,
         {"我喜欢你", 2, std::int64_t{4000000000}, "好友", 1},
         Body().str("我喜欢你").i8(2).u32(4000000000u).str("好友").i8(1)},
        {"(152, 110) the tier id as int16", 152, 110, {-32768}, Body().i16(-32768)},
        {"(162, 9) a short beyond a char", 162, 9, {1, 2, 30000}, Body().i8(1).i8(2).i16(30000)},
        {"(158, 24) three int8 and a string", 158, 24, {1, -2, 3, "言"}, Body().i8(1).i8(-2).i8(3).str("言")},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectRequestsWriteTheirBodies(session, cases);
}

// A count its field cannot carry, or one beyond its list, fails the send:
// cut, the count would tell the server another list than the one that follows.
TEST(EventRowsSession, ACountOutsideItsFieldOrBeyondItsListSendsNothing) {
    // The last text of each case is a part of the error expected. Cut to a uint8, 300 would go out
    // as 44. The lists for 300, 32768 and 40000 are as long as their counts, so the field's range
    // alone is at fault; 32768 is the first value beyond an int16. Missing elements are numbered
    // from 1: count 3 with two entries lacks element 3.
    const std::vector<cattest::RefusedCase> cases = {
        {"(189, 1) 300 into its uint8", 189, 1, {300, numbers(300, 0)}, "a count of 300 does not fit its uint8"},
        {"(189, 1) a negative count", 189, 1, {-1, Value::list({})}, "a count of -1 does not fit its uint8"},
        {"(189, 1) count 3 of two", 189, 1, {3, numbers(2, 0)}, "element 3 is missing"},
        {"(162, 11) 40000 into its int16", 162, 11, {40000, numbers(40000, 0)}, "a count of 40000 does not fit"},
        {"(162, 11) 32768 into its int16", 162, 11, {32768, numbers(32768, 0)}, "a count of 32768 does not fit"},
        {"(162, 11) a negative count", 162, 11, {-1, Value::list({})}, "a count of -1 does not fit its int16"},
        {"(175, 79) count 2 of one series", 175, 79, {2, Value::list({kSeriesA})}, "element 2 is missing"},
        {"(191, 6) count 1 of none", 191, 6, {1, Value::list({})}, "element 1 is missing"},
        {"(191, 6) a negative count", 191, 6, {-1, Value::list({})}, "a count of -1 does not fit its int32"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectEachRequestIsRefused(session, cases, 187, 1);
}

// ---- gift codes -------------------------------------------------------------

// Every print on, gift codes sent as typed, too long for their field, in the
// wrong place and of the wrong kind: the log and the message sink name the
// pair, the field and its type, never a code.
TEST(EventRowsSession, NoLogLineBannerOrCheckMessageCarriesAGiftCode) {
    // 8 + 70000 = 70008 bytes, more than a two-byte length can state; the error expected below
    // quotes this figure. The readable part stands in front, so that even a print cut off after a
    // few letters would be found.
    const std::string tooLong = "LONGCODE" + std::string(70000, 'Q');
    // The texts searched for, one for each send below. The too long code is represented by its
    // first letters alone.
    const std::vector<std::string> codes = {"ABC123", "AB C1", "礼包码VIP", "WRONGPLACE", "LISTED", "LONGCODE"};
    cattest::LoopbackSession session;
    loadAllProtocols();
    // Printing has to be on before the sends; with a silent log, the absence of the codes would
    // prove nothing.
    Log::setPrintToRelease();
    // Drops what earlier tests left, so that the messages read back below come from these sends.
    native::MessageSink::clear();
    native::ScopedLogCapture log;
    // The first three sends are valid and go out, blanks and letters beyond ASCII included. The
    // other three fail in three ways: a string over the limit, text where the int32 goes, and a
    // list where the string goes.
    PacketDispatcher::send_protocol(153, 1, {"ABC123", 7});
    PacketDispatcher::send_protocol(153, 1, {"AB C1", 7});
    PacketDispatcher::send_protocol(153, 1, {"礼包码VIP", 7});
    PacketDispatcher::send_protocol(153, 1, {tooLong, 7});
    // The 7 passes as the string of field 1; the error expected below is about field 2, whose text
    // is 10 bytes long.
    PacketDispatcher::send_protocol(153, 1, {7, "WRONGPLACE"});
    PacketDispatcher::send_protocol(153, 1, {Value::list({"LISTED"}), 7});
    const auto frames = session.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].body, Bytes(Body().str("礼包码VIP").i32(7)));
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(log.contains(code)) << log.text();
        for (const std::string& message : native::MessageSink::recent()) {
            EXPECT_EQ(message.find(code), std::string::npos) << message;
        }
    }
    // One banner for each refused send and none for the three that went out.
    EXPECT_EQ(cattest::occurrences(log.text(), cattest::banner(153, 1)), 3u) << log.text();
    EXPECT_TRUE(log.contains("field 1 (string): writeString: 70008 bytes exceed the limit")) << log.text();
    EXPECT_TRUE(log.contains("field 2 (int32): int32 field: text of 10 bytes is no decimal number")) << log.text();
    EXPECT_TRUE(log.contains("field 1 (string): string field: got a list")) << log.text();
    // The print setting is global and outlives the test, unlike the capture, which ends with its
    // scope.
    Log::silencePrint();
}

// A confession or a wish the string field cannot carry fails its send; the
// error names the pair, the field and its type, never the player's text.
TEST(EventRowsSession, AnEncoderErrorNamesThePlayersTextByItsFieldAlone) {
    // The limit counts bytes: the two characters take 3 bytes each in UTF-8, so this text has 6 +
    // 70000 = 70006 bytes. The wish below comes to the same length.
    const std::string confession = "表白" + std::string(70000, 'L');
    const std::string wish = "心愿" + std::string(70000, 'W');
    cattest::LoopbackSession session;
    loadAllProtocols();
    Log::setPrintToRelease();
    native::MessageSink::clear();
    native::ScopedLogCapture log;
    // The three sends place the oversized text in field 1, then in field 4 behind three good
    // fields, then in field 2, so the field number in each error is shown to follow the position.
    PacketDispatcher::send_protocol(175, 1, {confession, 2, 7, "好友", 1});
    PacketDispatcher::send_protocol(175, 1, {"我喜欢你", 2, 7, wish, 1});
    PacketDispatcher::send_protocol(151, 234, {2, wish, 1});
    // A valid request sent last as a marker. Had one of the failed sends still put out a frame,
    // that frame would arrive first and the check on the system id would see 175 or 151.
    PacketDispatcher::send_protocol(187, 1);
    const auto frames = session.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].systemId, 187) << "the failed requests must not be sent";
    EXPECT_EQ(cattest::occurrences(log.text(), cattest::banner(175, 1)), 2u) << log.text();
    EXPECT_TRUE(log.contains(cattest::banner(151, 234))) << log.text();
    EXPECT_TRUE(log.contains("field 1 (string): writeString: 70006 bytes exceed the limit")) << log.text();
    EXPECT_TRUE(log.contains("field 4 (string): writeString: 70006 bytes exceed the limit")) << log.text();
    EXPECT_TRUE(log.contains("field 2 (string): writeString: 70006 bytes exceed the limit")) << log.text();
    // The runs of L and W catch a quote taken from the middle of a long text. The last two are
    // valid fields of the failed sends, which must stay out of the log just as much as the field
    // that failed.
    for (const std::string& text : {std::string("表白"), std::string("心愿"), std::string("LLLL"), std::string("WWWW"),
                                    std::string("我喜欢你"), std::string("好友")}) {
        SCOPED_TRACE(text);
        // Cut to 2000 bytes, because a leak could otherwise fill the test output with 70000
        // letters.
        EXPECT_FALSE(log.contains(text)) << log.text().substr(0, 2000);
        for (const std::string& message : native::MessageSink::recent()) {
            EXPECT_EQ(message.find(text), std::string::npos) << message.substr(0, 2000);
        }
    }
    Log::silencePrint();
}

// ---- the argument check -------------------------------------------------------

#ifndef NDEBUG
TEST(EventRowsSession, TheArgumentCheckRunsWhereTheRowsPutItAndNeverStopsTheSend) {
    // A null text marks a case in which the check must stay silent.
    const char* kNone = nullptr;
    // The expected message names the argument by its place, counted from 1, and the type wanted. A
    // missing argument counts as one of the wrong type: (162, 9) with two arguments complains
    // about the third. The silent cases matter as much, since they pin down which pairs have no
    // check or an empty one, and that (153, 1) does not look at its second argument.
    const std::vector<cattest::CheckCase> cases = {
        {"(153, 1) a gift code that is no text", 153, 1, {123456, 7}, "第 1 个参数应该是 string 类型"},
        {"(153, 1) checks its first argument alone", 153, 1, {"X"}, kNone},
        {"(13, 3) a number where the 64-bit text goes", 13, 3, {5, 1, 2}, "第 1 个参数应该是 string 类型"},
        {"(13, 3) the 64-bit text", 13, 3, {"5", 1, 2}, kNone},
        {"(13, 2) a number where the flag goes", 13, 2, {5, 1}, "第 2 个参数应该是 boolean 类型"},
        {"(32, 8) a number where the flag goes", 32, 8, {1, "x"}, "第 1 个参数应该是 boolean 类型"},
        {"(22, 1) a number where the 64-bit text goes", 22, 1, {5}, "第 1 个参数应该是 string 类型"},
        {"(50, 19) a number where the 64-bit text goes", 50, 19, {5}, "第 1 个参数应该是 string 类型"},
        {"(46, 35) a number where the 64-bit text goes", 46, 35, {1, 5}, "第 2 个参数应该是 string 类型"},
        {"(52, 1) a number where the 64-bit text goes", 52, 1, {5, 1, 1}, "第 1 个参数应该是 string 类型"},
        {"(53, 3) a number where the 64-bit text goes", 53, 3, {1, 5}, "第 2 个参数应该是 string 类型"},
        {"(133, 5) a number where the 64-bit text goes", 133, 5, {5, 1}, "第 1 个参数应该是 string 类型"},
        {"(44, 11) a number where the text goes", 44, 11, {1, 2}, "第 2 个参数应该是 string 类型"},
        {"(158, 12) text where a number goes", 158, 12, {"12"}, "第 1 个参数应该是 number 类型"},
        {"(158, 1) its check lists nothing", 158, 1, {}, kNone},
        {"(151, 46) two numbers", 151, 46, {1}, "第 2 个参数应该是 number 类型"},
        {"(151, 107) one number", 151, 107, {}, "第 1 个参数应该是 number 类型"},
        {"(151, 45) has no check", 151, 45, {"x"}, kNone},
        {"(150, 3) has no check", 150, 3, {}, kNone},
        {"(149, 3) its check lists nothing", 149, 3, {"x"}, kNone},
        {"(161, 21) its check lists nothing", 161, 21, {}, kNone},
        {"(175, 56) has no check", 175, 56, {}, kNone},
        {"(191, 73) has no check", 191, 73, {}, kNone},
        {"(189, 1) a number, then a list", 189, 1, {0, 5}, "第 2 个参数应该是 table 类型"},
        {"(162, 11) has no check", 162, 11, {0, 5}, kNone},
        {"(162, 9) is checked", 162, 9, {1, 2}, "第 3 个参数应该是 number 类型"},
        {"(132, 2) has no check", 132, 2, {}, kNone},
        {"(134, 1) is checked", 134, 1, {}, "第 1 个参数应该是 number 类型"},
        {"(18, 1) has no check", 18, 1, {"x"}, kNone},
        {"(59, 7) has no check", 59, 7, {"x"}, kNone},
        {"(57, 4) is checked", 57, 4, {}, "第 1 个参数应该是 number 类型"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectTheArgumentCheckWhereTheRowsPutIt(session, cases);
}
#endif

// ---- log lines --------------------------------------------------------------

TEST(EventRowsSession, TheRequestsOf58LogTheirLineAndStillGoOut) {
    // Each request must log its own sub id, so the expected text is spelled out for every case.
    const std::vector<cattest::LogCase> cases = {
        {"(58, 1)", 58, 1, S, {}, {}, "发送协议58,1"},        {"(58, 3)", 58, 3, S, {1, 2, 3}, {}, "发送协议58,3"},
        {"(58, 4)", 58, 4, S, {1, 2, 3}, {}, "发送协议58,4"}, {"(58, 6)", 58, 6, S, {5}, {}, "发送协议58,6"},
        {"(58, 7)", 58, 7, S, {}, {}, "发送协议58,7"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectLogLinesLeaveTheMessageAlone(session, cases);
    Log::silencePrint();
}

TEST(EventRowsSession, TheLogLineComesBeforeTheFieldsAreWritten) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    Log::setPrintToRelease();
    // One capture takes both the request's line and the banner, so their positions in its text
    // give the order in which they were written.
    native::ScopedLogCapture log;
    // A list where the id goes: the line is out before the field fails.
    PacketDispatcher::send_protocol(58, 6, {Value::list({1})});
    const std::size_t line = log.text().find("发送协议58,6");
    const std::size_t failure = log.text().find(cattest::banner(58, 6));
    // Both positions must be found before they are compared: npos is the largest size_t, so a
    // missing banner would let the comparison below pass.
    ASSERT_NE(line, std::string::npos) << log.text();
    ASSERT_NE(failure, std::string::npos) << log.text();
    EXPECT_LT(line, failure);
    EXPECT_FALSE(log.contains("发送协议58,1")) << "each request names its own sub id";
    Log::silencePrint();
}

// ---- named messages to the client ------------------------------------------

TEST_F(EventRows, NamedMessagesReachTheirHandlersAsTheirFormsSay) {
    // The values -1, -1001, -2001 and so on to -10001 all differ, so two fields read in the wrong
    // order would show. One loop fills the expected list and the body, and 11 * 4 = 44 is the
    // number of bytes the case states as read.
    std::vector<Value> eleven;
    Body elevenBody;
    for (int i = 0; i < 11; ++i) {
        eleven.emplace_back(-1000 * i - 1);
        elevenBody.i32(-1000 * i - 1);
    }
    // After the body come the values expected, whether the handler gets the packet, and the bytes
    // read. For (158, 15) that is 1 + 1 + 4 + 2 + 3 = 11: the byte 255 arrives as -1 and the 0xEE
    // at the end stays unread. The byte 200 shows the signedness of a field: -56 in (152, 101),
    // but 200 in (161, 15). A handler that gets the packet has no values, and 0 bytes are read
    // before it.
    const std::vector<cattest::MessageCase> cases = {
        {"(134, 1) flag 2 is the integer 2", 134, 1, Body().i8(2), {2}, false, 1},
        {"(13, 8) flags 0 and 255 are 0 and -1", 13, 8, Body().u8(0).u8(255), {0, -1}, false, 2},
        {"(13, 4) flag, int64 beyond 2^53, two int32",
         13,
         4,
         Body().i8(1).i64(-9007199254740993).i32(3).i32(-4),
         {1, std::int64_t{-9007199254740993}, 3, -4},
         false,
         17},
        {"(143, 2) eleven int32 in wire order", 143, 2, elevenBody.bytes(), eleven, false, 44},
        {"(158, 15) int8, int8, int32, string",
         158,
         15,
         Body().u8(255).i8(3).i32(-5).str("名").u8(0xEE),
         {-1, 3, -5, "名"},
         false,
         11},
        {"(158, 42) int8, then a string", 158, 42, Body().i8(-7).str("话"), {-7, "话"}, false, 6},
        {"(151, 24) one uint8", 151, 24, Body().u8(250).u8(1), {250}, false, 1},
        {"(151, 30) one uint8", 151, 30, Body().u8(7), {7}, false, 1},
        {"(161, 15) one uint8, the rest unread", 161, 15, Body().u8(200).i32(9), {200}, false, 1},
        {"(153, 1) one int64 and nothing before it", 153, 1, Body().i64(-5), {-5}, false, 8},
        {"(153, 3) one int64",
         153,
         3,
         Body().i64(std::numeric_limits<std::int64_t>::max()),
         {std::numeric_limits<std::int64_t>::max()},
         false,
         8},
        {"(153, 2) the packet at its first body byte", 153, 2, Body().u8(1), {}, true, 0},
        {"(152, 101) a signed index", 152, 101, Body().u8(200), {-56}, false, 1},
        {"(150, 1) two uint8, two int32",
         150,
         1,
         Body().u8(12).u8(1).i32(0x7FFFFFFF).i32(30),
         {12, 1, 0x7FFFFFFF, 30},
         false,
         10},
        {"(133, 1) uint64 beyond INT64_MAX, uint16",
         133,
         1,
         Body().u64(kSeriesB).u16(65535),
         {kSeriesB, 65535},
         false,
         10},
        {"(191, 71) pushed unasked, the packet at its first byte", 191, 71, Body().i32(3), {}, true, 0},
        {"(175, 4) the confession's success, unread", 175, 4, Body().u8(1), {}, true, 0},
    };
    cattest::expectMessagesReachTheirHandlers(cases);
}

TEST_F(EventRows, AFlagToTheClientIsANumberNotABoolean) {
    cattest::Recorder rec;
    rec.listen(134, 1);
    rec.listen(13, 6);
    // The byte 1 is the value most easily turned into true, so both messages carry it in their
    // flag.
    decode(134, 1, Body().i8(1));
    decode(13, 6, Body().i8(1).i32(2).i32(3));
    ASSERT_EQ(rec.calls.size(), 2u);
    for (const auto& entry : rec.calls) {
        SCOPED_TRACE(std::to_string(entry.sys) + ", " + std::to_string(entry.sub));
        ASSERT_FALSE(entry.call.values.empty());
        EXPECT_TRUE(entry.call.values[0].isInteger());
        EXPECT_FALSE(entry.call.values[0].isBool());
    }
}

// The twin systems share their rows and nothing else: a reply of one reaches
// the handler of that system alone.
TEST_F(EventRows, AReplyOf50ReachesTheHandlerOf50AndNeverThatOf40) {
    cattest::Recorder rec;
    // Both handlers are registered before anything is decoded, so a reply that also reached the
    // wrong system would be recorded as a second call.
    rec.listen(40, 36);
    rec.listen(50, 36);
    const Bytes body = Body().i8(-1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).bytes();
    decode(50, 36, body);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].sys, 50);
    EXPECT_EQ(rec.calls[0].call.values, (std::vector<Value>{-1, 1, 2, 3, 4, 5, 6}));
    decode(40, 36, body);
    // The calls are not cleared in between, so the total is 2 and the second entry has to be the
    // one of system 40.
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[1].sys, 40);
}

// ---- pairs without an entry -----------------------------------------------

TEST(EventRowsSession, PairsWithoutAnEntrySendNothingAndReadNothing) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    {
        // The inner scope limits the capture to these sends; the marker request after it is not
        // part of what is searched.
        native::ScopedLogCapture log;
        // An entry belongs to one direction. (175, 4), for instance, is a message to the client,
        // as the named cases above show, yet has no request. Sending such a pair is silent:
        // neither an unknown system nor an encoder error is logged.
        for (const auto& [sys, sub] : std::vector<std::pair<int, int>>{
                 {175, 4}, {175, 5}, {175, 9}, {32, 13}, {55, 3}, {134, 3}, {191, 62}, {158, 4}}) {
            PacketDispatcher::send_protocol(sys, sub, {1, 2});
        }
        EXPECT_FALSE(log.contains("Can't find")) << "the systems are known: " << log.text();
        EXPECT_FALSE(log.contains("Error Begin")) << log.text();
    }
    PacketDispatcher::send_protocol(187, 1);
    const auto frames = session.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].systemId, 187);
    // Packets are numbered from 1, so a pair above that had used up a number without sending would
    // leave a higher one here.
    EXPECT_EQ(frames[0].series, 1) << "nothing before it took a packet";

    cattest::Recorder rec;
    // The same rule from the other side: (175, 56) and (191, 73) are sent as requests in the
    // argument check, but nothing is read for them when they arrive.
    const std::vector<std::pair<int, int>> unread = {{161, 26}, {46, 8}, {175, 56}, {191, 73}, {152, 105}, {55, 3}};
    // Handlers are registered although none may be called; without them the empty record at the
    // end would say nothing.
    for (const auto& [sys, sub] : unread) rec.listen(sys, sub);
    for (const auto& [sys, sub] : unread) {
        SCOPED_TRACE(std::to_string(sys) + ", " + std::to_string(sub));
        EXPECT_EQ(decode(sys, sub, Body().i32(1).u8(2)), 0u) << "dropped unread";
    }
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
