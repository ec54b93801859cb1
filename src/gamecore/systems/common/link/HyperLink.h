// The link router. A link id is a small whole number naming a navigation
// target (a feature window, the mall on one item, a walk to a boss); the link
// columns of the data tables, the quest links, chat messages and the go
// buttons of many windows carry them. gotoLink checks the link's feature gate,
// then opens the target window or calls the target feature's model, and says
// whether it went: callers close their own window only on true.
//
// The router keeps no state. HyperLinkIds names the 111 assigned ids (1 to 83,
// 86 to 100, 102 to 114); HyperLinkSysIds gives the feature that gates a link
// (a feature id, -1 for an explicitly ungated link, or no row).
//
// A link that opens nothing answers false, so a caller never closes its
// window for a click that did nothing: the routes that only show a notice
// (the feature is closed, the activity is not running), the routes that do
// nothing, and the ids without a route.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Link name to link id, spelt as the data tables and callers spell them.
struct HyperLinkIds {
    static constexpr int Mount = 1;
    static constexpr int Pet = 2;
    static constexpr int Wing = 3;
    static constexpr int Weapon = 4;
    static constexpr int FaQi = 5;
    static constexpr int JianQi = 6;
    static constexpr int YingJi = 7;
    static constexpr int Strong = 8;
    static constexpr int Wash = 9;
    static constexpr int LayIn = 10;
    static constexpr int FaBao = 11;
    static constexpr int Head = 12;
    static constexpr int DailyTask = 13;
    static constexpr int JBTask = 14;
    static constexpr int Fuben_jinjie = 15;
    static constexpr int Fuben_exp = 16;
    static constexpr int Fuben_team = 17;
    static constexpr int Feben_fabao = 18;
    static constexpr int Boss_yewai = 19;
    static constexpr int Boss_world = 20;
    static constexpr int XZ_fire = 21;
    static constexpr int XZ_war = 22;
    static constexpr int YaoSou = 23;
    static constexpr int XianMo = 24;
    static constexpr int Jingjichang = 25;
    static constexpr int FirstCost = 26;
    static constexpr int Treasure = 27;
    static constexpr int Xiaolaba = 28;
    static constexpr int Jingyanlun = 29;
    static constexpr int Store = 30;
    static constexpr int jingjie = 31;
    static constexpr int siFashion = 32;
    static constexpr int tujian = 33;
    static constexpr int fabaoDan = 34;
    static constexpr int WDXM = 35;
    static constexpr int BagWin = 36;
    static constexpr int XianZong = 37;
    static constexpr int Strength = 38;
    static constexpr int Skill = 39;
    static constexpr int XiuWei = 40;
    static constexpr int ZhiShengDan = 41;
    static constexpr int Activty = 42;
    static constexpr int huanxing = 43;
    static constexpr int ZhenXian = 44;
    static constexpr int FengMoTan = 45;
    static constexpr int ZhaoYaoTa = 46;
    static constexpr int chenghao = 47;
    static constexpr int vipcard = 48;
    static constexpr int zhangongStore = 49;
    static constexpr int crossServerJJC = 50;
    static constexpr int MountSkillBook = 51;
    static constexpr int PetSkillBook = 52;
    static constexpr int WingSkillBook = 53;
    static constexpr int WeaponSkillBook = 54;
    static constexpr int FaQiSkillBook = 55;
    static constexpr int JianQiSkillBook = 56;
    static constexpr int YingJiSkillBook = 57;
    static constexpr int isfabaoshendian = 58;
    static constexpr int guildWeapon = 59;
    static constexpr int market = 60;
    static constexpr int Targetwin = 61;
    static constexpr int longkubaozang = 62;
    static constexpr int UpQuality = 63;
    static constexpr int JingLian = 64;
    static constexpr int ZhuanSheng = 65;
    static constexpr int XianJie = 66;
    static constexpr int jinjieFuben = 67;
    static constexpr int HunRen = 68;
    static constexpr int LingDun = 69;
    static constexpr int ShouLingJingDi = 70;
    static constexpr int XYDZP = 71;
    static constexpr int XianLvJiezhi = 72;
    static constexpr int GiveGift = 73;
    static constexpr int JiguanBaoku = 74;
    static constexpr int XiuluoShilian = 75;
    static constexpr int Tongtianlu = 76;
    static constexpr int Caiju = 77;
    static constexpr int GossipCard = 78;
    static constexpr int LuckyCompass = 79;
    static constexpr int GiveGold = 80;
    static constexpr int ZheKouTeHui = 81;
    static constexpr int changeName = 82;
    static constexpr int ZhuLing = 83;
    static constexpr int JuBaoGe = 86;
    static constexpr int BringUp = 87;
    static constexpr int RoleHead = 88;
    static constexpr int ZhouYin = 89;
    static constexpr int FestivalYanHua = 90;
    static constexpr int Tianchi = 91;
    static constexpr int biaobaiqiang = 92;
    static constexpr int dragonSoul = 93;
    static constexpr int shenmo = 94;
    static constexpr int GodDevilTreasure = 95;
    static constexpr int CampVocation = 96;
    static constexpr int fumo = 97;
    static constexpr int jingyanfubenFlush = 98;
    static constexpr int shengqi = 99;
    static constexpr int huancai = 100;
    static constexpr int ronghun = 102;
    static constexpr int anqi = 103;
    static constexpr int jianjiao = 104;
    static constexpr int lingbao = 105;
    static constexpr int xuanjing = 106;
    static constexpr int shenbian = 107;
    static constexpr int KillSnowBoss = 108;
    static constexpr int KillSnowBossWin = 109;
    static constexpr int HolySpirit = 110;
    static constexpr int GodSpell = 111;
    static constexpr int HundunCard = 112;
    static constexpr int ShenXu = 113;
    static constexpr int InfiniteGloves = 114;

    struct Entry {
        std::string_view name;
        int id;
    };
    // Every assigned link, in increasing id.
    static const std::array<Entry, 111>& all();
    // The id of a link name; none for a name that is not assigned.
    static std::optional<int> byName(std::string_view name);
};

// Link id to the feature that gates it.
struct HyperLinkSysIds {
    // The feature id, -1 for a link that is explicitly ungated, none for a
    // link without a row (also any unassigned id).
    static std::optional<int> get(int linkId);
};

class HyperLink {
public:
    // Follows the link; true when it went. No id opens nothing and answers
    // false; so does a closed gate (with the centre notice "系统未开启").
    // `arg` is read by the mall (30: the item it shows) and the two refresh
    // links (67, 98: the refresh token's item id) only.
    static bool gotoLink(std::optional<int> linkId, std::optional<int> arg = std::nullopt);

    // True when the link's feature is open: no row or -1 is open; feature 0
    // (the magic treasures) reads the treasure open state the server sent;
    // any other feature asks the gating model.
    static bool isOpen(int linkId);

    static std::optional<int> getSystemIdByLink(int linkId) { return HyperLinkSysIds::get(linkId); }
    // The links whose row equals the feature id, in increasing id.
    static std::vector<int> getLinksBySystemId(int sysId);

    // A chat message's link element: "<link=" followed by a plain decimal
    // number (digits only, at most nine) and then ">" or the end of the text.
    // Anything else is no link (a sign, a blank, a letter, an overlong
    // number or a missing number).
    static std::optional<int> parseChatLink(std::string_view element);
    // A click on a chat message's link element: follows the link it names,
    // with no argument; an element that names no link opens nothing (false).
    static bool gotoChatLink(std::string_view element) { return gotoLink(parseChatLink(element)); }
};
