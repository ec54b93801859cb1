// The one generic encoder and the one generic decoder of the catalogue, and
// the conversion of a Value to and from each wire type.
//
// Writing a value into a field of an integer type:
// - an integer is written in the field's width by two's-complement
//   truncation (-1 into uint8 is 255, 300 into uint8 is 44);
// - a boolean is 1 or 0; a double is cut toward zero (not finite or beyond
//   the 64-bit range: an error);
// - decimal text is read as the number (the form 64-bit handles may come
//   in); other text is an error;
// - a missing value (nil, or an argument left out) is 0.
// A string field takes text as it is, a number as its decimal text, a
// missing value as the empty text; a float field takes a number or 0 for a
// missing value. Lists, maps and records in a scalar field are errors. An
// error ends the encoder under the dispatcher's guard; nothing is sent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/utils/Value.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/protocol/ProtocolRow.h"
#include "native/net/NetPacket.h"

// An encoder that cannot write what it was given: a list shorter than its
// count, an element that is no record, a value of the wrong kind.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace wirecodec {
// The value as the 64 bits of an integer field, before the cut to its width.
std::uint64_t integerBits(const Value& value, WireType type);
// What a reader of a field of this type sees of those bits (a uint64 above
// INT64_MAX as INT64_MAX).
std::int64_t asFieldReads(WireType type, std::uint64_t bits);
}  // namespace wirecodec

// One field of the wire type from the value, as described above.
void writeWireValue(native::NetPacket& pack, WireType type, const Value& value);
// One field of the wire type; integers exact, a float as a double.
Value readWireValue(native::NetPacket& pack, WireType type);
// The same, made in place at the end of `out`.
void appendWireValue(std::vector<Value>& out, native::NetPacket& pack, WireType type);

// Runs an encoder row with the request's arguments: frames a packet through
// NetManager, writes the fields and sends it (or dispatches, for a
// decoder-shaped entry). Throws on failure; the caller's guard reports it.
void runEncoder(const ProtocolRow& row, const std::vector<Value>& args);

// A decoder row's fields compiled once into steps: each run of fixed-width
// fields is read after one check of the bytes left, straight into the value
// list; strings and counted lists are read one field at a time. A run the
// packet is too short for is read field by field, so the error names the
// field that is cut off.
struct DecodePlan {
    struct Step {
        std::uint16_t field = 0;  // the step's first field (a position in row.fields)
        std::uint16_t count = 0;  // a fixed run: its fields; 0: one string or counted list
        std::uint32_t bytes = 0;  // a fixed run: its bytes
    };
    std::vector<Step> steps;
    // For each field, the wire type it reads (a boolean step reads an int8).
    std::vector<WireType> types;
    // The values the fields give (a counted list gives two: its count and its elements).
    std::size_t values = 0;
};
// The plan of a row that reads fields.
std::shared_ptr<const DecodePlan> compileDecodePlan(const ProtocolRow& row);
// Whether the row's decoder reads fields (and so has a plan).
bool readsFields(const ProtocolRow& row);

// Runs a decoder row on a received packet and dispatches the result. A read
// past the end throws native::PacketReadError before the handler is called.
void runDecoder(const ProtocolRow& row, native::NetPacket& pack);

// The reader of the text-template form: reads the message from the packet and
// gives the values to hand the handler. A text-template entry without one
// fails under the guard.
using TextTemplateDecoder = std::function<std::vector<Value>(const ProtocolRow& row, native::NetPacket& pack)>;
void setTextTemplateDecoder(TextTemplateDecoder decoder);
