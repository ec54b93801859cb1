/*
 * Follows a link id in two stages: a table lookup finds the feature that gates it, then one large
 * switch opens the target or hands over to a feature's model. gotoLink drives both, and the switch
 * is reached after the gate has passed. Many routes check more on their own, such as a running
 * activity, the hero's level or the server's age, since the table can name just one feature per
 * link. The same table also serves the name lookup, the full listing and the reverse search from
 * feature to links, so a link is described in one row, and its behaviour in one case.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/link/HyperLink.h"

#include <algorithm>
#include <memory>

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/LianTiCC.h"
#include "outside/MountModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TongtianluModel.h"
#include "outside/WorldBossModel.h"
#include "outside/XianMoModel.h"
#include "outside/XianZongModel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/wybqmodel.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"
#include "outside/yunyingtimemodel.h"
#include "outside/zhuanshengmodel.h"

namespace {

using S = SystemIDS;
using L = HyperLinkIds;

// HyperLinkSysIds::get hands this value out as it is, while kNoRow stays inside this file and
// becomes an empty optional. Both count as open in isOpen; the difference matters to callers that
// ask for the feature of a link.
constexpr int kNoGate = -1;
// A link without a row in the gate table.
constexpr int kNoRow = -2;

// One line of the table below. The rows must stay in increasing id, because rowOf searches them by
// halving, and the array size must match their number: a missing row would leave a zero-filled one
// at the end, with id 0 after 114, and break that order.
struct Row {
    std::string_view name;
    int id;
    int gate;  // a feature id, kNoGate, or kNoRow
};

// The assigned links with their gates, in increasing id.
constexpr std::array<Row, 111> kRows = {{
    {"Mount", L::Mount, S::siMount},
    {"Pet", L::Pet, S::siPet},
    {"Wing", L::Wing, S::siWing},
    {"Weapon", L::Weapon, S::siShenbing},
    {"FaQi", L::FaQi, S::siZunBao},
    {"JianQi", L::JianQi, S::siZhanQi},
    {"YingJi", L::YingJi, S::siYingJi},
    {"Strong", L::Strong, kNoGate},
    {"Wash", L::Wash, kNoGate},
    {"LayIn", L::LayIn, kNoGate},
    {"FaBao", L::FaBao, S::siGem},
    {"Head", L::Head, S::siXiuwei},
    {"DailyTask", L::DailyTask, S::siRouine},
    {"JBTask", L::JBTask, S::siGuildSys},
    {"Fuben_jinjie", L::Fuben_jinjie, S::siUpstepFb},
    {"Fuben_exp", L::Fuben_exp, S::siExpFuben},
    {"Fuben_team", L::Fuben_team, S::siTeamFuben},
    {"Feben_fabao", L::Feben_fabao, S::siGemFuben},
    {"Boss_yewai", L::Boss_yewai, S::siYWBoss},
    {"Boss_world", L::Boss_world, S::siLJLH},
    {"XZ_fire", L::XZ_fire, S::siKaoHuo},
    {"XZ_war", L::XZ_war, kNoGate},
    {"YaoSou", L::YaoSou, S::siFYYS},
    {"XianMo", L::XianMo, S::siXMZC},
    {"Jingjichang", L::Jingjichang, S::siFightSys},
    {"FirstCost", L::FirstCost, S::siCharge},
    {"Treasure", L::Treasure, S::siGuildSys},
    {"Xiaolaba", L::Xiaolaba, kNoGate},
    {"Jingyanlun", L::Jingyanlun, S::siXianlun},
    {"Store", L::Store, S::siStore},
    {"jingjie", L::jingjie, S::siJinjie},
    {"siFashion", L::siFashion, S::siFashion},
    {"tujian", L::tujian, kNoGate},
    {"fabaoDan", L::fabaoDan, kNoGate},
    {"WDXM", L::WDXM, kNoGate},
    {"BagWin", L::BagWin, kNoRow},
    {"XianZong", L::XianZong, kNoRow},
    {"Strength", L::Strength, kNoRow},
    {"Skill", L::Skill, kNoRow},
    {"XiuWei", L::XiuWei, kNoRow},
    {"ZhiShengDan", L::ZhiShengDan, kNoRow},
    {"Activty", L::Activty, S::siActivity},
    {"huanxing", L::huanxing, kNoRow},
    {"ZhenXian", L::ZhenXian, kNoRow},
    {"FengMoTan", L::FengMoTan, kNoRow},
    {"ZhaoYaoTa", L::ZhaoYaoTa, kNoRow},
    {"chenghao", L::chenghao, kNoRow},
    {"vipcard", L::vipcard, kNoRow},
    {"zhangongStore", L::zhangongStore, S::siStore},
    {"crossServerJJC", L::crossServerJJC, S::siCSJJ},
    {"MountSkillBook", L::MountSkillBook, kNoRow},
    {"PetSkillBook", L::PetSkillBook, kNoRow},
    {"WingSkillBook", L::WingSkillBook, kNoRow},
    {"WeaponSkillBook", L::WeaponSkillBook, kNoRow},
    {"FaQiSkillBook", L::FaQiSkillBook, kNoRow},
    {"JianQiSkillBook", L::JianQiSkillBook, kNoRow},
    {"YingJiSkillBook", L::YingJiSkillBook, kNoRow},
    {"isfabaoshendian", L::isfabaoshendian, S::sifabaoMagic},
    {"guildWeapon", L::guildWeapon, S::siGuildSys},
    {"market", L::market, S::siMarket},
    {"Targetwin", L::Targetwin, kNoRow},
    {"longkubaozang", L::longkubaozang, kNoRow},
    {"UpQuality", L::UpQuality, S::siUpQuality},
    {"JingLian", L::JingLian, S::siJinglian},
    {"ZhuanSheng", L::ZhuanSheng, S::siZhuansheng},
    {"XianJie", L::XianJie, S::siXianJie},
    {"jinjieFuben", L::jinjieFuben, kNoRow},
    {"HunRen", L::HunRen, S::siHunRen},
    {"LingDun", L::LingDun, S::siLingDun},
    {"ShouLingJingDi", L::ShouLingJingDi, S::siShoulingjingdi},
    {"XYDZP", L::XYDZP, S::siXYDZP},
    {"XianLvJiezhi", L::XianLvJiezhi, S::siMarry},
    {"GiveGift", L::GiveGift, S::siJingcai},
    {"JiguanBaoku", L::JiguanBaoku, S::siJiguanBaoku},
    {"XiuluoShilian", L::XiuluoShilian, kNoGate},
    {"Tongtianlu", L::Tongtianlu, S::siTongTianlu},
    {"Caiju", L::Caiju, kNoRow},
    {"GossipCard", L::GossipCard, S::siGossipCard},
    {"LuckyCompass", L::LuckyCompass, S::siJingcai},
    {"GiveGold", L::GiveGold, S::siJingcai},
    {"ZheKouTeHui", L::ZheKouTeHui, S::siJingcai},
    {"changeName", L::changeName, kNoRow},
    {"ZhuLing", L::ZhuLing, S::siZhuLing},
    {"JuBaoGe", L::JuBaoGe, S::siJuBaoGe},
    {"BringUp", L::BringUp, S::siBringUp},
    {"RoleHead", L::RoleHead, kNoRow},
    {"ZhouYin", L::ZhouYin, S::siZhouYin},
    {"FestivalYanHua", L::FestivalYanHua, kNoRow},
    {"Tianchi", L::Tianchi, kNoRow},
    {"biaobaiqiang", L::biaobaiqiang, S::siBiaobai},
    {"dragonSoul", L::dragonSoul, S::siDragonSoul},
    {"shenmo", L::shenmo, S::siShenMO},
    {"GodDevilTreasure", L::GodDevilTreasure, S::siGodDevilTreasure},
    {"CampVocation", L::CampVocation, kNoRow},
    {"fumo", L::fumo, kNoRow},
    {"jingyanfubenFlush", L::jingyanfubenFlush, kNoRow},
    {"shengqi", L::shengqi, kNoRow},
    {"huancai", L::huancai, kNoRow},
    {"ronghun", L::ronghun, S::siRongHun},
    {"anqi", L::anqi, S::siAnQi},
    {"jianjiao", L::jianjiao, S::siJianqiao},
    {"lingbao", L::lingbao, S::siLingBao},
    {"xuanjing", L::xuanjing, S::siXuanJing},
    {"shenbian", L::shenbian, S::siShenBian},
    {"KillSnowBoss", L::KillSnowBoss, kNoRow},
    {winnames::KillSnowBossWin, L::KillSnowBossWin, kNoRow},
    {"HolySpirit", L::HolySpirit, S::siHolySpirit},
    {"GodSpell", L::GodSpell, S::siGopSpell},
    {"HundunCard", L::HundunCard, kNoRow},
    {"ShenXu", L::ShenXu, kNoRow},
    {"InfiniteGloves", L::InfiniteGloves, kNoRow},
}};

// Binary search for the first row whose id is not below the link. Ids have gaps, so the hit must
// be compared again: 84 lands on the row of 86 and gives null, and 115 runs off the end and gives
// null too. The pointer leads into the constant table and stays valid for the whole run.
const Row* rowOf(int linkId) {
    const auto it = std::lower_bound(kRows.begin(), kRows.end(), linkId,
                                     [](const Row& row, int id) { return row.id < id; });
    return it != kRows.end() && it->id == linkId ? &*it : nullptr;
}

// The two common refusal texts. Links 62 and 109 show a wording of their own instead.
constexpr const char* kSysClosed = "系统未开启";
constexpr const char* kActivityClosed = "活动未开启";

// Shows the refusal and answers false.
bool refuse(const char* text) {
    // The fixed false result lets a route write "return refuse(...)" and lets a check write
    // "condition || refuse(...)", so that notice and answer cannot drift apart.
    ChatModel::instance().showText(text);
    return false;
}

// Hands back the window so that a caller can test it or pick a page. Many routes ignore the result
// and answer true regardless; those that must report a window that did not come up go through
// opened or showOnPage.
std::shared_ptr<GUIWindow> show(std::string_view name, std::any param = {}) {
    return UIManager::instance().showWindow(name, std::move(param));
}
bool opened(std::string_view name) { return show(name) != nullptr; }

bool enabled(int sysId) { return GameSysModel::instance().isSysEnabled(sysId); }
// An activity counts as running when the model has an entry for its id; nothing else about the
// entry is looked at.
bool activity(int id) { return yunyingtimemodel::instance().getYunyingById(id) != nullptr; }
bool festival() { return wonderfulActivityModel::instance().hasOpenServer(); }

// No hero: false with no notice; a hero below the feature's open level (or a
// feature without an open level): "系统未开启" and false.
bool levelCheck(int sysId) {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return false;
    const auto level = GameSysModel::instance().getSysOpenLevel(sysId);
    // The cases fall together on purpose of the same notice: no open level known, or a hero below
    // it. A hero whose level is not known counts as level 0, so with an open level of 60 the test
    // is 0 < 60 and the link is refused.
    if (!level || hero->getLevel().value_or(0) < *level) return refuse(kSysClosed);
    return true;
}

// The notice appears just when the feature is disabled, because || skips refuse once the first
// test holds. Unlike levelCheck it asks for the enabled state and needs no hero.
bool enabledCheck(int sysId) { return enabled(sysId) || refuse(kSysClosed); }

// The window, on the page its page interface selects when it has one.
template <class Pages, class Select>
bool showOnPage(std::string_view name, Select select) {
    // The shared pointer is held here so that the window stays alive while the page is chosen.
    // False means that no window came back; a window without the asked page interface is left on
    // its own first page and still counts as gone.
    const auto window = show(name);
    if (!window) return false;
    if (auto* pages = dynamic_cast<Pages*>(window.get())) select(*pages);
    return true;
}

bool mountLine(int line, bool skillBook = false) { return MountModel::instance().getOpenWinByTag(line, skillBook); }

// The event hall on one page while its activity runs and the hall is open.
bool eventHall(int activityId, int page) {
    // Both conditions give the same notice, so the player cannot tell a stopped activity from a
    // closed hall. GiveGift, for example, needs activity 72 and then opens page 9.
    if (!activity(activityId) || !festival()) return refuse(kActivityClosed);
    wonderfulActivityModel::instance().openYunYingWin(page);
    return true;
}

// A window that opens only while its activity runs.
bool activityWindow(int activityId, std::string_view name) {
    // Answers true once the activity runs, whatever show returns. Use opened after the check, as
    // XYDZP does, where a window that fails to appear must count as not gone.
    if (!activity(activityId)) return refuse(kActivityClosed);
    show(name);
    return true;
}

// Four links share this hall and differ in mode: ronghun 1, fumo 2, huancai 3, xuanjing 4. The
// table has no gate for fumo and huancai, so this check is what keeps them shut, with siFumo for
// both; the other two have already passed the same feature in isOpen.
bool godEquipHall(int gate, int mode) {
    if (!enabledCheck(gate)) return false;
    showOnPage<ChangeModePages>(winnames::GodEquipHallWin, [mode](ChangeModePages& w) { w.changeMode(mode); });
    return true;
}

// Expects a link that isOpen has let through. The result tells the caller whether to close its own
// window, so each new case must choose it with care: pass on the model's answer where it has one,
// otherwise state true or false after the call.
bool route(int linkId, std::optional<int> arg) {
    switch (linkId) {
        case L::Mount: return mountLine(1);
        case L::Pet: return mountLine(4);
        case L::Wing: return mountLine(2);
        case L::Weapon: return mountLine(3);
        case L::FaQi: return mountLine(5);
        case L::JianQi: return mountLine(6);
        case L::YingJi: return mountLine(7);
        // Just an answer equal to true counts as gone.
        case L::Strong: return EquipModel::instance().openStrongWin() == true;
        case L::LayIn: return EquipModel::instance().openGemStoneWin();
        // Both links open the same tag but differ in their gates: FaBao waits for the treasure
        // open state, while fabaoDan is marked ungated in the table and comes here at once.
        case L::FaBao:
        case L::fabaoDan: FabaoModel::instance().openByTag(1); return true;
        case L::Head:
        case L::XiuWei: show(winnames::headTitleWin); return true;
        case L::DailyTask: return TaskModel::instance().openDailyWinEx();
        case L::JBTask: return XianZongModel::instance().openTreasureWin();
        case L::Fuben_jinjie: return JinjieFubenModel::instance().createByFbId();
        case L::Fuben_exp: return FubenModel::instance().openByLevel();
        case L::Fuben_team: return TeamFbModel::instance().openWin();
        case L::Feben_fabao: return FabaoFbModel::instance().openFbWin();
        case L::Boss_yewai: return WorldBossModel::instance().showWindow();
        // Answers false although the model has been called, so the caller's window stays.
        // Jingyanlun and guildWeapon below do the same.
        case L::Boss_world: LiudaolunhuiModel::instance().showWindow(); return false;
        case L::XZ_fire: return XianZongModel::instance().enterXianZong();
        case L::YaoSou: duliactivitymodel::instance().showduliWindow(3); return true;
        case L::XianMo: return XianMoModel::instance().showXMScene();
        case L::Jingjichang: JingjichangModel::instance().wantTorequestData(); return true;
        case L::Treasure: GuildModel::instance().openGuildZhenbao(); return true;
        case L::Xiaolaba: show(winnames::trumpetWin); return true;
        case L::Jingyanlun: jingyanlunmodel::instance().requestJingyanlunData(); return false;
        // The optional item travels on unchanged, so a link without one reaches the mall as an
        // empty optional. The other mall link, zhangongStore, passes no item even if the caller
        // gave one.
        case L::Store: MallModel::instance().openWin(1, arg); return true;
        case L::jingjie:
            // The request is sent before the window is shown, and the route does not wait for an
            // answer.
            SkillModel::instance().sendJingjieData();
            show(winnames::jingjieWin);
            return true;
        case L::siFashion: ClothesModel::instance().openClothesWin(); return true;
        case L::tujian: return opened(winnames::yewaiSystem);
        case L::WDXM: show(winnames::climbTowerWin); return true;
        case L::BagWin: ItemModel::instance().openBagWin(); return true;
        case L::XianZong: show(winnames::guildListWin); return true;
        case L::Strength: wybqmodel::instance().requestFightData(); return true;
        case L::Skill: show(winnames::skillWin); return true;
        // One window, two gates: Activty has passed siActivity in the table, ZhenXian has no row
        // and opens unconditionally.
        case L::Activty:
        case L::ZhenXian: show(winnames::activityHallWin); return true;
        case L::FengMoTan: yaoshoulieshamodel::instance().enterFengMo(); return true;
        case L::ZhaoYaoTa: yaoshoulieshamodel::instance().enterZhenYao(); return true;
        case L::chenghao: show(winnames::chenghaoWin); return true;
        case L::vipcard: show(winnames::vipcardWin); return true;
        case L::zhangongStore: MallModel::instance().openWin(4, std::nullopt, 2); return true;
        case L::crossServerJJC: ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuJingJi); return true;
        case L::MountSkillBook: return mountLine(1, true);
        case L::PetSkillBook: return mountLine(4, true);
        case L::WingSkillBook: return mountLine(2, true);
        case L::WeaponSkillBook: return mountLine(3, true);
        case L::FaQiSkillBook: return mountLine(5, true);
        case L::JianQiSkillBook: return mountLine(6, true);
        case L::YingJiSkillBook: return mountLine(7, true);
        case L::isfabaoshendian: return fabaoMagicmodel::instance().showActivityWin();
        case L::guildWeapon: GuildModel::instance().openGuildWeapon(); return false;
        case L::market: return opened(winnames::market_allwin);
        case L::Targetwin: showOnPage<TargetPage>(winnames::activityHallWin, [](TargetPage& w) { w.changeToTargetWin(); }); return true;
        case L::longkubaozang:
            // The link has no row, so isOpen lets it pass and both conditions are tested here:
            // activity 33 and the feature itself. One text covers either failure.
            if (!activity(33) || !enabled(S::siLongku)) return refuse("活动未开启或者未达到活动等级");
            return opened(winnames::longkubaozangWin);
        case L::UpQuality: return EquipModel::instance().openUpQualityWin();
        case L::JingLian: return EquipModel::instance().openJinglianWin();
        case L::ZhuanSheng: zhuanshengmodel::instance().requestWinData(); return true;
        case L::XianJie: show(winnames::xianjieWin); return true;
        case L::jinjieFuben: JinjieFubenModel::instance().openRefreshWin(arg); return true;
        case L::HunRen:
        case L::LingDun:
            // A second gate after the table's: isOpen asked whether the feature is enabled, this
            // asks for the hero's level. Both links share the window, so the id picks the feature
            // here and the tab in the next step, 1 for HunRen and 2 for LingDun.
            if (!levelCheck(linkId == L::HunRen ? S::siHunRen : S::siLingDun)) return false;
            // The tab is stored in the model before the window is shown, so that the choice is
            // already in place when the window opens.
            HunRenLingDunModel::instance().SetSelectTabIndex(linkId == L::HunRen ? 1 : 2);
            show(winnames::HunRenLingDunWin);
            return true;
        // The 1 is passed to the window as its parameter; the other routes show their windows with
        // an empty one.
        case L::ShouLingJingDi: show(winnames::shoulingjingdiWin, 1); return true;
        case L::XYDZP:
            if (!activity(49)) return refuse(kActivityClosed);
            return opened(winnames::xingyundazhuanpan_win);
        case L::XianLvJiezhi:
            // The result of showOnPage is dropped, so this link answers true once the feature is
            // enabled, even if no window came back.
            if (!enabledCheck(S::siMarry)) return false;
            showOnPage<MenuClickPages>(winnames::MarryRoleWin, [](MenuClickPages& w) { w.menuClick(4); });
            return true;
        case L::GiveGift: return eventHall(72, 9);
        case L::JiguanBaoku: return activityWindow(71, winnames::LimitmachineWin);
        case L::XiuluoShilian:
            // Server day 3 is the first that passes: day 2 is refused, and a day that is not known
            // counts as 0 and is refused as well. The table marks this link ungated, so the limit
            // stands here alone.
            if (FuliModel::instance().getServerOpenDay().value_or(0) < 3) return refuse(kSysClosed);
            xiuluoshilianmodel::instance().openWin();
            return true;
        case L::Tongtianlu: {
            // The needed day comes from the feature data here. Without one it is 0 and a server
            // day of 0 or more passes; with a need of 5, a server day that is not known gives 0 <
            // 5 and is refused.
            const int need = GameSysModel::instance().getSysOpenServerDay(S::siTongTianlu).value_or(0);
            if (FuliModel::instance().getServerOpenDay().value_or(0) < need) return refuse(kSysClosed);
            TongtianluModel::instance().openWin();
            return true;
        }
        case L::Caiju: return eventHall(56, 7);
        case L::GossipCard: return opened(winnames::GossipCardWin);
        case L::LuckyCompass: return eventHall(83, 17);
        case L::GiveGold: return eventHall(81, 16);
        case L::ZheKouTeHui: return eventHall(50, 13);
        case L::changeName: show(winnames::EditNameWin); return true;
        case L::ZhuLing: return EquipModel::instance().openZhuLingWin();
        case L::JuBaoGe: return activityWindow(70, winnames::juBaoGe);
        case L::BringUp: show(winnames::BringUpWin); return true;
        case L::RoleHead: show(winnames::DecorateWin); return true;
        // Passes the result on, so a window that did not come back makes the link answer false. It
        // shares its window with BringUp but jumps to menu entry 3.
        case L::ZhouYin: return showOnPage<MenuClickPages>(winnames::BringUpWin, [](MenuClickPages& w) { w.menuClick(3); });
        case L::FestivalYanHua:
            // Fails without a notice, as do Tianchi and ShenXu below: the click has no visible
            // effect and the caller's window stays.
            if (!activity(92)) return false;
            FestivalActivityModel::instance().openWinById(8);
            return true;
        case L::Tianchi:
            if (!activity(76) || !enabled(S::siTianChi)) return false;
            show(winnames::TianChiWin);
            return true;
        case L::biaobaiqiang: return activityWindow(101, winnames::biaoBaiMainWin);
        case L::dragonSoul:
            if (!levelCheck(S::siDragonSoul)) return false;
            show(winnames::dragonSoulWin);
            return true;
        case L::shenmo:
            // Tested here, ahead of levelCheck, because the request below would otherwise go out
            // with no hero present.
            if (!EntityManager::instance().get_player_avatar()) return false;
            // The request goes out before the level check: the server learns
            // of the visit even when the window stays shut.
            LianTiCC::instance().QequestLianTiWinData();
            if (!levelCheck(S::siShenMO)) return false;
            // The menu name is registered before the window of that name is shown; keep the two
            // steps in this order.
            UIManager::instance().setMenuRegName(winnames::XiuLianWin);
            show(winnames::XiuLianWin);
            return true;
        case L::GodDevilTreasure: return activityWindow(GodDevilTreasureModel::actId, winnames::GodDevilTreasureWin);
        case L::CampVocation:
            // The link has no row in the table, so this level check is its whole gate.
            if (!levelCheck(S::siCampVocation)) return false;
            showOnPage<ChangeModePages>(winnames::kfBossHallWin, [](ChangeModePages& w) { w.changeMode(4); });
            return true;
        case L::fumo: return godEquipHall(S::siFumo, 2);
        // Along with jinjieFuben, a route that needs the caller's argument; it is passed on even
        // when empty.
        case L::jingyanfubenFlush: FubenModel::instance().openRefreshWin(arg); return true;
        case L::shengqi:
            if (!enabledCheck(S::siShengqi)) return false;
            show(winnames::ShengqiWin);
            return true;
        case L::huancai: return godEquipHall(S::siFumo, 3);
        case L::ronghun: return godEquipHall(S::siRongHun, 1);
        case L::anqi:
        case L::jianjiao:
        case L::lingbao:
        // Pairs each link with its gate and window so that the check and the opening are written
        // once.
        case L::shenbian: {
            struct Gated {
                int gate;
                const char* window;
            };
            // The last arm has no test of its own and stands for shenbian. A further case label
            // added to this group needs its own arm, or it would open that window behind that
            // gate.
            const Gated g = linkId == L::anqi       ? Gated{S::siAnQi, winnames::AnQiWin}
                            : linkId == L::jianjiao ? Gated{S::siJianqiao, winnames::JianqiaoWin}
                            : linkId == L::lingbao  ? Gated{S::siLingBao, winnames::LingBaoWin}
                                                    : Gated{S::siShenBian, winnames::ShenBianHall};
            if (!enabledCheck(g.gate)) return false;
            show(g.window);
            return true;
        }
        case L::xuanjing: return godEquipHall(S::siXuanJing, 4);
        case L::KillSnowBoss: SnowmanActivityModel::instance().gotoKillSnowBoss(); return true;
        case L::KillSnowBossWin:
            // Feature and activity must both be on. KillSnowBoss above skips these tests and
            // leaves the walk to the model.
            if (!enabled(S::siSnowMan) || !activity(SnowmanActivityModel::id)) return refuse("活动未开启！");
            show(winnames::SnowmanActivityWin);
            return true;
        case L::HolySpirit: show(winnames::HolySpiritWin); return true;
        case L::GodSpell: show(winnames::GodSpellWin); return true;
        case L::HundunCard: show(winnames::HundunCardWin); return true;
        case L::ShenXu:
            if (!enabled(S::siShenXu)) return false;
            showOnPage<ShowLayerPages>(winnames::AncientWin, [](ShowLayerPages& w) { w.showLayer(2); });
            return true;
        case L::InfiniteGloves: show(winnames::InfiniteGlovesWin); return true;
        // Wash (9), XZ_war (22), FirstCost (26), ZhiShengDan (41), huanxing
        // (43) and the unassigned ids lead nowhere: nothing went.
        default: return false;
    }
}

}  // namespace

// The list is built from the table on the first call and kept for the whole run, so the reference
// stays valid. The gates are left out of the copy.
const std::array<HyperLinkIds::Entry, 111>& HyperLinkIds::all() {
    static const std::array<Entry, 111> entries = [] {
        std::array<Entry, 111> out{};
        for (std::size_t i = 0; i < kRows.size(); ++i) out[i] = Entry{kRows[i].name, kRows[i].id};
        return out;
    }();
    return entries;
}

std::optional<int> HyperLinkIds::byName(std::string_view name) {
    // A plain scan, since the rows are ordered by id and not by name. The match is exact,
    // including case: "Fuben_exp" gives 16, "fuben_exp" nothing.
    for (const Row& row : kRows) {
        if (row.name == name) return row.id;
    }
    return std::nullopt;
}

std::optional<int> HyperLinkSysIds::get(int linkId) {
    const Row* row = rowOf(linkId);
    // An id outside the table and a row marked kNoRow look the same to callers. Wash (9) gives -1,
    // while BagWin (36) and the unassigned 84 give nothing.
    if (row == nullptr || row->gate == kNoRow) return std::nullopt;
    return row->gate;
}

bool HyperLink::isOpen(int linkId) {
    const auto sysId = HyperLinkSysIds::get(linkId);
    // The empty case must be tested first, because the value is read right after it. An open
    // answer does not promise a target: 84 counts as open and then ends in the default case of
    // route.
    if (!sysId || *sysId == kNoGate) return true;
    // The treasure feature must be caught before the general question below, since its state lives
    // in its own model; just the state 1 counts as open.
    if (*sysId == SystemIDS::siGem) return FabaoModel::instance().getOpenState() == 1;
    return GameSysModel::instance().isSysEnabled(*sysId);
}

bool HyperLink::gotoLink(std::optional<int> linkId, std::optional<int> arg) {
    if (!linkId) return false;
    // The gate comes before the route, so a closed feature gets neither a window nor a request. A
    // link that passes may still be refused inside route.
    if (!isOpen(*linkId)) return refuse(kSysClosed);
    return route(*linkId, arg);
}

std::vector<int> HyperLink::getLinksBySystemId(int sysId) {
    std::vector<int> out;
    for (const Row& row : kRows) {
        // The kNoRow test keeps the internal marker from matching a caller's -2. Asking for -1
        // lists the explicitly ungated links; asking for siGuildSys returns, among the matches,
        // 14, 27 and 59.
        if (row.gate != kNoRow && row.gate == sysId) out.push_back(row.id);
    }
    return out;
}

std::optional<int> HyperLink::parseChatLink(std::string_view element) {
    static constexpr std::string_view kLead = "<link=";
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten could overflow the sum
    // below.
    static constexpr std::size_t kMaxDigits = 9;
    // substr shortens itself to the text there is, so an element shorter than the lead simply
    // compares unequal.
    if (element.substr(0, kLead.size()) != kLead) return std::nullopt;
    const std::string_view rest = element.substr(kLead.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits > kMaxDigits) return std::nullopt;
    // Looks at the one character after the digits. "<link=30>" and "<link=30" both give 30,
    // "<link=30a>" gives nothing, and text after the ">" is not examined.
    if (digits < rest.size() && rest[digits] != '>') return std::nullopt;
    int value = 0;
    // Builds the number from the left: for "30" it goes 0, 3, 30. Leading zeros vanish, so "007"
    // gives 7. Whether the id is assigned is left to gotoLink.
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (rest[i] - '0');
    return value;
}
