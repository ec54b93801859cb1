// The friend feature's smaller windows: the friend requests "friend_request",
// adding a friend by name "friend_add", the two-button tip "friend_tigmsg",
// the team buff of a friend level "friend_buff", the wanted-notice dialog
// "enemy_wanted", the enemy window "enemywin" (the enemies and the wanted
// board), the gift window "friend_giving" and the flower window "sendFlower".
// They read FriendModel and send through it; the model refreshes them while
// they are open.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/model/FriendViews.h"

class UserItem;
namespace engine {
class ImageView;
class ListView;
class Text;
class TextField;
class Widget;
}  // namespace engine

namespace friendwins {
// The widget of that name under root, as T; none when absent or of another kind.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
}
// The row panel "Panel_1" of a row layout, taken out of its tree; none
// (logged) when the layout cannot be used.
std::shared_ptr<engine::Widget> rowOf(const char* layout);
// The head picture of an icon and a sex: from integers only.
std::string headPicture(int icon, int sex);
// The layout of one rule item: its title, the body's area, a mark.
inline constexpr const char* kRuleItemLayout = "csd/xianmo/xianmorank_item3";
// Fills a rule list: one item per entry, the title and under it its body as
// rich text 440 wide; the enemy window's entries or the friend window's.
void fillRules(engine::ListView& list, bool enemy);
// The head-title picture of a level, none at 0 or below (and for a level the
// table does not know).
std::optional<std::string> titlePicture(int titleLevel);
}  // namespace friendwins

class Friend_request : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/friend_request";
    static constexpr const char* kRowLayout = "csd/social/friend_requestItem";
    static constexpr const char* kNoRequest = "您没有好友申请";
    Friend_request(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    void initView();
    void updateView() override;
    void deleteAllData();

private:
    void createItem(const FriendApply& a, int position);
    void acceptOne(int position, std::int64_t id);
    std::optional<FriendModel::ApplyMap> table_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> confirm_;
};

class Friend_add : public GUIWindow {
public:
    static constexpr const char* kLayout = "social/friend_add";
    static constexpr int kMaxChars = 6;
    Friend_add(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
};

class Friend_Tigmsg : public GUIWindow {
public:
    static constexpr const char* kLayout = "social/friend_tigmsg";
    Friend_Tigmsg(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
};

class Friend_buff : public GUIWindow {
public:
    static constexpr const char* kLayout = "social/friend_buff";
    Friend_buff(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    void initView(const FriendConfig::FriendLevel* row, const FriendConfig::FriendLevel* next, bool top);
};

class Enemy_wanted : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/enemy_wanted";
    Enemy_wanted(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    void initView(const WantedRow& row);
    void initWantedView(const WantedRow& row) override { initView(row); }
    // The message's markup for a killer's name (the name as text).
    static std::string message(const std::string& killerName);
};

class EnemyWin : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/enemywin";
    static constexpr const char* kEnemyRow = "csd/social/enemy_item";
    static constexpr const char* kWantedRow = "csd/social/enemy_wanteditem";
    static constexpr const char* kInDungeon = "请先退出当前场景再执行该操作";
    EnemyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);
    ~EnemyWin() override;

    void initEnemyView();
    void initWantView();
    void updateEnemyView() override;
    void updateWantView() override;
    void updatefuchouCishu(int used) override;
    void updateRed() override;
    void showshowRuleWin();
    void endTime();
    bool isWant() const { return isWant_; }
    int fuchouNumber() const { return fuchouNumber_; }
    std::size_t countdownEntries() const { return timeList_.size(); }

private:
    struct Entry {
        std::weak_ptr<engine::Text> label;
        std::int64_t escapeTime = 0;
        std::int64_t killId = 0, publicId = 0;
    };
    void createEnemyItem(const FriendRecord& r);
    void createWantItem(const WantedRow& row, int position);
    void registerTouch();
    void updateTime();
    void startRecovery();
    static bool inDungeon();
    std::shared_ptr<engine::ListView> list_, ruleList_;
    std::shared_ptr<engine::Text> caption_, number_, timeCaption_, time_;
    std::shared_ptr<engine::Widget> tagEnemy_, tagWant_, friendRed_, enemyRed_, wantRed_, question_;
    bool isWant_ = false;
    int fuchouNumber_ = 10;
    bool isSelectPk_ = false;
    std::vector<Entry> timeList_;
    Timer downCountTimer_;
};

class Friend_giving : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/friend_giving";
    static constexpr const char* kRowLayout = "csd/social/friend_give_item";
    Friend_giving(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    // Opens the gift window for that friend.
    static void openFor(std::int64_t friendId, const std::string& friendName);
    void initFriendListView(std::int64_t friendId, const std::string& friendName);
    void updateFriendListView() override;
    std::shared_ptr<engine::ListView> list() const { return list_; }

private:
    void createFriendItem(const UserItem& item);
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> name_, label_, number_;
    std::int64_t friendId_ = 0;
    std::string friendName_;
};

class SendFlower : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/sendFlower";
    static constexpr const char* kRowLayout = "csd/social/friend_give_flower";
    static constexpr const char* kFlowerMessage =
        "爱是风雨同舟，爱是患难与共，爱是执子之手，请你收下这代表爱与关怀的礼物！";
    static constexpr const char* kBuyCaption = "  购买\n并赠送";
    SendFlower(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    void initFriendListView(std::int64_t roleId) override;
    void updateFlowerView(std::int64_t roleId, std::uint32_t friendliness) override;
    void refreshly();
    std::optional<std::int64_t> recipient() const { return recipient_; }
    // Sends flower row `index` (from 0) to the recipient as its button does.
    void sendFlower(std::size_t index);
    std::shared_ptr<engine::ListView> friends() const { return friendList_; }

private:
    struct RowHandle {
        std::weak_ptr<engine::Widget> mark;
        std::weak_ptr<engine::ImageView> bg;
        std::int64_t id = 0;
    };
    void createFlowPanels();
    void updateView();
    void createItem(const FriendRecord& r);
    void select(std::int64_t id, const std::string& name);
    std::shared_ptr<engine::ListView> flowerList_, friendList_;
    std::shared_ptr<engine::Widget> panel1_, panel2_;
    std::shared_ptr<engine::Text> sendTo_;
    std::vector<std::weak_ptr<engine::Text>> captions_;
    std::vector<RowHandle> rows_;
    std::optional<std::int64_t> recipient_;
};
