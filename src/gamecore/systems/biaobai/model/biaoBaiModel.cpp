/*
 * Turns the replies of system 175 into stored lists and a flag and passes the news to the wall's
 * windows when they are open. initProtocol ties a reply method to each sub id, and the ask methods
 * send requests under the same system number. State is split by lifetime: stay_ and the timer end
 * with fini, kept_ with reset. An accepted declaration is not added to the lists here; both are
 * asked for again after a delay, so repMyList and repWall alone fill them.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"

#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "biaoBaiModel:";
// The least bytes of a record: the fixed fields and empty strings.
constexpr std::size_t kMineBytes = 1 + 4 + 2 + 2 + 1 + 1 + 4;
constexpr std::size_t kGiftBytes = 4 + 2;
// Adds up to 20: three ints of 4, three strings of at least 2 and two single bytes. The terms
// follow the reads in repWall, so a field added there has to be counted here too.
constexpr std::size_t kWallBytes = 4 + 2 + 4 + 2 + 2 + 1 + 1 + 4;

// Null when the window is not found or is not a V, so callers test the result before use.
template <typename V>
std::shared_ptr<V> viewOf(const char* window) {
    return std::dynamic_pointer_cast<V>(UIManager::instance().find_window(window));
}

}  // namespace

void biaoBaiModel::initProtocol() {
    // The handlers below hold a bare this, so the model has to outlive their registration.
    auto on = [](int sub, ProtocolHandler h) { PacketDispatcher::register_protocol_callback(kSys, sub, std::move(h)); };
    on(1, [this](const ProtocolArgs&) { repConfessed(); });
    on(2, [this](const ProtocolArgs& a) { repMyList(a.pack()); });
    on(3, [this](const ProtocolArgs& a) { repWall(a.pack()); });
    on(4, [this](const ProtocolArgs&) { repAccepted(); });
}

void biaoBaiModel::fini() {
    // Cancelled so that the refresh cannot fire after the reset step. Stay{} only drops the
    // pointer to the button; taking the widget off the panel is done in removeMainpanelIcon.
    updateShowTimer_.cancel();
    stay_ = Stay{};
}

void biaoBaiModel::reset() {
    fini();
    kept_ = Kept{};
}

// Only adds the button. Once the activity record is gone this logs and returns, and a button
// already there stays until removeMainpanelIcon.
void biaoBaiModel::checkIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) {
        Log::logInfo(kOwner, "活动没有开启");
        return;
    }
    if (stay_.button) return;
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siBiaobai);
    // An unknown hero level counts as 0. With an open level of 30, level 29 adds nothing and level
    // 30 adds the button; no hero or no open level adds nothing either.
    if (hero && open && hero->getLevel().value_or(0) >= *open) addMainpanelIcon();
}

void biaoBaiModel::addMainpanelIcon() {
    // Tested again because this method is public and a second call would add a second menu entry.
    if (stay_.button) return;
    stay_.button = MainPanel::addThirdRowMenu(OperationalActivitiesConfig::BIAOBAI, "表白墙",
                                              [] { UIManager::instance().showWindow(winnames::biaoBaiMainWin); });
}

void biaoBaiModel::removeMainpanelIcon() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::biaoBaiMainWin)) ui.hide_window(winnames::biaoBaiMainWin);
    if (stay_.button) stay_.button->removeFromParent();
    stay_.button.reset();
}

void biaoBaiModel::askToBiaoBai(const std::string& text, int giftIndex, std::int64_t friendId,
                                const std::string& friendName, int buy) {
    // giftIndex is Gift::index, the place in the gift list from 1, and not an item id.
    PacketDispatcher::send_protocol(kSys, 1, {text, giftIndex, friendId, friendName, buy});
}

void biaoBaiModel::askBiaoBaiMyInfo() {
    PacketDispatcher::send_protocol(kSys, 2);
}

void biaoBaiModel::askBiaoBaiAllInfo() {
    PacketDispatcher::send_protocol(kSys, 3, {0});
}

void biaoBaiModel::repConfessed() {
    // Stays up until clearBeBiaoBaiFlag, which the main window's constructor calls, or until
    // reset.
    kept_.isBebiaoBai = true;
    activitymodel::instance().updateActivityState();
}

void biaoBaiModel::repMyList(native::NetPacket& p) {
    // The count is one byte here, while repWall reads two bytes for its declarations.
    const std::size_t n = p.readCount<std::int8_t>(kMineBytes);
    std::vector<Declaration> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Declaration d;
        d.isNew = p.readByte() != 0;
        d.biaoBaiId = p.readInt();
        d.biaoBaiName = p.readString();
        d.str = p.readString();
        d.index = p.readByte();
        d.biaoBaiSex = p.readByte();
        d.biaoBaiHeadIcon = p.readInt();
        rows.push_back(std::move(d));
    }
    kept_.myList = std::move(rows);
    if (auto v = viewOf<biaoBaiViews>(winnames::biaoBaiMainWin)) v->updateView(2);
}

void biaoBaiModel::repWall(native::NetPacket& p) {
    const std::size_t gifts = p.readCount<std::int8_t>(kGiftBytes);
    std::vector<Gift> items;
    items.reserve(gifts);
    for (std::size_t i = 0; i < gifts; ++i) {
        Gift g;
        // The index is not on the wire but comes from the position: the third record gets 3. The
        // same number goes back to the server in askToBiaoBai.
        g.index = static_cast<int>(i) + 1;
        g.itemId = p.readInt();
        g.showStr = p.readString();
        items.push_back(std::move(g));
    }
    const std::size_t n = p.readCount<std::int16_t>(kWallBytes);
    std::vector<Declaration> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Declaration d;
        d.biaoBaiId = p.readInt();
        d.biaoBaiName = p.readString();
        d.beiBiaoBaiId = p.readInt();
        d.beiBiaoBaiName = p.readString();
        d.str = p.readString();
        d.index = p.readByte();
        d.biaoBaiSex = p.readByte();
        d.biaoBaiHeadIcon = p.readInt();
        rows.push_back(std::move(d));
    }
    // Both lists are stored after both loops, so a reply that breaks off among the declarations
    // leaves the old gifts in place as well. The views read from the model, hence the refresh
    // comes last.
    kept_.itemList = std::move(items);
    kept_.allList = std::move(rows);
    if (auto v = viewOf<biaoBaiViews>(winnames::biaoBaiMainWin)) v->updateView(1);
    if (auto v = viewOf<biaoBaiViews>(winnames::biaoBaiSelectWin)) v->initTypeItem();
}

void biaoBaiModel::repAccepted() {
    // A second acceptance while a refresh is pending changes nothing.
    if (!updateShowTimer_.isIdle()) return;
    // The success notice and the closing of the select window wait for the delay together with the
    // requests, so a fini before then drops them all.
    updateShowTimer_.start(kRefreshDelay, [this](float) {
        askBiaoBaiMyInfo();
        askBiaoBaiAllInfo();
        CenterNotice::addNotice(kSuccessNotice);
        auto& ui = UIManager::instance();
        if (ui.find_window(winnames::biaoBaiSelectWin)) ui.hide_window(winnames::biaoBaiSelectWin);
    });
}
