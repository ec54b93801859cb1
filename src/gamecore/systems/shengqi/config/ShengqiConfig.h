// The holy artifact table (res/data/config/shengqi/ShengqiConf.json): a list of artifact rows in the order
// the window lists them, each with its base attributes, activation skill and cost, the totem rows
// (`tutengConf`, found by `tutengNo`), the soul-binding star rows (`starConf`, found by `star`) and level
// rows (`fuhunConf`, in ascending `level`). Every lookup by artifact id takes the first row with that id;
// an id without a row answers nothing (the totem count that opens soul binding is then 999).
// Also the display table of the artifacts' looping effects.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class ShengqiConfig {
public:
    ShengqiConfig() = delete;

    static constexpr const char* kFile = "res/data/config/shengqi/ShengqiConf.json";
    static constexpr int kNoFuhun = 999;

    struct Skill {
        int skillId = 0;
        int skillLevel = 0;
    };
    struct Cost {
        int itemId = 0;
        int count = 0;
        friend bool operator==(const Cost&, const Cost&) = default;
    };
    struct Tuteng {
        int tutengNo = 0;
        AttributeList attrs;
        std::optional<Skill> skill;
        Cost cost;
    };
    struct Star {
        int star = 0;
        AttributeList attrs;
        Cost cost;
    };
    // A raise of all attributes of an artifact, in hundredths of a per cent.
    struct Special {
        int shengqiId = 0;
        int raise = 0;
        friend bool operator==(const Special&, const Special&) = default;
    };
    struct Level {
        int level = 0;
        std::optional<Special> addAttrsProp;
    };
    struct Row {
        int id = 0;
        std::string name;
        int openLv = 0;
        AttributeList attrs;
        std::optional<Skill> skill;
        Cost activate;
        int openFuhunNeed = 0;
        std::vector<Tuteng> tutengConf;
        std::vector<Star> starConf;
        std::vector<Level> fuhunConf;
        int needStarOneLevel = 1;
    };
    // The special attribute in force and the next one, each with its level (-1 without one).
    struct SpecialAtt {
        std::optional<Special> now;
        int nowLevel = -1;
        std::optional<Special> next;
        int nextLevel = -1;
    };
    // The looping UI effect that shows an artifact, and its place.
    struct Display {
        int modelId = 0;
        float x = 100;
        float y = 100;
    };

    static const std::vector<Row>& rows();
    static const Row* row(int shengqiId);
    static std::optional<std::string> getShengqiName(int shengqiId);
    static int getOpenFuhunNeedTutengNum(int shengqiId);
    // Every row with openLv <= lv, in table order.
    static std::vector<const Row*> getShowShengqiCfgByLv(int lv);
    static AttributeList getShengqiBassAtts(int shengqiId);
    static std::optional<AttributeList> getShengqiTutengAtts(int shengqiId, int tutengNum);
    static std::optional<Skill> getShengqiActivateSkillInfo(int shengqiId);
    static std::optional<Skill> getShengqiTutengSkillInfo(int shengqiId, int tutengNum);
    static std::optional<Cost> getShengqiActivateNeedInfo(int shengqiId);
    // The cost of totem tutengNum + 1; nothing when every totem is active.
    static std::optional<Cost> getShengqiTutengUpNeedInfo(int shengqiId, int tutengNum);
    static std::optional<AttributeList> getfuhunStarAtts(int shengqiId, int starNum);
    // The cost of star starNum + 1; nothing when soul binding is full.
    static std::optional<Cost> getfuhunStarUpNeed(int shengqiId, int starNum);
    static SpecialAtt getfuhunSpecialAtt(int shengqiId, int starNum);
    // Level floor(n / S) and shown stars n mod S, S the first row's stars per level.
    static int getStarNumToLv(int starNum);
    static int getShowStarNum(int starNum);
    static std::optional<Display> displayOf(int shengqiId);

    static void reload();
};
