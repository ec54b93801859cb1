/*
 * Answers text and icon lookups from one static table, formats a value by its type's unit, and
 * adds or subtracts attribute lists. Both list operations use the same accumulator: each list is
 * fed in with a sign, then the totals are taken out once in the wanted order. The lookups and the
 * formatting do not touch the accumulator.
 */
#include "config/AttributeType.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "common/utils/StringEx.h"

namespace {

struct TypeInfo {
    // Empty for a type that is listed without a text; callers get the same answer as for a type
    // missing from the table. The views point at string literals, so they stay valid for the whole
    // run.
    std::optional<std::string_view> text;
    // The n of "icon_<n>.png"; 0 when the type has none.
    int icon = 0;
};

const std::map<int, TypeInfo>& typeTable() {
    static const std::map<int, TypeInfo> table = {
        {0, {std::nullopt, 0}},    {3, {"生命", 1}},          {4, {"最大血倍率增加", 0}},
        {5, {"攻击", 2}},          {6, {"攻击倍率增加", 0}},  {7, {"防御", 3}},
        {8, {"防御倍率增加", 0}},  {9, {"暴击", 8}},          {10, {"暴击倍率增加", 0}},
        {11, {"闪避", 6}},         {12, {"闪避", 0}},         {13, {"破甲", 7}},
        {14, {" aa ", 0}},         {15, {"伤害追加", 0}},     {16, {" bb ", 0}},
        {17, {"HP恢复增加", 0}},   {18, {"ff", 0}},           {19, {"增加攻击速度", 0}},
        {20, {"gg", 0}},           {21, {"命中", 5}},         {22, {"命中", 0}},
        {23, {"韧性", 4}},         {24, {"韧性", 0}},         {25, {"伤害减免", 0}},
        {26, {"伤害减免", 0}},     {27, {"组队经验", 0}},     {28, {"药水经验", 0}},
        {29, {"jj", 0}},           {30, {"帮派buff", 0}},     {31, {"挂机经验倍率", 0}},
        {32, {"反弹", 0}},         {33, {"伤害", 0}},         {34, {"伤害", 0}},
        {35, {std::nullopt, 0}},   {36, {std::nullopt, 0}},   {45, {"连击率", 0}},
        {46, {"连击抵抗", 0}},     {49, {"每1级伤害", 0}},    {50, {"每1级攻击", 0}},
        {51, {"每1级防御", 0}},    {52, {"每1级生命", 0}},    {53, {"首领伤害", 0}},
        {54, {"暴击伤害", 0}},     {55, {"破甲几率", 0}},     {56, {"装备攻击", 0}},
        {57, {"装备防御", 0}},     {58, {"装备生命", 0}},     {68, {"混沌伤害", 0}},
        {69, {"混沌伤害加成", 0}}, {70, {"灵盾生命值", 0}},   {71, {"灵盾生命值加成", 0}},
        {72, {"暴伤追加", 0}},     {73, {"减伤追加", 0}},     {74, {"暴击伤害减免", 0}},
        {75, {"附加暴击率", 0}},   {76, {"附加韧性", 0}},     {77, {"附加闪避率", 0}},
        {78, {"附加命中率", 0}},   {79, {"龙魂攻击", 0}},     {80, {"龙魂防御", 0}},
        {81, {"吸血率", 0}},       {82, {"吸血值", 0}},       {83, {"吸血抵抗率", 0}},
        {84, {"抵抗吸血量", 0}},   {85, {"宝石攻击加成", 0}}, {86, {"宝石防御加成", 0}},
        {87, {"宝石生命加成", 0}},
    };
    return table;
}

// The totals per type in the order the types were first met.
class Totals {
public:
    void add(const std::optional<AttributeList>& list, double sign) {
        // A missing list adds no types and no values, just like an empty one.
        if (!list) return;
        for (const auto& a : *list) {
            // The current size is stored as the slot only when the type is new, and the push_back
            // below then fills exactly that slot. Adding {5, 10}, {7, 3}, {5, 4} gives type 5 slot
            // 0 and type 7 slot 1, and slot 0 ends at 14.
            auto [it, fresh] = index_.try_emplace(a.type, out_.size());
            if (fresh) out_.push_back({a.type, 0.0});
            out_[it->second].value += sign * a.value;
        }
    }

    // Moves the totals out while index_ keeps its old slots, so this must be the last call on the
    // object.
    AttributeList take(const std::optional<std::vector<int>>& rule) {
        if (!rule) {
            std::sort(out_.begin(), out_.end(), [](const Attribute& a, const Attribute& b) { return a.type < b.type; });
            return std::move(out_);
        }
        // The sort key shared by types the rule does not name. It puts them last as long as the
        // rule's positions stay below 999.
        constexpr int kUnnamed = 999;
        std::unordered_map<int, int> position;
        // A later entry overwrites an earlier one: the rule {5, 7, 5} gives type 7 position 2 and
        // type 5 position 3, so type 7 comes first.
        for (std::size_t i = 0; i < rule->size(); ++i) position[(*rule)[i]] = static_cast<int>(i) + 1;
        auto key = [&](int type) {
            auto it = position.find(type);
            return it == position.end() ? kUnnamed : it->second;
        };
        // Types outside the rule compare equal, so only a stable sort keeps them in the order in
        // which they were first met.
        std::stable_sort(out_.begin(), out_.end(),
                         [&](const Attribute& a, const Attribute& b) { return key(a.type) < key(b.type); });
        return std::move(out_);
    }

private:
    AttributeList out_;
    std::unordered_map<int, std::size_t> index_;
};

}  // namespace

std::optional<std::string_view> getAttributeTypeText(int type) {
    const auto& table = typeTable();
    auto it = table.find(type);
    if (it == table.end()) return std::nullopt;
    return it->second.text;
}

std::optional<std::string> SetAttributeTypeTexture(int type) {
    const auto& table = typeTable();
    auto it = table.find(type);
    if (it == table.end() || it->second.icon == 0) return std::nullopt;
    return "ui/common_/icon_" + std::to_string(it->second.icon) + ".png";
}

AttributeDisplay getAttributeValue(int type, double value) {
    if (IsPercentAttrs(type)) return stringEX::numberText(value * 100.0) + "%";
    // A stored 1250 becomes 0.125 and is shown as "12.5%".
    if (IsWanPercentAttrs(type)) return stringEX::numberText(value / 10000.0 * 100.0) + "%";
    return value;
}

AttributeList AddTwoAttibute(const std::optional<AttributeList>& first, const std::optional<AttributeList>& second,
                             const std::optional<std::vector<int>>& orderRule) {
    Totals totals;
    totals.add(first, 1.0);
    totals.add(second, 1.0);
    return totals.take(orderRule);
}

AttributeList SubTwoAttibute(const std::optional<AttributeList>& first, const std::optional<AttributeList>& second,
                             const std::optional<std::vector<int>>& orderRule) {
    Totals totals;
    totals.add(first, 1.0);
    // Nothing is clamped at zero: {5, 10} minus {5, 4} and {7, 3} gives 6 for type 5 and -3 for
    // type 7.
    totals.add(second, -1.0);
    return totals.take(orderRule);
}
