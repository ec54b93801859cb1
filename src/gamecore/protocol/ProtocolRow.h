// One row of the message catalogue: a (system id, sub id, direction) with the
// wire types of its body in order and the entry's form. The generic encoder
// and decoder (ProtocolCodec.h) run the rows; CatalogueModule.h has the
// notation the Protocol_N modules write them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The wire types of the catalogue, each one read and one write of the packet.
enum class WireType : std::uint8_t { UInt8, Int8, UInt16, Int16, UInt32, Int32, Int64, UInt64, String, Float };

// "uint8", "int8", "uint16", "int16", "uint32", "int32", "int64", "uint64", "string", "float".
std::string_view wireTypeName(WireType type);
// The fewest bytes a field of this type takes (a string: its 2-byte length).
std::size_t wireTypeMinBytes(WireType type);

enum class Direction : std::uint8_t { ToServer, ToClient };
// "to_server", "to_client".
std::string_view directionName(Direction direction);

// A named member of a keyed element or of a keyed argument.
struct KeyedMember {
    std::string name;
    WireType type;
};

// One element of a list field.
struct ListElement {
    enum class Kind : std::uint8_t {
        Record,  // a record argument, written by its own write_pack
        Plain,   // one value of types[0]
        Tuple,   // a list whose members go by position, in types
        Keyed,   // a map whose members go by name, in members
    };
    Kind kind = Kind::Plain;
    // Plain and Tuple: the member types. Record: the fields the record's own
    // writer puts on the packet, where the client knows them (for the dump
    // only; empty when the layout is the caller's own).
    std::vector<WireType> types;
    std::vector<KeyedMember> members;
    // Plain: elements beyond the list go out as 0 instead of failing the send.
    bool zeroFill = false;
};

// One step of a row's body. Every step but NoArg takes the next argument of
// the encoder (CountedList takes two: the count, then the list).
struct FieldStep {
    enum class Kind : std::uint8_t {
        Scalar,       // one field of `type`
        Boolean,      // a boolean argument into an int8 field
        Optional,     // the last field, written only when its argument is given
        NoArg,        // a field of `type` whose value is always missing
        Skip,         // an argument that reaches no field
        Count,        // a count field; the next List step writes that many elements
        List,         // the elements of a list argument, as many as the last Count says
        CountedList,  // Count and List in one step
        ToEnd,        // every element of a list argument, no count on the wire
        Record,       // one record argument written by its own write_pack (none when it has no writer);
                      // `element`, when set, names the fields that writer puts down for each of the
                      // count before it (for the dump)
        Keyed,        // named members (element->members) of one map argument
        Fixed,        // a field of `type` that always holds `fixedValue`; its argument is passed over
    };

    FieldStep(WireType t) : type(t) {}  // NOLINT: a plain wire type is the common step
    FieldStep(Kind k, WireType t, std::shared_ptr<const ListElement> e = nullptr)
        : kind(k), type(t), element(std::move(e)) {}

    Kind kind = Kind::Scalar;
    WireType type = WireType::Int32;
    std::shared_ptr<const ListElement> element;
    std::int64_t fixedValue = 0;

    bool takesArgument() const { return kind != Kind::NoArg; }
};

// The wire text of one step, as the dump writes it ("uint8", "int32,count*(uint64)",
// "{series:uint64}"); empty for a step that reaches no field.
std::string fieldStepText(const FieldStep& step);

// How the generic encoder or decoder runs a row.
enum class RowShape : std::uint8_t {
    // to server
    Write,          // frames a packet and writes the fields
    DispatchFirst,  // decoder-shaped: hands its first argument to dispather, sends nothing
    // to client
    Read,           // reads the fields and passes the values
    RawPass,        // passes the packet unread
    NoValues,       // reads nothing, passes nothing
    LeadingPacket,  // reads the fields, passes the packet after them and then the values
    ReadDrop,       // reads the fields and passes nothing
    TextTemplate,   // the installed text-template decoder reads and formats the message
    // either direction: a message written or read outside the catalogue; no entry
    Outside,
};

// The forms of entry, as catalogue_dump names them.
enum class ProtocolForm : std::uint8_t {
    // encoder forms
    FixedFields,
    EmptyBody,
    ArgumentsIgnored,
    ArgumentToPacketStep,
    CountedListOfRecords,
    CountedListOfPlainValues,
    CountedListOfTuples,
    CountedListOfKeyedElements,
    ListToTheEnd,
    OneRecord,
    KeyedFieldsOfOneArgument,
    OptionalLastField,
    BooleanArgument,
    FieldFromNoArgument,
    FixedValueField,
    HeaderOfAnotherSubId,
    DecoderShapedEntry,
    WithoutArgumentCheck,
    NoEncoder,
    // decoder forms
    Decoded,
    RawPass,
    NoValues,
    LeadingFieldsThenPacket,
    ValuesInAnotherOrder,
    ReadAndDropped,
    FixedFieldsAndACountedList,
    TextTemplate,
    NoDecoder,
    // both
    LogLine,
    DefinedTwice,
};

// "fixed-fields", "raw-pass", "counted-list-of-records", ...
std::string_view protocolFormName(ProtocolForm form);

// The decoder's compiled form of a row's fields (ProtocolCodec.h).
struct DecodePlan;

struct ProtocolRow {
    std::uint8_t sys = 0;
    std::uint8_t sub = 0;
    Direction direction = Direction::ToServer;
    RowShape shape = RowShape::Write;
    std::vector<FieldStep> fields;

    // Encoders: the sub id written in the header (normally `sub`).
    std::uint8_t headerSub = 0;
    bool argumentsIgnored = false;
    bool argumentToPacketStep = false;
    bool withoutCheck = false;
    // The argument check runs in every build, not only in debug builds.
    bool checkInEveryBuild = false;
    // An encoder's log line ends with the arguments it was called with.
    bool logArguments = false;
    // An encoder logs a line for each integer argument its field cannot hold
    // (the field still takes it cut to its width).
    bool logCutArguments = false;
    // A fixed text logged by the entry (an encoder: before or after writing).
    std::string logText;
    bool logAfterWriting = false;
    // An encoder: a fixed text logged once the packet is handed to the network.
    std::string logAfterSendText;
    // An encoder whose argument check covers only these kinds, one for each
    // of the first arguments ("number", "string", "table"; none: the check
    // runs on nothing). Unset: the check follows the fields.
    bool customCheck = false;
    std::vector<std::string> checkKinds;
    // The values-in-another-order form. A decoder: for each passed value,
    // its position among the read values. An encoder: for each argument its
    // fields take, the position of the caller's argument it is.
    std::vector<std::uint8_t> order;
    // A later row of the same module replaced an earlier one for this pair.
    bool definedTwice = false;
    // A decoder that reads fields: its fields compiled once, when its table
    // is made (none: the decoder compiles them for each message).
    std::shared_ptr<const DecodePlan> plan;

    bool isEntry() const { return shape != RowShape::Outside; }
    // The entry's forms, in the order of ProtocolForm.
    std::vector<ProtocolForm> forms() const;
    // "fixed-fields", or several forms joined by '+', with the parameter of
    // a form after '=' ("header-of-another-sub-id=4").
    std::string formText() const;
    // The wire types in order, joined by commas; "-" when there are none.
    std::string wireText() const;
    // "<system> <sub> <to_server|to_client> <form> <wire types>", the line
    // of catalogue_dump.
    std::string dumpLine() const;
};
