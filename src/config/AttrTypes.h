// Attribute-type tests of the entity model that the item record needs to
// turn a legend attribute into its display texts.
#pragma once

// The attributes held as a fraction and shown as a percentage.
constexpr bool IsPercentAttrs(int type) {
    return type == 10 || type == 12 || type == 22 || type == 24 || type == 31 || (type >= 53 && type <= 58) ||
           type == 74;
}

// The attributes held in ten-thousandths.
constexpr bool IsWanPercentAttrs(int type) {
    return type == 15 || type == 25 || type == 45 || type == 46 || (type >= 75 && type <= 81) || type == 83 ||
           type == 85 || type == 86 || type == 87;
}
