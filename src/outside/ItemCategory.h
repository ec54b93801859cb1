// ItemCategory lies outside the client: the kinds of item the bag tells
// apart. The quick-use prompts need only `Equip`.
#pragma once

#include <optional>

enum class ItemCategory {
    Item = 0,
    Equip = 1,
    // ---- slot queries ----
    // The equipment of the advancement lines, by template type.
    MountEquip,
    WingEquip,
    ShenbingEquip,
    PetEquip,
    ZunBao,
    ZhanQi,
    YingJi,
};

// ---- slot queries ----
// Template types (the `type` of an item template) that the item slot tells
// apart: guardian gear, and the items of the seven advancement lines.
namespace ItemType {
inline constexpr int Lingqi = 12;
inline constexpr int ItemMount = 111;
inline constexpr int ItemPet = 112;
inline constexpr int ItemWing = 113;
inline constexpr int ItemShengBing = 114;
inline constexpr int ItemFaQi = 115;
inline constexpr int ItemZhanQi = 116;
inline constexpr int ItemYingJi = 117;
}  // namespace ItemType

// The equipment category of a template type: 1 to 10 the worn equipment, then
// the gear of the advancement lines; nothing for a type in no category.
inline std::optional<ItemCategory> getCategoryByType(int type) {
    struct Range {
        int low;
        int high;
        ItemCategory category;
    };
    static constexpr Range kRanges[] = {
        {1, 10, ItemCategory::Equip},          {50, 52, ItemCategory::MountEquip}, {55, 57, ItemCategory::WingEquip},
        {60, 62, ItemCategory::ShenbingEquip}, {65, 67, ItemCategory::PetEquip},   {197, 199, ItemCategory::ZunBao},
        {202, 204, ItemCategory::ZhanQi},      {208, 210, ItemCategory::YingJi},
    };
    for (const auto& r : kRanges)
        if (type >= r.low && type <= r.high) return r.category;
    return std::nullopt;
}
// ---- end of slot queries ----
