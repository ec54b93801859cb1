// ItemZhishengdan lies outside the client: the item types of the upgrade
// pills by key; the key under which a type stands, minus 1, is the
// advancement line the pill serves (key 2 the mount, ... key 8 the shadow
// trace).
// stand-in: outside
#pragma once

#include <map>
#include <optional>

namespace ItemZhishengdan {

inline const std::map<int, int>& types() {
    static const std::map<int, int> kTypes = {{2, 251}, {3, 252}, {4, 253}, {5, 254}, {6, 255}, {7, 256}, {8, 257}};
    return kTypes;
}

// The key that lists the item type, or nothing.
inline std::optional<int> keyOf(int itemType) {
    for (const auto& [key, type] : types()) {
        if (type == itemType) return key;
    }
    return std::nullopt;
}

}  // namespace ItemZhishengdan
