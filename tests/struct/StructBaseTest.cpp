// The record base: rows read and written in order, arrays counted by a
// number or an earlier member, nested records, typed members, debug printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Log.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/struct/AttriStructs.h"
#include "gamecore/struct/StructBase.h"
#include "gamecore/struct/UserRole.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::Body;
using cattest::Bytes;

native::NetPacket packetOf(const Bytes& body) {
    return native::NetPacket::incoming(1, 0, 0, body);
}

// A record with every kind of row: a typed id, a count member and the array
// it counts, a fixed array of pairs, a nested record, an array of nested
// records, an unbound flag.
class SampleRecord : public StructBase {
public:
    // construct is called here and not left to the base constructor: during that one, a virtual
    // call would not reach this class's init_struct_config, and the member initialisers below
    // would run afterwards and overwrite what was read. A null packet builds the record without
    // reading.
    SampleRecord() { construct(nullptr); }
    explicit SampleRecord(native::NetPacket& pack) { construct(&pack); }

    std::int64_t id = 0;
    std::uint8_t n = 0;
    Value values;
    Value pairs;
    Value attr;
    Value roles;
    std::string title;

protected:
    void init_struct_config() override {
        // Used as the element of another array of 2, this gives four shorts in a row, grouped as
        // two lists of two.
        StructRow pair = array("", 2, row("", SDT_SHORT));
        // Row order is wire order, and a count must stand before the array that names it. A row
        // without bind, such as roleCount, can still serve as a count and is reached through
        // member().
        _struct_config = {
            bind(row("id", SDT_INT64), &SampleRecord::id),
            bind(row("n", SDT_UNSIGNED_CHAR), &SampleRecord::n),
            bind(array("values", "n", row("", SDT_UNSIGNED_INT)), &SampleRecord::values),
            bind(array("pairs", 2, pair), &SampleRecord::pairs),
            bind(nested("attr", recordClass<AdditionAttrisStruct>()), &SampleRecord::attr),
            row("roleCount", SDT_CHAR),
            bind(array("roles", "roleCount", nested("", recordClass<UserRole>())), &SampleRecord::roles),
            bind(row("title", SDT_STRING), &SampleRecord::title),
            row("flag", SDT_BOOL),
        };
    }
};

Body sampleBytes(std::uint8_t n, std::int8_t roles) {
    Body b;
    b.i64(-(std::int64_t{1} << 60));
    b.u8(n);
    // These values exceed a signed 32-bit integer, so they also check that the row is read as
    // unsigned.
    for (std::uint8_t i = 0; i < n; ++i) b.u32(4000000000u + i);
    b.i16(1).i16(-2).i16(3).i16(-4);
    b.u8(7).u16(150).u32(99);
    b.i8(roles);
    // A negative count writes no roles, which matches what the reader takes for it.
    for (int i = 0; i < roles; ++i) b.i32(i).str("r").u8(1).u8(2).u8(3).u8(4).u8(5);
    b.str("称号");
    b.i8(1);
    return b;
}

TEST(StructBaseRecord, ReadsEveryRowInOrderIntoItsMembers) {
    Body b = sampleBytes(2, 1);
    b.u8(0xEE);
    auto p = packetOf(b);
    const SampleRecord r(p);
    EXPECT_EQ(p.readByte(), 0xEE) << "the record consumed exactly its bytes";
    EXPECT_EQ(r.id, -(std::int64_t{1} << 60));
    EXPECT_EQ(r.n, 2);
    EXPECT_EQ(r.values, Value::list({4000000000u, 4000000001u}));
    EXPECT_EQ(r.pairs, Value::list({Value::list({1, -2}), Value::list({3, -4})}));
    // The cast succeeds only if the nested row was built as its own class, not as a bare
    // StructBase.
    const auto* attr = dynamic_cast<const AdditionAttrisStruct*>(r.attr.asRecord().get());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->attr_type, 7);
    EXPECT_EQ(attr->attr_percent, 150);
    EXPECT_EQ(attr->attr_value, 99u);
    EXPECT_EQ(r.member("roleCount"), Value(1));
    ASSERT_EQ(r.roles.size(), 1u);
    EXPECT_EQ(r.title, "称号");
    EXPECT_EQ(r.member("flag"), Value(1)) << "a bool row reads its number";
    EXPECT_EQ(r.member("title"), Value("称号"));

    native::NetPacket out;
    r.write_pack(out);
    // The unbound roleCount and flag are part of these bytes, so the record has to keep their
    // values between reading and writing.
    EXPECT_EQ(out.data(), Bytes(b.bytes().begin(), b.bytes().end() - 1)) << "written back byte for byte";
}

TEST(StructBaseRecord, AnArrayCountedByAMemberHoldingZeroReadsNothing) {
    auto p = packetOf(sampleBytes(0, 0));
    const SampleRecord r(p);
    EXPECT_EQ(r.values, Value::list({}));
    EXPECT_EQ(r.roles, Value::list({}));
    EXPECT_EQ(p.remaining(), 0u);
}

TEST(StructBaseRecord, ANegativeCountReadsNothingAndACountBeyondTheBytesFails) {
    // The count row is signed, so its byte 0xFF means -1 and not 255 roles.
    auto neg = packetOf(sampleBytes(0, -1));
    EXPECT_EQ(SampleRecord(neg).roles, Value::list({}));

    Body b;
    b.i64(1).u8(250).u32(1);  // 250 values announced, one there
    auto p = packetOf(b);
    // Caught by hand because the message is checked too. The 250 values would need 1000 bytes and
    // only four remain.
    try {
        SampleRecord r(p);
        ADD_FAILURE() << "no error";
    } catch (const native::PacketReadError& e) {
        EXPECT_NE(std::string(e.what()).find("exceeds"), std::string::npos) << e.what();
    }
}

TEST(StructBaseRecord, ASenderFillsTypedMembersAndWritesThem) {
    AdditionAttrisStruct a;
    a.attr_type = 5;
    a.attr_percent = 65535;
    a.attr_value = 4000000000u;
    native::NetPacket out;
    a.write_pack(out);
    EXPECT_EQ(out.data(), Bytes(Body().u8(5).u16(65535).u32(4000000000u)));

    SampleRecord r;
    // The count member is not adjusted to the list: three announced and two given must raise an
    // error instead of sending a record the receiver would misread.
    r.n = 3;
    r.values = Value::list({1, 2});  // one short of its count
    native::NetPacket bad;
    EXPECT_THROW(r.write_pack(bad), EncodeError);
}

TEST(StructBaseRecord, ComAttriStructPrintsItsReadingThroughThePrint) {
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    auto p = packetOf(Body().u8(5).i32(-9));
    // This record prints while it is being built, so printing must be on before this line and may
    // be silenced straight after it.
    const ComAttriStruct c(p);
    Log::silencePrint();
    EXPECT_EQ(c.attr_type, 5);
    EXPECT_EQ(c.attr_value, -9);
    EXPECT_TRUE(log.contains("func_name : readByte"));
    EXPECT_TRUE(log.contains("struct ::::::  ----  var_name: attr_value    var_value:-9")) << log.text();

    // The silent record prints only on demand.
    log.clear();
    // Printing is turned on again before the read, so a quiet log is due to the record itself and
    // not to the global switch.
    Log::setPrintToRelease();
    auto q = packetOf(Body().u8(1).u16(2).u32(3));
    const AdditionAttrisStruct a(q);
    EXPECT_EQ(log.text(), "");
    // An explicit call prints even though is_debug is false.
    a.print_property("");
    Log::silencePrint();
    EXPECT_TRUE(log.contains("var_name: attr_percent    var_value:2"));
    EXPECT_FALSE(a.is_debug);
}

}  // namespace
