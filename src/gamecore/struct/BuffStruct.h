// A buff as the scene-entity record carries it.
#pragma once

#include <cstdint>
#include <string>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

class BuffStruct : public WireRecord {
public:
    BuffStruct() = default;
    explicit BuffStruct(native::NetPacket& pack);

    std::uint8_t buff_type = 0;
    std::uint8_t buff_group = 0;  // group id
    std::int32_t alive_time = 0;  // time left
    // The width of buff_value: 1 int8, 2 uint8, 3 int16, 4 uint16, 5 int32,
    // 6 uint32, 7 float; any other type carries no value.
    std::uint8_t buff_value_type = 0;
    Value buff_value;  // an integer, a double (type 7) or nil
    std::string buff_name;

    void write_pack(native::NetPacket& pack) const override;
    std::string describe() const override;
};
