// The notation of the catalogue modules. A module is one function that
// writes the rows of its system, in the order of the system's table:
//
//   void Protocol_0(CatalogueModule& m) {
//       using namespace wire;
//       m.enc(3, {I64});                 // to server, fixed fields
//       m.enc(4);                        // to server, empty body
//       m.enc(5, {U16, U16}).noCheck();  // without the argument check
//       m.dec(1, {I32, I32, I32});       // to client, decoded
//       m.raw(2);                        // to client, passed on unread
//       m.none(53);                      // to client, no values
//   }
//
// and one line in ProtocolModules.inc registers it with the loader.
//
// Steps of a body (namespace wire): the wire types U8 I8 U16 I16 U32 I32 I64
// U64 STR F32 (one argument each), boolean() (an int8 field from a boolean),
// opt(T) (the last field, only when given), noArg(T) (a field from a name that
// is no argument), fixed(T, v) (a field that always holds v; its argument
// is passed over), skip() (an argument that reaches no field), count(T) then
// list(element) (a count and its list, apart), list(T, element) (a count of T
// just before its list), toEnd(element) (list to the end), record() (one
// record), recordRows({T, ...}) (one record that writes these fields for each
// of the count before it), keyed({{"name", T}, ...}) (named members of one
// argument).
// Elements: records() (of the caller's own layout), records({T, ...}) (each
// writing these fields), plain(T), plainOrZero(T) (a missing element is 0),
// tuple({T, ...}), keys({{"name", T}, ...}).
//
// Row settings: noCheck() (no argument check), check({"number", ...}) (the
// check covers these kinds of the first arguments only), log(text) before
// writing, logAfter(text) after writing, logAfterSend(text) once sent.
//
// A later row of the same sub id and direction replaces an earlier one when
// the module is installed; the one kept is marked defined twice.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamecore/protocol/ProtocolRow.h"

namespace wire {

inline constexpr WireType U8 = WireType::UInt8;
inline constexpr WireType I8 = WireType::Int8;
inline constexpr WireType U16 = WireType::UInt16;
inline constexpr WireType I16 = WireType::Int16;
inline constexpr WireType U32 = WireType::UInt32;
inline constexpr WireType I32 = WireType::Int32;
inline constexpr WireType I64 = WireType::Int64;
inline constexpr WireType U64 = WireType::UInt64;
inline constexpr WireType STR = WireType::String;
inline constexpr WireType F32 = WireType::Float;

FieldStep boolean();
FieldStep opt(WireType type);
FieldStep noArg(WireType type);
FieldStep fixed(WireType type, std::int64_t value);
FieldStep skip();
FieldStep count(WireType type);
FieldStep list(ListElement element);
FieldStep list(WireType countType, ListElement element);
FieldStep toEnd(ListElement element);
FieldStep record();
FieldStep recordRows(std::vector<WireType> fields);
FieldStep keyed(std::vector<KeyedMember> members);

ListElement records();
ListElement records(std::vector<WireType> fields);
ListElement plain(WireType type);
ListElement plainOrZero(WireType type);
ListElement tuple(std::vector<WireType> types);
ListElement keys(std::vector<KeyedMember> members);

}  // namespace wire

class CatalogueModule {
public:
    // Chained settings of the row just written.
    class RowRef {
    public:
        explicit RowRef(ProtocolRow& row) : row_(row) {}
        // Encoders.
        RowRef& noCheck();
        RowRef& ignoresArgs();
        RowRef& packetArg();
        RowRef& header(int otherSub);
        RowRef& log(std::string text);
        RowRef& logAfter(std::string text);
        // The log line ends with the caller's arguments.
        RowRef& logArgs();
        // A line for each integer argument its field cannot hold.
        RowRef& logCut();
        // The argument check runs in every build.
        RowRef& checkAlways();
        RowRef& logAfterSend(std::string text);
        RowRef& check(std::initializer_list<const char*> kinds);
        // Decoders: the read values passed in this order (positions from 0).
        // Encoders: the caller's arguments taken in this order (positions
        // from 0), one position for each argument the fields take.
        RowRef& order(std::initializer_list<int> positions);

    private:
        ProtocolRow& row_;
    };

    explicit CatalogueModule(std::uint8_t sys) : sys_(sys) {}

    std::uint8_t systemId() const { return sys_; }

    // To server.
    RowRef enc(int sub, std::initializer_list<FieldStep> fields = {});
    // A decoder-shaped encoder entry: hands its first argument to dispather.
    RowRef encDispatch(int sub);
    // A message the client sends outside the catalogue (no encoder).
    RowRef noEncoder(int sub, std::initializer_list<FieldStep> fields = {});

    // To client.
    RowRef dec(int sub, std::initializer_list<FieldStep> fields);
    RowRef raw(int sub);
    RowRef none(int sub);
    RowRef lead(int sub, std::initializer_list<FieldStep> fields);
    RowRef drop(int sub, std::initializer_list<FieldStep> fields);
    RowRef text(int sub);
    // A message the client reads outside the catalogue (no decoder).
    RowRef noDecoder(int sub, std::initializer_list<FieldStep> fields = {});

    // Every row as written, in order.
    const std::deque<ProtocolRow>& rows() const { return rows_; }

    // The effective rows of one direction: a later row of a pair replaces the
    // earlier one. Throws std::logic_error for a row that breaks the notation
    // (a list without its count, an optional field that is not last, ...).
    std::vector<ProtocolRow> build(Direction direction) const;

    // Assigns this system's two tables in the registries.
    void install() const;

private:
    RowRef add(int sub, Direction direction, RowShape shape, std::initializer_list<FieldStep> fields);

    std::uint8_t sys_;
    std::deque<ProtocolRow> rows_;
};
