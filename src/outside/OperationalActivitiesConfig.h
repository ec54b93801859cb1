// OperationalActivitiesConfig lies outside the client: the table of the
// keys of the HUD's activity-row buttons, the icon file of a key inside the
// HUD's icon atlas ("ui/mainpanel/icon/") and the keys whose icon is a
// skeleton animation. This stand-in holds the keys the client's models use
// and no skeleton icons.
// stand-in: outside
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

struct OperationalActivitiesConfig {
    // Row-button keys: one distinct integer per HUD button.
    static constexpr int MEIRISHOUCHONG = 1;
    static constexpr int FESTIVAL = 2;             // the festival container
    static constexpr int OPENSERVER_ACTIVITY = 3;  // the server-opening activity
    static constexpr int OPENSERVER_RANK = 4;      // the server-opening ranks
    static constexpr int HEFU = 5;                 // the server-merge container
    static constexpr int DAILY_ACTIVITY = 6;       // the daily container
    static constexpr int MRIRICHONGZHI = 7;
    static constexpr int MYSTERYSTORE = 8;
    static constexpr int MYSTERYLIMITSTORE = 9;
    static constexpr int GODBIGGIFT = 10;
    static constexpr int JINJIETEHUI_1 = 11;
    static constexpr int JINJIETEHUI_2 = 12;
    static constexpr int JINJIETEHUI_3 = 13;
    static constexpr int JINJIETEHUI_4 = 14;
    static constexpr int JINJIETEHUI_5 = 15;
    static constexpr int JINJIETEHUI_6 = 16;
    static constexpr int JINJIETEHUI_7 = 17;
    static constexpr int TOUZIJIHUA = 18;  // the investment plan
    static constexpr int BIAOBAI = 19;     // the confession wall
    static constexpr int JINGXUANSUDI = 20;
    static constexpr int BENZHOUJINGXUAN = 21;
    static constexpr int CAISHENJUBAO = 22;
    static constexpr int CHONGZHIHAOLI = 23;
    static constexpr int JUBAOGE = 24;
    static constexpr int JINGCAIHUODONG = 25;
    static constexpr int CRITICALDAY = 26;
    static constexpr int FABAOMAGIC = 27;  // the treasure temple
    static constexpr int LONGKUBAOZANG = 28;
    static constexpr int QIUWANGZHENGBA = 29;
    static constexpr int DENGLONG = 30;
    static constexpr int GODEVILTREASURE = 31;
    static constexpr int HUNRENTEHUI = 32;
    static constexpr int LINGDUNTEHUI = 33;
    static constexpr int LIMITFANFAN = 34;
    static constexpr int LIMITMACHINE = 35;
    static constexpr int LINGLONGHUANJING = 36;
    static constexpr int SHENWENTEHUI = 37;
    static constexpr int ZINVTEHUI = 38;
    // The national-day, smash, flower, group and mid-autumn events.
    static constexpr int SNOWMAN = 39;  // the new-year beast
    static constexpr int WANMEIQINGREN = 70;     // the national-day container "国庆有礼"
    static constexpr int QIQIUBAOPO = 71;        // the balloon smash window
    static constexpr int FLOWERACTIVITY = 72;    // the flower container
    static constexpr int WUERLINGACTIVITY = 73;  // the group container "520"
    static constexpr int MIDAUTUMNACT = 74;      // the mid-autumn window
    // The flower container's icons by act type (record index 13, 14, 15).
    static constexpr int ACT_ICON_13 = 75;
    static constexpr int ACT_ICON_14 = 76;
    static constexpr int ACT_ICON_15 = 77;

    // The icon file of a key; none when the table gives it none.
    static std::optional<std::string> iconConfig(int activityIndex) {
        static const std::map<int, std::string> icons = {{MEIRISHOUCHONG, "05.png"}, {MRIRICHONGZHI, "dailyrecharge.png"}, {JUBAOGE, "jubaoge.png"}, {MYSTERYSTORE, "mysterystore.png"}, {MYSTERYLIMITSTORE, "mysterylimit.png"}, {BENZHOUJINGXUAN, "benzhoujingxuan.png"}, {JINGXUANSUDI, "jingxuansudi.png"}, {GODBIGGIFT, "godbiggift.png"}, {CAISHENJUBAO, "caishenjubao.png"}, {CHONGZHIHAOLI, "chongzhihaoli.png"}, {FESTIVAL, "07.png"}, {HEFU, "hefu.png"}, {DAILY_ACTIVITY, "daily.png"}, {FABAOMAGIC, "27.png"},
                                                      {DENGLONG, "30.png"}, {LIMITFANFAN, "34.png"}, {LONGKUBAOZANG, "28.png"}, {LINGLONGHUANJING, "36.png"},
                                                      {WANMEIQINGREN, "guoqing.png"}, {QIQIUBAOPO, "qiqiu.png"},
                                                      {LIMITMACHINE, "jiguanbaoku.png"}, {QIUWANGZHENGBA, "qiuwangzhengba.png"},
                                                      {GODEVILTREASURE, "goddevil.png"},
                                                      {WUERLINGACTIVITY, "520.png"}, {MIDAUTUMNACT, "zhongqiu.png"},
                                                      {ACT_ICON_13, "act13.png"}, {ACT_ICON_14, "act14.png"},
                                                      {ACT_ICON_15, "act15.png"}, {SNOWMAN, "snowman.png"},
                                                      {ZINVTEHUI, "tehui_child.png"}, {SHENWENTEHUI, "tehui_rune.png"},
                                                      {HUNRENTEHUI, "tehui_soul.png"}, {LINGDUNTEHUI, "tehui_soul.png"},
                                                      {CRITICALDAY, "criticalday.png"}, {JINJIETEHUI_1, "tehui_advance.png"},
                                                      {JINJIETEHUI_2, "tehui_advance.png"}, {JINJIETEHUI_3, "tehui_advance.png"},
                                                      {JINJIETEHUI_4, "tehui_advance.png"}, {JINJIETEHUI_5, "tehui_advance.png"},
                                                      {JINJIETEHUI_6, "tehui_advance.png"}, {JINJIETEHUI_7, "tehui_advance.png"}};
        const auto it = icons.find(activityIndex);
        if (it == icons.end()) return std::nullopt;
        return it->second;
    }
    // True when the key's icon is a skeleton animation named after the key.
    static bool dragonBoneIcon(int activityIndex) {
        static const std::set<int> keys;
        return keys.contains(activityIndex);
    }
};
