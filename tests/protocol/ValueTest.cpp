// The dynamic value of the catalogue: kinds, exact 64-bit integers, typed
// accessors that fail clearly, and its text for logs.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

namespace {

// Checks the Value type through its public face: the kind each literal gets, integers kept exactly
// over 64 bits, the wording of accessor errors, the text for logs, copying, and records that write
// themselves into a packet. errorOf runs a lambda and hands back the message of the ValueError it
// throws, so a failure is compared as a whole sentence. The cases build their own values and share
// no state, so their order does not matter.
template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const ValueError& e) {
        // Only ValueError is turned into text; another exception passes through and fails the
        // test.
        return e.what();
    }
    // A call that does not throw gives this text, which matches none of the expected messages, so
    // a check that stopped working is noticed.
    return "no error";
}

TEST(ValueKinds, LiteralsMakeTheirKind) {
    EXPECT_EQ(Value().kind(), Value::Kind::Nil);
    EXPECT_EQ(Value(nullptr).kind(), Value::Kind::Nil);
    EXPECT_EQ(Value(true).kind(), Value::Kind::Bool);
    EXPECT_EQ(Value(7).kind(), Value::Kind::Integer);
    EXPECT_EQ(Value(std::uint8_t{7}).kind(), Value::Kind::Integer);
    EXPECT_EQ(Value(0.5).kind(), Value::Kind::Double);
    EXPECT_EQ(Value(0.5f).kind(), Value::Kind::Double);
    EXPECT_EQ(Value("a").kind(), Value::Kind::String);
    EXPECT_EQ(Value(std::string("a")).kind(), Value::Kind::String);
    EXPECT_EQ(Value::list({1, "a"}).kind(), Value::Kind::List);
    EXPECT_EQ(Value::map({{"k", 1}}).kind(), Value::Kind::Map);
    EXPECT_EQ(Value::record([](native::NetPacket&) {}).kind(), Value::Kind::Record);
    EXPECT_EQ(Value(Value::RecordPtr()).kind(), Value::Kind::Nil) << "no record is nil";
}

TEST(ValueIntegers, AreExactOverBothSixtyFourBitRanges) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // 2^53 + 1 is 9007199254740993, which a double cannot hold: storing integers as double would
    // give back 9007199254740992.
    const std::int64_t above53 = (std::int64_t{1} << 53) + 1;
    EXPECT_EQ(Value(min).asInt64(), min);
    EXPECT_EQ(Value(above53).asInt64(), above53);
    EXPECT_EQ(Value(above53).asUInt64(), static_cast<std::uint64_t>(above53));
    EXPECT_EQ(Value(max).asUInt64(), max);
    // The flag follows the number, not the source type: the largest uint64 lies above the int64
    // range, while 5 fits it and is stored like any signed 5.
    EXPECT_TRUE(Value(max).isBigUnsigned());
    EXPECT_FALSE(Value(std::uint64_t{5}).isBigUnsigned());
    // One number, one value, whatever type it came in.
    EXPECT_EQ(Value(std::uint64_t{5}), Value(5));
    EXPECT_EQ(Value(std::int16_t{-5}), Value(-5));
    // The kind takes part in equality, so integer 5 and double 5.0 differ.
    EXPECT_NE(Value(5), Value(5.0));
    EXPECT_EQ(Value(max).toString(), "18446744073709551615");
    EXPECT_EQ(Value(min).toString(), "-9223372036854775808");
}

TEST(ValueAccessors, FailClearlyOnAWrongKindOrRange) {
    EXPECT_EQ(errorOf([] { (void)Value("abc").asInt(); }), "expected integer, got string abc");
    // The message names the actual kind and then the value's text; for nil both read "nil", hence
    // the doubled word.
    EXPECT_EQ(errorOf([] { (void)Value().asString(); }), "expected string, got nil nil");
    EXPECT_EQ(errorOf([] { (void)Value(1).asBool(); }), "expected boolean, got integer 1");
    EXPECT_EQ(errorOf([] { (void)Value(3000000000LL).asInt(); }), "integer 3000000000 does not fit a 32-bit int");
    EXPECT_EQ(errorOf([] { (void)Value(-1).asUInt64(); }), "integer -1 does not fit an unsigned 64-bit int");
    EXPECT_EQ(errorOf([] { (void)Value(std::numeric_limits<std::uint64_t>::max()).asInt64(); }),
              "integer 18446744073709551615 does not fit a signed 64-bit int");
    EXPECT_EQ(errorOf([] { (void)Value::list({1}).at(1); }), "position 1 is beyond the list of 1 values");
    EXPECT_EQ(errorOf([] { (void)Value::map({{"a", 1}}).at("b"); }), "the map has no member \"b\"");
    EXPECT_EQ(errorOf([] { (void)Value(1).asList(); }), "expected list, got integer 1");
    EXPECT_EQ(errorOf([] { (void)Value(2.5).asInt(); }), "expected integer, got double 2.5");
    // Widening goes one way: an integer answers asDouble, while asInt on 2.5 fails rather than
    // rounds.
    EXPECT_EQ(Value(2).asDouble(), 2.0);
    EXPECT_EQ(Value::list({1, 2}).at(1).asInt(), 2);
    EXPECT_EQ(Value::map({{"a", "x"}}).at("a").asString(), "x");
    EXPECT_EQ(Value::map({{"a", "x"}}).find("b"), nullptr);
    // find answers a null pointer even on a value that is no map, where at throws for a missing
    // key.
    EXPECT_EQ(Value(3).find("a"), nullptr);
}

TEST(ValueText, ReadsWellInLogs) {
    const Value v = Value::list({1, "two", 2.5, true, Value(), Value::map({{"b", 1}, {"a", "x"}}),
                                 Value::record([](native::NetPacket&) {}, "point")});
    // Strings are quoted inside a container but bare on their own, and map members come out sorted
    // by key: b was given first, a is printed first.
    EXPECT_EQ(v.toString(), R"([1, "two", 2.5, true, nil, {a="x", b=1}, <point>])");
    EXPECT_EQ(Value("plain").toString(), "plain");
    EXPECT_EQ(Value(0.1).toString(), "0.1");
}

TEST(ValueCopies, ListsAndMapsAreValues) {
    Value a = Value::list({1, 2});
    Value b = a;
    // asList hands out the list itself for changing, so this push would show in a if the copy
    // shared its storage.
    b.asList().push_back(3);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 3u);
    Value m = Value::map({{"k", 1}});
    Value n = m;
    n.asMap()["k"] = 2;
    EXPECT_EQ(m.at("k"), Value(1));
}

TEST(ValueRecords, WriteThemselves) {
    const Value r = Value::record([](native::NetPacket& p) { p.writeWord(0x0102); });
    native::NetPacket p;
    r.asRecord()->write_pack(p);
    // writeWord puts the low byte first: 0x0102 becomes 02 01.
    EXPECT_EQ(p.data(), (std::vector<std::uint8_t>{0x02, 0x01}));
    // These names are coarser than kind(): integer and double both answer "number".
    EXPECT_EQ(r.checkTypeName(), "table");
    EXPECT_EQ(Value(1).checkTypeName(), "number");
    EXPECT_EQ(Value(1.5).checkTypeName(), "number");
}

}  // namespace
