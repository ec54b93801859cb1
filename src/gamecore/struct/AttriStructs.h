// The two records on the record base: an added attribute and an attribute.
#pragma once

#include <cstdint>

#include "gamecore/struct/StructBase.h"

// An added attribute: attr_type (unsigned char), attr_percent (unsigned
// short), attr_value (unsigned int).
class AdditionAttrisStruct : public StructBase {
public:
    // An empty record for a sender to fill.
    AdditionAttrisStruct() { construct(nullptr); }
    explicit AdditionAttrisStruct(native::NetPacket& pack) { construct(&pack); }

    std::uint8_t attr_type = 0;
    std::uint16_t attr_percent = 0;
    std::uint32_t attr_value = 0;

protected:
    void init_struct_config() override;
};

// An attribute: attr_type (unsigned char), attr_value (int). Its reading is
// printed (through the silenced print).
class ComAttriStruct : public StructBase {
public:
    ComAttriStruct() { construct(nullptr); }
    explicit ComAttriStruct(native::NetPacket& pack) { construct(&pack); }

    std::uint8_t attr_type = 0;
    std::int32_t attr_value = 0;

protected:
    void init_debug() override { is_debug = true; }
    void init_struct_config() override;
};
