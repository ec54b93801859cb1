// ItemType lies outside the client: the item kinds (a template's `type`)
// that code names. The inlay gems are the one mapping every gem table
// shares: a kind per gem hole, and the level-n gem of a kind is the kind's
// first id + n - 1.
// stand-in: outside
#pragma once

#include <optional>

namespace ItemType {

// The ten equipment slots are kinds 1 to 10 (1 weapon ... 10 shoes).
constexpr int EquipMin = 1;
constexpr int EquipMax = 10;
// Guardian gear, worn beside the ten slots.
constexpr int Lingqi = 11;
// Special items: cards, gift packs, boxes, tokens, pieces.
constexpr int Special = 82;
constexpr int StrongMaterial = 87;
constexpr int ExpJade = 90;

// Child gear: the test over these five holds for kinds 70 to 72.
constexpr int ChildEquipMin = 70;
constexpr int ChildHelmet = 70;
constexpr int ChildNecklace = 71;
constexpr int ChildDress = 72;
constexpr int ChildCuff = 73;

// Curse-seal gear, both bounds included.
constexpr int ZhouYinEquipMin = 177;
constexpr int ZhouYinEquipMax = 179;

// The inlay gems, one kind per gem hole.
constexpr int InlayGemAtk = 181;
constexpr int InlayGemDef = 182;
constexpr int InlayGemLift = 183;
constexpr int InlayGemColor = 184;

constexpr int FashionToken = 228;

// A kind whose tooltip gets no buttons.
constexpr int NoOperate = 240;
// Items of the seven advancement lines, which the slot marks with the line.
constexpr int ItemMount = 241;
constexpr int ItemWing = 242;
constexpr int ItemShengBing = 243;
constexpr int ItemPet = 244;
constexpr int ItemFaQi = 245;
constexpr int ItemZhanQi = 246;
constexpr int ItemYingJi = 247;

constexpr bool isInlayGem(int kind) { return kind >= InlayGemAtk && kind <= InlayGemColor; }

// The item id of the level-1 gem of a gem kind: 40201 attack, 40101
// defence, 40001 life, 40401 colour; nothing for another kind.
constexpr std::optional<int> firstGemId(int kind) {
    switch (kind) {
        case InlayGemLift:
            return 40001;
        case InlayGemDef:
            return 40101;
        case InlayGemAtk:
            return 40201;
        case InlayGemColor:
            return 40401;
        default:
            return std::nullopt;
    }
}

// The gem of that kind and level (from 1); nothing for another kind or a
// level below 1.
constexpr std::optional<int> gemId(int kind, int level) {
    const auto first = firstGemId(kind);
    if (!first || level < 1) return std::nullopt;
    return *first + level - 1;
}

}  // namespace ItemType
