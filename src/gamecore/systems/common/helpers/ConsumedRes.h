// The kinds of cost a window shows, with their icon, name and the amount the
// hero owns. A cost is {type, id, count}; count is optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ConsumedRes {

inline constexpr int Type_Item = 1;
inline constexpr int Type_Money = 2;
inline constexpr int Type_Tili = 3;
inline constexpr int Type_GuildContri = 4;
inline constexpr int Type_GuildMoney = 8;
inline constexpr int Type_PlayerExp = 9;

// The icons of money, contribution and the like lie under this root.
inline constexpr const char* kIconRoot = "icon/";

struct Cost {
    int type = 0;
    int id = 0;
    std::optional<std::int64_t> count;
};

// Empty for stamina and unknown kinds.
std::string getResourcePath(const Cost& cost);
std::string getResourceName(const Cost& cost);
// What the hero owns: money id 1 counts unbound coins, other money ids
// unbound gold; 0 without a hero, for sect funds, experience, stamina and
// unknown kinds.
std::int64_t getHasResCount(const Cost& cost);

}  // namespace ConsumedRes
