// compoundTypeConf lies outside the client: the compose menu table, three
// levels deep (group, subgroup, product item id). This stand-in ships a
// small menu over the shipped compound recipes.
// Game thread only.
// stand-in: outside
#pragma once

#include <string>
#include <vector>

struct compoundTypeConf {
    struct Third {
        int itemId = 0;
    };
    struct Second {
        std::string secondMenuName;
        std::vector<Third> refThirdMenu;
    };
    struct First {
        std::string firstMenuName;
        std::vector<Second> refSecondMenu;
    };

    static const std::vector<First>& rows() {
        static const std::vector<First> table{
            {"宝石", {{"生命宝石", {{40002}, {40003}}}, {"防御宝石", {{40102}, {40103}}}}},
            {"五行石", {{"五行石", {{38057}, {38058}, {38059}, {38060}}}}},
            {"强化", {{"强化石", {{39001}, {39002}, {39003}}}, {"保护符", {{39005}, {39006}}}}},
        };
        return table;
    }
};
