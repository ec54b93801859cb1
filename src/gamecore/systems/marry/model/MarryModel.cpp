// The reset (fini) cancels the pending ceremony walk and clears the tip
// flag, the banquet couple, the partner's name, id and chosen name, the ring
// (level 1, no experience, no transformation), both red-point flags, the
// trial rows and the invitation records; the banquet list is emptied so that
// notices after the next entry are collected again. The partner flag, the
// friendliness, the tasting maximum, the banquet statuses and the trial
// counters stay until the next reply.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/marry/model/MarryModel.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "common/utils/WallClock.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/RoleWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "engine/ui/Button.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"

namespace {

// Gives the page now shown in the marriage window, or null when the window is closed or shows a
// page of another type. Reply handlers store their data first and then use this to redraw just
// what is visible. The pointer doesn't own the page, so use it at once and don't keep it.
template <typename Page>
Page* currentPage() {
    auto win = MarryRoleWin::find();
    if (!win) return nullptr;
    return dynamic_cast<Page*>(win->getCurrentLayer());
}

void toast(const std::string& text) {
    ChatModel::instance().showText(text);
}

// An empty string stands for both "no avatar yet" and "avatar without a name". Test for empty
// before comparing the result with a banquet name, because a missing banquet name is turned into
// an empty string too and the two would match.
std::string heroName() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getName().value_or("") : std::string();
}

// The menu check runs on every call, while the two windows are updated only if they are open. Set
// the flags in s_ before calling this.
void refreshRedDots() {
    MenuItemModel::instance().checkRoleWinRed();
    if (auto role = RoleWin::find()) role->updateMarryRedPoint();
    if (auto win = MarryRoleWin::find()) win->updateMarryRedPoint();
}

// The confirm dialog's text: one rich-text run of the trial's dialog style.
std::string dialogText(const std::string& text) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, 0x32373b, 255, "font0.ttf"));
}

// The result screen's handlers: every action only closes the screen.
void showResult(std::vector<AwardRecord> awards, int code) {
    // The lambda captures nothing and is copied into the button handlers, so they don't depend on
    // this function's stack frame once the screen is up.
    auto closeScreen = [] { UIManager::instance().hide_window(ResultWin::kWindowName); };
    ResultWin::createByContent(
        std::move(awards), code, closeScreen, [closeScreen](engine::Button&) { closeScreen(); },
        [closeScreen](engine::Button&) { closeScreen(); },
        [](engine::Text&, engine::Button& first, engine::Button& second) {
            first.setTitleText("取消");
            second.setTitleText("确定");
        });
}

}  // namespace

MarryModel::MarryModel() {
    listenItems();
}

// Called from the constructor and again from initMarryProtocol; the guard makes the second call do
// nothing while the first listener is still active, so one bag change isn't handled twice.
void MarryModel::listenItems() {
    if (itemListener_.isListening()) return;
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [](engine::EventCustom*) {
        // The handler holds no pointer to the model and asks exists() first, so an item event that
        // arrives without a model is ignored.
        if (exists()) instance().updateJieZhiHxRedPoint();
    });
}

// Binds each reply number to a static handler, which reaches the state through instance(). A
// handler has to read its fields in exactly the order the server writes them, since each read
// moves the packet on.
void MarryModel::initMarryProtocol() {
    listenItems();
    using P = PacketDispatcher;
    P::register_protocol_callback(kSys, 1, &MarryModel::onFindPartner);
    P::register_protocol_callback(kSys, 2, &MarryModel::onPartnerData);
    P::register_protocol_callback(kSys, 3, &MarryModel::onProposal);
    P::register_protocol_callback(kSys, 4, &MarryModel::onProposalResult);
    P::register_protocol_callback(kSys, 5, &MarryModel::onHunYanRequest);
    P::register_protocol_callback(kSys, 6, &MarryModel::onHunYanHeld);
    P::register_protocol_callback(kSys, 7, &MarryModel::onHunYanAnswer);
    P::register_protocol_callback(kSys, 9, &MarryModel::onQingYuanData);
    P::register_protocol_callback(kSys, 10, &MarryModel::onJieZhiData);
    P::register_protocol_callback(kSys, 11, &MarryModel::onRedPoint);
    P::register_protocol_callback(kSys, 12, &MarryModel::onJieZhiExp);
    P::register_protocol_callback(kFbSys, 142, &MarryModel::onHunYanFbData);
    P::register_protocol_callback(kFbSys, 144, &MarryModel::onTasteCount);
    P::register_protocol_callback(kTrialSys, 76, &MarryModel::onShiLianData);
    P::register_protocol_callback(kTrialSys, 77, &MarryModel::onShiLianInvite);
    P::register_protocol_callback(kTrialSys, 78, &MarryModel::onShiLianAnswer);
    P::register_protocol_callback(kTrialSys, 79, &MarryModel::receiveOtherAddTeamResult);
    P::register_protocol_callback(kTrialSys, 80, &MarryModel::receiveOtherExitTeamResult);
    P::register_protocol_callback(kTrialSys, 81, &MarryModel::receiveShiLianDataResult);
    P::register_protocol_callback(kTrialSys, 82, &MarryModel::receiveFubenResult);
    P::register_protocol_callback(kTrialSys, 83, &MarryModel::receiveFubenLoseResult);
}

void MarryModel::fini() {
    // Cancelled before the names are cleared, because the pending callback reads them when it
    // fires.
    refreshCallBack_.cancel();
    auto& s = s_;
    s.needHunYanTip = false;
    s.playerName1.reset();
    s.playerName2.reset();
    s.partnerName.clear();
    s.partnerId = 0;
    s.choicePartnerName.clear();
    s.hxIdList.clear();
    s.exps = {};
    s.jieZhiLevel = 1;
    // With 0 here updateJieZhiHxRedPoint returns at once, so bag changes can't light the
    // transformation mark until reply (148, 10) brings a non-zero value again.
    s.isMarry = 0;
    s.jieZhiHxId = 0;
    s.jinHuaRedPointFlag = false;
    s.hxRedPointFlag = false;
    s.shiLianData.clear();
    // Dropping the whole optional also forgets the waiting times, so iscanInviteById allows every
    // id again.
    s.inviteData.reset();
    s.hunYanList.clear();
}

// The id is stored before the reply arrives. onPartnerData replaces it only when the reply's flag
// is not 0; with flag 0 the id set here stays.
void MarryModel::requestSelectPartner(std::int32_t playerId) {
    s_.partnerId = playerId;
    PacketDispatcher::send_protocol(kSys, 2, {playerId});
}

// The index counts from 1, so index 2 reads entry 1. Before the first partner reply, and for an
// index outside the list, the answer is 0, the same as a stored status of 0.
int MarryModel::getHaveDoneHunyan(int index) const {
    if (!s_.hunyanStatusArr || index < 1 || index > static_cast<int>(s_.hunyanStatusArr->size())) return 0;
    return (*s_.hunyanStatusArr)[static_cast<std::size_t>(index - 1)];
}

// One item of any listed id is enough. An empty id list gives false.
bool MarryModel::checkIsHaveJieZhi() const {
    const auto& bag = ItemModel::instance();
    return std::ranges::any_of(MarryConfig::getjieZhiItemIdList(),
                               [&](int id) { return bag.getItemCountById(id) > 0; });
}

// ---- replies of system 148 ----

void MarryModel::onFindPartner(const ProtocolArgs& args) {
    // The list is not kept in the model: the packet is read in full, and the candidates are
    // dropped if the selection window has been closed meanwhile.
    auto& in = args.pack();
    const std::size_t count = in.readCount<std::uint8_t>(29);
    std::vector<MarryCandidate> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        MarryCandidate c;
        c.id = in.readInt();
        c.name = in.readString();
        c.level = in.readInt();
        c.sex = in.readInt();
        c.headId = in.readShort();
        c.fight = in.readInt();
        c.guildId = in.readInt();
        c.guildName = in.readString();
        c.friendNum = in.readInt();
        list.push_back(std::move(c));
    }
    if (auto win = MarrySelectPartnerWin::find()) win->updatePartnerList(list);
}

// The flag decides what is remembered. Flag 1 stores the name as partner and as choice; another
// non-zero flag, say 2, empties partnerName but still stores choicePartnerName and partnerId; flag
// 0 empties partnerName and leaves the earlier choice and id alone. Friendliness and the banquet
// statuses are replaced whatever the flag is.
void MarryModel::onPartnerData(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int flag = in.readByte();
    const std::int32_t ringId = in.readInt();
    MarryPartnerRecord r;
    r.id = in.readInt();
    r.name = in.readString();
    r.level = in.readInt();
    r.sex = in.readInt();
    r.headId = in.readShort();
    r.fight = in.readInt();
    r.guildName = in.readString();
    r.moduleId = in.readInt();
    r.wingId = in.readInt();
    r.shenBingId = in.readInt();
    r.friendLy = in.readInt();
    std::vector<int> statuses;
    // The packet gives no count for these bytes. One is read per banquet grade in the table, and
    // getHaveDoneHunyan later finds grade n at entry n - 1.
    for (int i = 0; i < MarryConfig::getHunyanCount(); ++i) statuses.push_back(in.readByte());
    auto& s = instance().s_;
    s.partnerFlag = flag;
    s.hunyanStatusArr = std::move(statuses);
    s.friendLy = r.friendLy;
    s.partnerName = flag == 1 ? r.name : std::string();
    if (flag != 0) {
        s.choicePartnerName = r.name;
        s.partnerId = r.id;
    }
    // The windows are told after the state is stored, so anything they ask the model already has
    // the new values.
    if (auto page = currentPage<PartnerLayer>()) page->updatePartnerData(flag, r, ringId);
    if (auto role = RoleWin::find()) role->updateMarryName();
    MarryRecordModel::instance().showMarryRecordBtn();
}

void MarryModel::onProposal(const ProtocolArgs& args) {
    const std::string name = args.pack().readString();
    if (auto win = MarryTipWin::open()) win->initConsentProposalTip(name);
}

// 0 shows the refusal and 1 sends the player to the matchmaker; other values are ignored.
void MarryModel::onProposalResult(const ProtocolArgs& args) {
    const int consent = args.pack().readByte();
    if (consent == 0) {
        toast(kProposalRefused);
        return;
    }
    if (consent != 1) return;
    MainPanel::stopAutoFight();
    const auto [sceneId, npcId] = MarryConfig::getScenenIdAndNpcId();
    // The walk ends later, so the callback gets its own copy of the NPC id and looks the NPC up on
    // arrival. If the NPC isn't there, or the entity is of another type, the cast gives null and
    // nothing is clicked.
    TaskModel::instance().runToDoSomething(
        sceneId, static_cast<float>(CommandType::MOVE_AND_ASK_NPC), static_cast<float>(npcId),
        [npcId = npcId] {
            if (auto npc = std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(npcId))) npc->onNpcClick();
        },
        true);
}

// The fields are read into locals first because C++ does not fix the order in which call arguments
// are evaluated; reading inside the call could mix them up.
void MarryModel::onHunYanRequest(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int grade = in.readByte();
    const std::string name = in.readString();
    const int status = in.readByte();
    if (auto win = MarryTipWin::open()) win->initConsentHunYanTip(name, grade, status);
}

// Notices pile up in hunYanList without a check for duplicates, until something such as fini
// empties it. The list and the tip flag are set before the activity state is refreshed, so the
// refresh can see them.
void MarryModel::onHunYanHeld(const ProtocolArgs& args) {
    auto& in = args.pack();
    HunYanNotice n;
    n.playerName1 = in.readString();
    n.playerName2 = in.readString();
    n.fbHandel = in.readUInt();
    auto& m = instance();
    m.s_.hunYanList.push_back(std::move(n));
    m.s_.needHunYanTip = true;
    activitymodel::instance().updateActivityState();
}

// Either answer closes the tip window; only a refusal shows a message.
void MarryModel::onHunYanAnswer(const ProtocolArgs& args) {
    const int consent = args.pack().readByte();
    if (consent == 0) toast(kHunYanRefused);
    UIManager::instance().hide_window(winnames::MarryTipWin);
}

void MarryModel::onQingYuanData(const ProtocolArgs& args) {
    const std::int32_t friendLy = args.pack().readInt();
    instance().s_.friendLy = friendLy;
    if (auto page = currentPage<QingYuanLayer>()) page->updateQingYuanData(friendLy);
}

// Replaces the whole ring state at once, then updates the transformation window and the ring page,
// if they are open. The three experience values come in orb order.
void MarryModel::onJieZhiData(const ProtocolArgs& args) {
    auto& in = args.pack();
    const std::int32_t married = in.readInt();
    const std::int32_t level = in.readInt();
    const std::int32_t e1 = in.readInt();
    const std::int32_t e2 = in.readInt();
    const std::int32_t e3 = in.readInt();
    const std::int32_t hx = in.readInt();
    std::vector<std::int32_t> list;
    // One number per row of the transformation table, again without a count in the packet. A 0 in
    // this list is what updateJieZhiHxRedPoint takes as a transformation still to be gained.
    for (int i = 0; i < MarryConfig::getHuanXingCount(); ++i) list.push_back(in.readInt());
    auto& s = instance().s_;
    s.isMarry = married;
    s.jieZhiLevel = level;
    s.exps = {e1, e2, e3};
    s.jieZhiHxId = hx;
    s.hxIdList = std::move(list);
    if (auto win = MarryJieZhiHxWin::find()) {
        win->updateShowWin();
        win->flushJieZhiItemShow();
    }
    if (auto page = currentPage<JieZhiLayer>()) {
        page->updateJieZhiLevelData(level, hx);
        page->updateActivateSkill(s.hxIdList);
        page->updateWinData();
    }
}

// Kind 1 sets the flag, and only state 1 lights it. Other kinds change no flag, but the marks are
// still redrawn.
void MarryModel::onRedPoint(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int kind = in.readByte();
    const int state = in.readByte();
    if (kind == 1) instance().s_.jinHuaRedPointFlag = state == 1;
    refreshRedDots();
    if (auto page = currentPage<JieZhiLayer>()) page->updatejinJIeRedPoint();
}

void MarryModel::onJieZhiExp(const ProtocolArgs& args) {
    const int index = args.pack().readByte();
    if (auto page = currentPage<JieZhiLayer>()) page->updateAddEffect(index);
}

// ---- banquet dungeon (system 172) ----

void MarryModel::onHunYanFbData(const ProtocolArgs& args) {
    // The banquet window has to be shown before setPlayerNameToRun is called, because that method
    // looks it up with find() to put the covering panel on it. In the other order the first reply
    // would find no window.
    auto& in = args.pack();
    const int done = in.readWord();
    const int max = in.readWord();
    const int timeLeft = in.readWord();
    const std::string name1 = in.readString();
    const std::string name2 = in.readString();
    const int flag = in.readByte();
    auto& ui = UIManager::instance();
    if (auto count = ui.showWindowAs<FbCountTimeWin>(FbCountTimeWin::kWindowName)) count->upDateInfo(timeLeft);
    if (auto win = ui.showWindowAs<HunYanFbWin>(HunYanFbWin::kWindowName)) win->updateFbData(done, max, name1, name2);
    auto& m = instance();
    m.setPlayerNameToRun(name1, name2, flag);
    m.s_.maxTasteCount = max;
}

void MarryModel::onTasteCount(const ProtocolArgs& args) {
    const int count = args.pack().readWord();
    if (auto win = HunYanFbWin::find()) win->updateTasteCount(count);
}

// Stores the couple's names and, if the hero is one of them, plans a delayed walk to that person's
// place in the ceremony. Nothing is planned outside the banquet dungeon or when the flag is
// kNoWalkFlag. The names are stored in those cases too.
void MarryModel::setPlayerNameToRun(const std::string& playerName1, const std::string& playerName2, int hunYanflag) {
    s_.playerName1 = playerName1;
    s_.playerName2 = playerName2;
    // Held weakly, so the delayed callback doesn't keep a closed banquet window alive; lock() then
    // gives null and the panel steps are skipped.
    std::weak_ptr<HunYanFbWin> banquet = HunYanFbWin::find();
    // A new data reply replaces the walk planned by the previous one. This comes before the early
    // return, so a reply that plans no walk still cancels the old one.
    refreshCallBack_.cancel();
    if (SceneManager::instance().get_cur_fuben() != MarryConfig::getHunYanFbId() || hunYanflag == kNoWalkFlag) return;
    const std::string me = heroName();
    const bool couple = !me.empty() && (me == playerName1 || me == playerName2);
    if (couple) {
        if (auto win = banquet.lock()) win->showPingbiPanel();
    }
    // The names are read again when the timer fires, while the hero's name is the one captured
    // when it was started. The first name goes to position 1 and the second to position 2. Guests
    // get the timer too, but leave through the last branch without moving.
    refreshCallBack_.start(kWalkDelay, [this, banquet, me](float) {
        const auto p1 = s_.playerName1.value_or("");
        const auto p2 = s_.playerName2.value_or("");
        std::pair<int, int> tile;
        if (!me.empty() && me == p1) {
            tile = MarryConfig::getHunYanPlayGoPos1();
        } else if (!me.empty() && me == p2) {
            tile = MarryConfig::getHunYanPlayGoPos2();
        } else {
            return;
        }
        TaskModel::instance().runToDest(
            static_cast<float>(tile.first), static_cast<float>(tile.second),
            [banquet] {
                // Runs on arrival: asks for the ceremony talk, takes the covering panel away if
                // the window is still open, and clicks the banquet NPC if it can be found.
                instance().requestHunYanTalk();
                if (auto win = banquet.lock()) win->hidePingbiPanel();
                if (auto npc = std::dynamic_pointer_cast<NPC>(
                        EntityManager::instance().getNpcById(MarryConfig::getOnClickNpcId()))) {
                    npc->onNpcClick();
                }
            },
            CommandType::MOVE);
    });
}

// Lights the mark when at least one transformation could be gained now: its entry is 0, its item
// is in the bag, and the ring level reaches the value of its first condition. With that value at 5
// and the item held, ring level 5 lights it and level 4 does not. Without a marriage the method
// returns and leaves the flag as it was.
void MarryModel::updateJieZhiHxRedPoint() {
    if (s_.isMarry == 0) return;
    s_.hxRedPointFlag = false;
    const auto& bag = ItemModel::instance();
    for (const auto& row : MarryConfig::getHuanXingConf()) {
        const int at = row.index;
        // Row indexes count from 1 and the list is empty until the first ring reply, so this test
        // keeps the lookup by at - 1 within bounds.
        if (at < 1 || at > static_cast<int>(s_.hxIdList.size())) continue;
        if (s_.hxIdList[static_cast<std::size_t>(at - 1)] != 0) continue;
        if (bag.getItemCountById(row.itemId) < 1) continue;
        // A row without conditions never lights the mark. The empty test has to come first, since
        // front() on an empty vector is undefined.
        if (row.cond.empty() || s_.jieZhiLevel < row.cond.front().value) continue;
        s_.hxRedPointFlag = true;
        break;
    }
    // Redrawn even when no row matched, so that a mark lit earlier goes out after the item is used
    // up.
    refreshRedDots();
    if (auto page = currentPage<JieZhiLayer>()) page->updateHxRedPoint();
}

// ---- couple trial ----

void MarryModel::onShiLianData(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int tries = in.readByte();
    // Each row is four single bytes, which is the 4 given to readCount.
    const std::size_t count = in.readCount<std::int32_t>(4);
    std::vector<ShiLianRow> rows;
    int best = 1;
    for (std::size_t i = 0; i < count; ++i) {
        ShiLianRow r;
        r.nandu = in.readByte();
        r.isopen = in.readByte();
        r.isget = in.readByte();
        r.maxXing = in.readByte();
        // Finds the highest open difficulty whatever order the rows come in. With 1 and 2 open and
        // 3 closed the result is 2; with no rows, or none open, it stays 1.
        if (r.isopen == 1 && r.nandu >= best) best = r.nandu;
        rows.push_back(r);
    }
    const std::int32_t teamer = in.readInt();
    in.readByte();
    auto& s = instance().s_;
    s.teamerId = teamer;
    s.cishu = tries;
    s.nandu = best;
    s.shiLianData = std::move(rows);
    if (auto page = currentPage<MarryShiLianLayer>()) page->updateView();
    activitymodel::instance().checkRedPoint();
}

void MarryModel::onShiLianInvite(const ProtocolArgs& args) {
    auto& in = args.pack();
    const std::int32_t inviter = in.readInt();
    const std::string name = in.readString();
    // The player's name goes into rich text, so it is escaped; otherwise markup characters in a
    // name would be read as tags.
    std::string text = Utils::escapeRichText(name) + "邀请您参加情缘试炼\n";
    if (TeamModel::instance().isHasYewaiTeam()) text += "是否退出当前队伍前往？\n";
    // Builds one handler per button, with the inviter and action copied in because the dialog
    // outlives this function. Action 2 goes with the refusing button and 1 with the agreeing one,
    // and onShiLianAnswer likewise takes 1 as agreement.
    auto answer = [inviter](int action) {
        return [inviter, action] {
            instance().requestHuiFu(inviter, action);
            UIManager::instance().hide_window(winnames::skillResetTips);
        };
    };
    SkillModel::showTipsWin(dialogText(text), std::string("提示"), answer(2), answer(1), std::string("拒绝"),
                            std::string("同意"));
}

// Every answer is recorded with its time, a refusal included, so the wait in iscanInviteById
// starts from the answer. Only answer 1 makes the player the teammate.
void MarryModel::onShiLianAnswer(const ProtocolArgs& args) {
    auto& in = args.pack();
    const std::int32_t id = in.readInt();
    const std::string name = in.readString();
    const std::int32_t answer = in.readInt();
    auto& m = instance();
    m.setInviteData(id, answer);
    if (answer != 1) return;
    m.s_.teamerId = id;
    if (auto page = currentPage<MarryShiLianLayer>()) page->resetPlayer(id, name);
}

void MarryModel::receiveOtherAddTeamResult(const ProtocolArgs& args) {
    auto& in = args.pack();
    const std::int32_t id = in.readInt();
    const std::string name = in.readString();
    instance().s_.teamerId = id;
    // An open marriage window is left on its current page, and the player is drawn only if that is
    // the trial page. Just a closed window is opened, straight at the trial.
    if (auto win = MarryRoleWin::find()) {
        if (auto page = dynamic_cast<MarryShiLianLayer*>(win->getCurrentLayer())) page->resetPlayer(id, name);
        return;
    }
    openShiLianWin();
}

// The id and name are not compared with the stored teammate: there is a single teammate slot, and
// this reply empties it.
void MarryModel::receiveOtherExitTeamResult(const ProtocolArgs& args) {
    auto& in = args.pack();
    in.readInt();
    in.readString();
    instance().s_.teamerId = 0;
    if (auto page = currentPage<MarryShiLianLayer>()) page->hidePlayer();
}

void MarryModel::receiveShiLianDataResult(const ProtocolArgs& args) {
    auto& in = args.pack();
    const std::int32_t start = in.readInt();
    const int nandu = in.readByte();
    const int waves = in.readByte();
    const int wave = in.readByte();
    const std::int32_t minions = in.readInt();
    const std::int32_t minionsLeft = in.readInt();
    const std::int32_t bosses = in.readInt();
    // An open window only gets new numbers. A closed one is opened only inside the trial dungeon,
    // so a reply arriving after leaving doesn't bring it back. The reward view is set up once, for
    // the newly opened window.
    if (auto win = ShiLianFuBen::find()) {
        win->updateView(start, nandu, waves, wave, minions, minionsLeft, bosses);
        return;
    }
    if (SceneManager::instance().get_cur_fuben() != MarryConfig::getShiLianFbId()) return;
    if (auto win = UIManager::instance().showWindowAs<ShiLianFuBen>(ShiLianFuBen::kWindowName)) {
        win->updateView(start, nandu, waves, wave, minions, minionsLeft, bosses);
        win->initRewardView();
    }
}

// Three stars earn the rewards of the three-star row followed by those of the one-star row; one or
// two stars earn just their own row.
void MarryModel::receiveFubenResult(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int nandu = in.readByte();
    const int stars = in.readByte();
    const auto* row = MarryConfig::getShiLianStar(nandu, stars);
    const auto* first = MarryConfig::getShiLianStar(nandu, 1);
    // The one-star row is needed only for a three-star result, so its absence matters only there.
    // When a needed row is missing, the error is logged and no result screen appears.
    if (!row || (stars == 3 && !first)) {
        Log::logError("MarryModel:", "the trial table has no rewards of difficulty", nandu, "at", stars, "stars");
        return;
    }
    // A copy, because the row belongs to the shared table and the extra rewards are appended to
    // this list.
    auto awards = row->rewards;
    if (stars == 3) awards.insert(awards.end(), first->rewards.begin(), first->rewards.end());
    // The 3 is the fixed result code of a win, not the number of stars; a loss passes 2.
    showResult(std::move(awards), 3);
}

void MarryModel::receiveFubenLoseResult(const ProtocolArgs&) {
    showResult({}, 2);
}

// The request is not sent here. It is handed to the team check as a callback, with both numbers
// copied so that it can run after this method has returned.
void MarryModel::requestEnterFuBen(int fubenId, int nandu) {
    FubenModel::instance().CheckTeamAndShowDialog(
        [fubenId, nandu] { PacketDispatcher::send_protocol(kFbSys, 100, {fubenId, nandu}); }, false, false,
        std::string("退出队伍"), std::string("取消"), true);
}

// Not a plain query: a yes for a recorded id also restarts its wait, so asking twice in a row
// gives yes, then no. An id stamped at second 1000 is refused until 1000 + kInviteSeconds, and
// allowed from exactly that second on. An unknown id is allowed without being recorded;
// setInviteData makes the record.
bool MarryModel::iscanInviteById(std::int32_t id) {
    if (!s_.inviteData) return true;
    auto it = std::ranges::find(*s_.inviteData, id, &ShiLianInvite::id);
    if (it == s_.inviteData->end()) return true;
    const auto now = static_cast<std::int64_t>(std::floor(WallClock::now()));
    if (now - it->inviteTime < kInviteSeconds) return false;
    it->inviteTime = now;
    return true;
}

// Keeps one record per id. A second answer from the same player overwrites both result and time,
// which starts the wait again.
void MarryModel::setInviteData(std::int32_t id, int result) {
    if (!s_.inviteData) s_.inviteData.emplace();
    const auto now = static_cast<std::int64_t>(std::floor(WallClock::now()));
    auto it = std::ranges::find(*s_.inviteData, id, &ShiLianInvite::id);
    if (it == s_.inviteData->end()) {
        s_.inviteData->push_back({id, result, now});
        return;
    }
    it->result = result;
    it->inviteTime = now;
}

// 0 means that no answer is recorded for the id, whether the list doesn't exist yet or just lacks
// it.
int MarryModel::getInviteDataBy(std::int32_t id) const {
    if (!s_.inviteData) return 0;
    auto it = std::ranges::find(*s_.inviteData, id, &ShiLianInvite::id);
    return it == s_.inviteData->end() ? 0 : it->result;
}

int MarryModel::getShiLianCiShu() {
    return instance().s_.cishu.value_or(0);
}

// Falls back to one entry when the trial table gives no number.
int MarryModel::getMaxShiLianCiShu() {
    return MarryConfig::getShiLianEnterTime().value_or(1);
}

// Entry 3 of the window's menu is the trial page. The click is made even if the window was already
// open on another page.
void MarryModel::openShiLianWin() {
    if (auto win = UIManager::instance().showWindowAs<MarryRoleWin>(winnames::MarryRoleWin)) win->menuClick(3);
}

// Shows the rewards of difficulty 1 at one star, whatever difficulty is open. The caller gets a
// copy, which is empty when the table has no such row.
std::vector<AwardRecord> MarryModel::getFubenModeReward() {
    const auto* row = MarryConfig::getShiLianStar(1, 1);
    return row ? row->rewards : std::vector<AwardRecord>{};
}
