// ItemCategory lies outside the client: the groups of item kinds (a
// template's `type`) that the bag and the quick-use prompts tell apart.
// `Item` is no kind group of its own: the prompts use it for anything that
// is used rather than worn.
// stand-in: outside
#pragma once

#include <optional>

enum class ItemCategory {
    Item = 0,
    // The hero's worn equipment, kinds 1 to 10.
    Equip = 1,
    // The gear of the seven advancement lines.
    MountEquip,
    WingEquip,
    ShenbingEquip,
    PetEquip,
    ZunBao,
    ZhanQi,
    YingJi,
};

// The group of an item kind: Equip for 1 to 10, MountEquip 50 to 52,
// WingEquip 55 to 57, ShenbingEquip 60 to 62, PetEquip 65 to 67, ZunBao
// 197 to 199, ZhanQi 202 to 204, YingJi 208 to 210; nothing for any other.
constexpr std::optional<ItemCategory> getCategoryByType(int type) {
    struct Range {
        int first;
        int last;
        ItemCategory category;
    };
    constexpr Range kRanges[] = {
        {1, 10, ItemCategory::Equip},          {50, 52, ItemCategory::MountEquip}, {55, 57, ItemCategory::WingEquip},
        {60, 62, ItemCategory::ShenbingEquip}, {65, 67, ItemCategory::PetEquip},   {197, 199, ItemCategory::ZunBao},
        {202, 204, ItemCategory::ZhanQi},      {208, 210, ItemCategory::YingJi},
    };
    for (const auto& r : kRanges) {
        if (type >= r.first && type <= r.last) return r.category;
    }
    return std::nullopt;
}
