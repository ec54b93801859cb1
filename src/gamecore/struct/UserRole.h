// A role of the account, as the role list carries it.
#pragma once

#include <cstdint>
#include <string>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

class UserRole : public WireRecord {
public:
    // An empty record for the caller to fill.
    UserRole() = default;
    explicit UserRole(native::NetPacket& pack);

    std::int32_t id = 0;
    std::string name;
    std::uint8_t icon = 0;  // portrait index
    std::uint8_t sex = 0;
    std::uint8_t level = 0;
    std::uint8_t job = 0;
    std::uint8_t camp = 0;

    void write_pack(native::NetPacket& pack) const override;
    std::string describe() const override;
};
