// Attribute types: the numbering shared with the server, the text players
// see for each type, the icon of the main types, the display of a value by
// the type's unit, and the adding and subtracting of attribute lists type by
// type. Which types hold percentages (fractions) and which ten-thousandths is
// told by IsPercentAttrs and IsWanPercentAttrs (struct/AttrTypes.h).
//
// The numbers are fixed: members are only ever appended. Types 45, 46, 75,
// 76, 77 and 79 have no name but are valid types with a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/AttrTypes.h"

struct AttributeType {
    static constexpr int aUndefined = 0;
    static constexpr int aMaxHpAdd = 3;
    static constexpr int aMaxHpPower = 4;
    static constexpr int aAttack = 5;
    static constexpr int aAttackPower = 6;
    static constexpr int aDefence = 7;
    static constexpr int aDefencePower = 8;
    static constexpr int aCritiCal = 9;
    static constexpr int aCritiCalPower = 10;
    static constexpr int aDodge = 11;
    static constexpr int aDodgePower = 12;
    static constexpr int aSunderArmor = 13;
    static constexpr int aSunderArmorPower = 14;
    static constexpr int aAttackAppend = 15;
    static constexpr int aAttackAppendPower = 16;
    static constexpr int aHpRenewAdd = 17;
    static constexpr int aHpRenewPower = 18;
    static constexpr int aAttackSpeedAdd = 19;
    static constexpr int aAttackSpeedPower = 20;
    // Shown as hit ("命中").
    static constexpr int aExpPower = 21;
    static constexpr int aInnerAttackDamageRebound = 22;
    // Shown as tenacity ("韧性").
    static constexpr int aOutAttackDamageRebound = 23;
    static constexpr int aSelfAttackAppend = 24;
    // Shown as damage reduction ("伤害减免").
    static constexpr int aSelfCSDamageDec = 25;
    static constexpr int aRenowRateAdd = 26;
    static constexpr int aTeamExpPower = 27;
    static constexpr int aPotionExpPower = 28;
    static constexpr int aHpPowerDeny = 29;
    static constexpr int aGuildBuffAdd = 30;
    // Shown as the idle-experience rate ("挂机经验倍率").
    static constexpr int aReboundEnhance = 31;
    static constexpr int aReboundWeaken = 32;
    static constexpr int aAttackEnhance = 33;
    static constexpr int aAttackWeaken = 34;
    static constexpr int aComboEnhance = 35;
    static constexpr int aComboWeaken = 36;
    static constexpr int aLevelDamageAdd = 49;
    static constexpr int aLevelAttackAdd = 50;
    static constexpr int aLevelDefenceAdd = 51;
    static constexpr int aLevelHpAdd = 52;
    static constexpr int aBossDamageAddRate = 53;
    static constexpr int aCriticalDamageAddRate = 54;
    static constexpr int aPojiaAddRate = 55;
    static constexpr int aEquipAttackAddRate = 56;
    static constexpr int aEquipDefenceAddRate = 57;
    static constexpr int aEquipHpAddRate = 58;
    static constexpr int aExtraDamageHunRen = 68;
    static constexpr int aExtraDamageHunRenAdd = 69;
    static constexpr int aExtraDamageLingDun = 70;
    static constexpr int aExtraDamageLingDunAdd = 71;
    static constexpr int aBaoJiFixedDamageAdd = 72;
    static constexpr int aFixedDamageDec = 73;
    static constexpr int aCriticalDamageReduce = 74;
    // Shown as the extra hit rate ("附加命中率").
    static constexpr int aLightAdd = 78;
    static constexpr int aLongHunDefence = 80;
    static constexpr int aAbsorbHpRate = 81;
    static constexpr int aAbsorbHp = 82;
    static constexpr int aAbsorbHpReduceRate = 83;
    static constexpr int aAbsorbHpReduce = 84;
    static constexpr int aEquipStoneAttackRate = 85;
    static constexpr int aEquipStoneDefRate = 86;
    static constexpr int aEquipStoneHpRate = 87;
};

// An attribute: a type and a value in the type's unit.
struct Attribute {
    int type = AttributeType::aUndefined;
    double value = 0.0;

    friend bool operator==(const Attribute&, const Attribute&) = default;
};
using AttributeList = std::vector<Attribute>;

// The text shown for a type (AttributeTypeText); nothing for a type without one.
std::optional<std::string_view> getAttributeTypeText(int type);

// "ui/common_/icon_<n>.png" for the types with an icon; nothing for the others.
std::optional<std::string> SetAttributeTypeTexture(int type);

// The display form of a value: a percent type's value times 100 and "%", a
// ten-thousandths type's value / 10000 times 100 and "%" (numbers in their
// shortest form, at most 14 significant digits); any other type's value
// itself, unchanged.
using AttributeDisplay = std::variant<double, std::string>;
AttributeDisplay getAttributeValue(int type, double value);

// One pair per type met: the sum of all values of that type in both lists.
// A missing list counts as empty. With an order rule the pairs are sorted by
// the position of their type in the rule (counted from 1, the last position
// of a type named twice); types the rule does not name come after all named
// ones. Without a rule the order is by type number.
AttributeList AddTwoAttibute(const std::optional<AttributeList>& first, const std::optional<AttributeList>& second,
                             const std::optional<std::vector<int>>& orderRule = std::nullopt);

// One pair per type met: the sum of the type's values in the first list minus
// the sum of its values in the second; a type only in the second comes out
// negative, totals that cancel stay as 0. Missing lists and the order rule as
// in AddTwoAttibute.
AttributeList SubTwoAttibute(const std::optional<AttributeList>& first, const std::optional<AttributeList>& second,
                             const std::optional<std::vector<int>>& orderRule = std::nullopt);
