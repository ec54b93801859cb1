/*
 * Turns catalogue rows into short, stable text and gives wire types their names and least sizes.
 * dumpLine joins two descriptions of a row: formText names the forms that forms() derives from its
 * shape, steps and flags, and wireText lists its fields through fieldStepText. The encoder uses
 * fieldStepText and wireTypeName in its messages too, so a change of wording shows there as well
 * as in the dump. Nothing here alters a row.
 */
#include "gamecore/protocol/ProtocolRow.h"

#include <fmt/format.h>

#include <algorithm>

std::string_view wireTypeName(WireType type) {
    switch (type) {
        case WireType::UInt8:
            return "uint8";
        case WireType::Int8:
            return "int8";
        case WireType::UInt16:
            return "uint16";
        case WireType::Int16:
            return "int16";
        case WireType::UInt32:
            return "uint32";
        case WireType::Int32:
            return "int32";
        case WireType::Int64:
            return "int64";
        case WireType::UInt64:
            return "uint64";
        case WireType::String:
            return "string";
        case WireType::Float:
            return "float";
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new type is not handled.
    return "?";
}

// For the numeric types this is the full width; for a string it is a lower bound, since the text
// adds to it.
std::size_t wireTypeMinBytes(WireType type) {
    switch (type) {
        case WireType::UInt8:
        case WireType::Int8:
            return 1;
        case WireType::UInt16:
        case WireType::Int16:
        case WireType::String:
            return 2;
        case WireType::UInt32:
        case WireType::Int32:
        case WireType::Float:
            return 4;
        case WireType::Int64:
        case WireType::UInt64:
            return 8;
    }
    // Stays above 0 even for a value that is no enumerator.
    return 1;
}

std::string_view directionName(Direction direction) {
    return direction == Direction::ToServer ? "to_server" : "to_client";
}

// The names hold neither spaces nor plus signs, which formText and dumpLine use as separators. A
// new name has to keep to that, or the dump can no longer be split into its parts.
std::string_view protocolFormName(ProtocolForm form) {
    switch (form) {
        case ProtocolForm::FixedFields:
            return "fixed-fields";
        case ProtocolForm::EmptyBody:
            return "empty-body";
        case ProtocolForm::ArgumentsIgnored:
            return "arguments-ignored";
        case ProtocolForm::ArgumentToPacketStep:
            return "argument-given-to-the-packet-step";
        case ProtocolForm::CountedListOfRecords:
            return "counted-list-of-records";
        case ProtocolForm::CountedListOfPlainValues:
            return "counted-list-of-plain-values";
        case ProtocolForm::CountedListOfTuples:
            return "counted-list-of-tuples";
        case ProtocolForm::CountedListOfKeyedElements:
            return "counted-list-of-keyed-elements";
        case ProtocolForm::ListToTheEnd:
            return "list-to-the-end";
        case ProtocolForm::OneRecord:
            return "one-record";
        case ProtocolForm::KeyedFieldsOfOneArgument:
            return "keyed-fields-of-one-argument";
        case ProtocolForm::OptionalLastField:
            return "optional-last-field";
        case ProtocolForm::BooleanArgument:
            return "boolean-argument";
        case ProtocolForm::FieldFromNoArgument:
            return "field-from-a-name-that-is-no-argument";
        case ProtocolForm::FixedValueField:
            return "fixed-value-field";
        case ProtocolForm::HeaderOfAnotherSubId:
            return "header-of-another-sub-id";
        case ProtocolForm::DecoderShapedEntry:
            return "decoder-shaped-entry";
        case ProtocolForm::WithoutArgumentCheck:
            return "without-argument-check";
        case ProtocolForm::NoEncoder:
            return "no-encoder";
        case ProtocolForm::Decoded:
            return "decoded";
        case ProtocolForm::RawPass:
            return "raw-pass";
        case ProtocolForm::NoValues:
            return "no-values";
        case ProtocolForm::LeadingFieldsThenPacket:
            return "leading-fields-then-packet";
        case ProtocolForm::ValuesInAnotherOrder:
            return "values-in-another-order";
        case ProtocolForm::ReadAndDropped:
            return "read-and-dropped";
        case ProtocolForm::FixedFieldsAndACountedList:
            return "fixed-fields-and-a-counted-list";
        case ProtocolForm::TextTemplate:
            return "text-template";
        case ProtocolForm::NoDecoder:
            return "no-decoder";
        case ProtocolForm::LogLine:
            return "log-line";
        case ProtocolForm::DefinedTwice:
            return "defined-twice";
    }
    return "?";
}

namespace {

// Only the kind of the element decides. Whether the count stands in the same step or in an earlier
// one makes no difference, so List and CountedList steps share these forms.
ProtocolForm listForm(const ListElement& element) {
    switch (element.kind) {
        case ListElement::Kind::Record:
            return ProtocolForm::CountedListOfRecords;
        case ListElement::Kind::Plain:
            return ProtocolForm::CountedListOfPlainValues;
        case ListElement::Kind::Tuple:
            return ProtocolForm::CountedListOfTuples;
        case ListElement::Kind::Keyed:
            return ProtocolForm::CountedListOfKeyedElements;
    }
    return ProtocolForm::CountedListOfPlainValues;
}

// Members keep their declared order, which is also the order writeField sends them in. Members id
// of UInt32 and num of UInt8 give {id:uint32,num:uint8}.
void appendKeyed(std::string& out, const std::vector<KeyedMember>& members) {
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i) out += ',';
        out += members[i].name;
        out += ':';
        out += wireTypeName(members[i].type);
    }
    out += '}';
}

// Writes the layout of one element: (uint32) for a plain value, (uint32,uint8) for a tuple, braces
// with names for a keyed one.
void appendElement(std::string& out, const ListElement& element) {
    switch (element.kind) {
        case ListElement::Kind::Record:
            // A record of the caller's own layout is known by the word alone.
            if (element.types.empty()) {
                out += "record";
                break;
            }
            // A record whose types are listed is written just like a tuple, so in the wire text
            // the two look alike; the form name tells them apart.
            [[fallthrough]];
        case ListElement::Kind::Plain:
        case ListElement::Kind::Tuple:
            out += '(';
            for (std::size_t i = 0; i < element.types.size(); ++i) {
                if (i) out += ',';
                out += wireTypeName(element.types[i]);
            }
            out += ')';
            break;
        case ListElement::Kind::Keyed:
            appendKeyed(out, element.members);
            break;
    }
}

}  // namespace

// Classifies the row in stages: first its shape, then, for a written row, its steps, and last the
// flags that do not depend on the shape. The result holds each form once, in enumeration order.
std::vector<ProtocolForm> ProtocolRow::forms() const {
    std::vector<ProtocolForm> out;
    // Drops repeats, so a row with two lists of tuples names that form once.
    auto add = [&out](ProtocolForm f) {
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    };
    const bool toServer = direction == Direction::ToServer;
    switch (shape) {
        case RowShape::Outside:
            add(toServer ? ProtocolForm::NoEncoder : ProtocolForm::NoDecoder);
            break;
        case RowShape::DispatchFirst:
            add(ProtocolForm::DecoderShapedEntry);
            break;
        case RowShape::Write: {
            if (argumentsIgnored) {
                add(ProtocolForm::ArgumentsIgnored);
                // Leaves the switch over the shape: the steps, the header and the order are not
                // described for such a row. The log line and the flags after the switch still are.
                break;
            }
            // structural means that a list, record or keyed step already names the row; wireFields
            // means that some other step writes a field. A scalar followed by a list of tuples
            // sets both, and is named by the list alone.
            bool structural = false;
            bool wireFields = false;
            for (const FieldStep& f : fields) {
                switch (f.kind) {
                    case FieldStep::Kind::List:
                    case FieldStep::Kind::CountedList:
                        add(listForm(*f.element));
                        structural = true;
                        break;
                    case FieldStep::Kind::ToEnd:
                        add(ProtocolForm::ListToTheEnd);
                        structural = true;
                        break;
                    case FieldStep::Kind::Record:
                        add(ProtocolForm::OneRecord);
                        structural = true;
                        break;
                    case FieldStep::Kind::Keyed:
                        add(ProtocolForm::KeyedFieldsOfOneArgument);
                        structural = true;
                        break;
                    // Takes an argument but writes nothing, so it does not make the body count as
                    // having fields.
                    case FieldStep::Kind::Skip:
                        break;
                    default:
                        wireFields = true;
                        break;
                }
            }
            // A row with no steps, or with Skip steps only, comes out as an empty body.
            if (!structural) add(wireFields ? ProtocolForm::FixedFields : ProtocolForm::EmptyBody);
            if (argumentToPacketStep) add(ProtocolForm::ArgumentToPacketStep);
            // A second pass for traits that are named in addition to the main form. A row with a
            // scalar and a Boolean step is both fixed-fields and boolean-argument.
            for (const FieldStep& f : fields) {
                if (f.kind == FieldStep::Kind::Optional) add(ProtocolForm::OptionalLastField);
                if (f.kind == FieldStep::Kind::Boolean) add(ProtocolForm::BooleanArgument);
                if (f.kind == FieldStep::Kind::NoArg) add(ProtocolForm::FieldFromNoArgument);
                if (f.kind == FieldStep::Kind::Fixed) add(ProtocolForm::FixedValueField);
            }
            // The packet is requested under headerSub while the row is found under sub; the form
            // is named only when they differ.
            if (headerSub != sub) add(ProtocolForm::HeaderOfAnotherSubId);
            if (!order.empty()) add(ProtocolForm::ValuesInAnotherOrder);
            break;
        }
        case RowShape::Read: {
            const bool counted = std::any_of(fields.begin(), fields.end(),
                                             [](const FieldStep& f) { return f.kind == FieldStep::Kind::CountedList; });
            // The order takes precedence: a reordered row with a counted list is named by its
            // order only, without mention of the list.
            if (!order.empty()) {
                add(ProtocolForm::ValuesInAnotherOrder);
            } else {
                add(counted ? ProtocolForm::FixedFieldsAndACountedList : ProtocolForm::Decoded);
            }
            break;
        }
        case RowShape::RawPass:
            add(ProtocolForm::RawPass);
            break;
        case RowShape::NoValues:
            add(ProtocolForm::NoValues);
            break;
        case RowShape::LeadingPacket:
            add(ProtocolForm::LeadingFieldsThenPacket);
            break;
        case RowShape::ReadDrop:
            add(ProtocolForm::ReadAndDropped);
            break;
        case RowShape::TextTemplate:
            add(ProtocolForm::TextTemplate);
            break;
    }
    // Either text is enough, whichever side of the send it is printed on.
    if (!logText.empty() || !logAfterSendText.empty()) add(ProtocolForm::LogLine);
    if (toServer && withoutCheck && shape == RowShape::Write) add(ProtocolForm::WithoutArgumentCheck);
    if (definedTwice) add(ProtocolForm::DefinedTwice);
    // Sorts by the order of the enumerators, so the sequence of the add calls above has no effect,
    // while moving an enumerator changes the dump text.
    std::stable_sort(out.begin(), out.end());
    return out;
}

std::string ProtocolRow::formText() const {
    std::string out;
    for (ProtocolForm f : forms()) {
        if (!out.empty()) out += '+';
        out += protocolFormName(f);
        // The sub id is added to the name, since the rest of the dump line shows only the row's
        // own.
        if (f == ProtocolForm::HeaderOfAnotherSubId) out += fmt::format("={}", headerSub);
        if (f == ProtocolForm::ValuesInAnotherOrder) {
            out += '=';
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (i) out += ':';
                // Positions are stored from 0 and shown from 1, so an order of {1, 0} reads 2:1.
                // The addition also makes the value an int, so it prints as a number and 255
                // becomes 256 instead of wrapping.
                out += fmt::to_string(order[i] + 1);
            }
        }
    }
    return out;
}

// Describes one step by its layout only, never by an argument's value, which is why the encoder
// can put it into its errors. A Skip step gives an empty string, and wireText depends on that.
std::string fieldStepText(const FieldStep& f) {
    std::string out;
    switch (f.kind) {
        case FieldStep::Kind::Scalar:
        case FieldStep::Kind::NoArg:
        case FieldStep::Kind::Count:
            out += wireTypeName(f.type);
            break;
        case FieldStep::Kind::Boolean:
            // Matches writeField, which sends a boolean as int8; here it reads the same as an int8
            // scalar.
            out += wireTypeName(WireType::Int8);
            break;
        case FieldStep::Kind::Fixed:
            out += wireTypeName(f.type);
            // A fixed 1 in a uint8 field reads uint8=1.
            out += fmt::format("={}", f.fixedValue);
            break;
        case FieldStep::Kind::Optional:
            // The brackets mark a field that may be absent from the message.
            out += '[';
            out += wireTypeName(f.type);
            out += ']';
            break;
        case FieldStep::Kind::Skip:
            break;
        case FieldStep::Kind::List:
            // The count's type is not named, as an earlier Count step has shown it. A UInt8 count
            // and then a list of UInt32 values read uint8,count*(uint32), the same text a single
            // CountedList step gives.
            out += "count*";
            appendElement(out, *f.element);
            break;
        case FieldStep::Kind::CountedList:
            out += wireTypeName(f.type);
            out += ",count*";
            appendElement(out, *f.element);
            break;
        case FieldStep::Kind::ToEnd:
            // Marks a list that has no count before it.
            out += "end*";
            appendElement(out, *f.element);
            break;
        case FieldStep::Kind::Record:
            // A Record step may come without an element and then shows the bare word. The list and
            // keyed steps use theirs unasked, so those must have one set.
            if (f.element) {
                out += "count*";
                appendElement(out, *f.element);
            } else {
                out += "record";
            }
            break;
        case FieldStep::Kind::Keyed:
            appendKeyed(out, f.element->members);
            break;
    }
    return out;
}

std::string ProtocolRow::wireText() const {
    std::string out;
    for (const FieldStep& f : fields) {
        const std::string step = fieldStepText(f);
        // Without this a Skip step would leave an empty place between two commas. A UInt32 scalar,
        // a Skip and a fixed 1 in a UInt8 give uint32,uint8=1.
        if (step.empty()) continue;
        if (!out.empty()) out += ',';
        out += step;
    }
    // The dash keeps the last column of the dump line filled when the body has no fields.
    return out.empty() ? "-" : out;
}

// Five columns parted by spaces. A checked row without log texts, for system 3 and sub id 7 with
// one UInt32 scalar and its own header, reads: 3 7 to_server fixed-fields uint32.
std::string ProtocolRow::dumpLine() const {
    return fmt::format("{} {} {} {} {}", sys, sub, directionName(direction), formText(), wireText());
}
