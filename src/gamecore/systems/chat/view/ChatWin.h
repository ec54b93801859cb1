// The chat window "chatWin": a column of tabs (one per channel, the
// private-chat list, the blacklist, the anchor room and, once a private
// conversation has been opened, the one partner tab), the message list, the
// input row (input field, additional panel, speaker and send buttons) and the
// mail button that turns the message list into the mail list.
//
// The tab column is a part of its own (ChatTabColumn.h, one GroupButton).
// The rest is one class whose parts live in their own files: the frame,
// the tab actions, send button, closing, channel switching and input box here
// (ChatWin.cpp); the message rows, the private-chat and blacklist tabs and
// the sender menu (ChatWinLists.cpp); the mail tab (ChatWinMail.cpp); the
// additional panel (ChatWinPanels.cpp).
//
// Text of players and of the server shown in rich text (names, messages,
// mail bodies, anchor names and contents) goes through Utils::escapeRichText; plain
// text widgets take it as it is; head, frame and bubble images are built
// from integers only. Every handler the window installs lives on a widget of
// its own tree or on a rich text inside it, so none outlives the window.
//
// The voice input is a part of its own (ChatVoicePanel.h); the anchor tab:
// ChatWinVoice.cpp. A player's text
// sent to the anchor room is a JSON value written by the JSON writer.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/chat/model/ChatDefines.h"
#include "gamecore/systems/chat/model/ChatMsg.h"

namespace engine {
class ProgressTimer;
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class TextField;
class Widget;
}  // namespace engine

class ChatAddPanel;
class ChatInputField;
class ChatTabColumn;
class ChatVoicePanel;
class Callback;
class Timer;
class PlayerAvatar;
struct MailRecord;

struct FriendRecord;

class ChatWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chatWin;
    static constexpr const char* kLayoutPath = "chat/chatWin";
    static constexpr const char* kMailRow = "csd/chat/chat_mailItem";
    static constexpr const char* kSecretRow = "csd/chat/chat_secretItem";
    static constexpr const char* kBlackRow = "csd/chat/chat_blacklist";

    static constexpr const char* kNoInput = "当前频道无法输入，请切换其他频道";
    static constexpr const char* kAnchorLevel = "未达到48级，无法与主播互通";
    static constexpr int kAnchorMinLevel = 48;
    // The list keeps at most 101 rows, the anchor list 26.
    static constexpr int kListCap = 100;
    static constexpr int kAnchorCap = 25;
    // The partner tab's place in the tab tables.
    static constexpr int kPartnerTab = ChatChannel::CHANNEL_SECRET_ONE;

    ChatWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);
    ~ChatWin() override;
    void destroy() override;

    // ---- frame and tabs ----
    void initBtnList();
    void clickBtnCallBack(int tabId);
    // Marks the tab at the 0-based place (tab rows, then the partner tab).
    void updateBtns(int place);
    void updateNewMailNotice();
    void updateNewSecretNotice();
    // A tab's red dot (9: the partner tab).
    void setTabDot(int tabId, bool on);
    bool hasTabDot(int tabId) const;
    // The send button, the mail button and the closings, as their widgets do.
    void onSend();
    void onMailButton();
    void closeByButton();
    void closeByBackdrop();

    // ---- channel switching and the input box ----
    void onChannelBtnClicked(int channelIndex);
    void setChannelIndex(int channelIndex);
    int getChannelIndex() const { return channelIndex_; }
    // The input field (ChatInputField.h).
    ChatInputField& inputRow() const { return *input_; }
    void setChatInputEditBoxText(const std::string& text);
    std::string getChatInputEditBoxText() const;
    // Kind 1 an item name in brackets, 2 a face's markup, none plain text.
    void appendInputText(const std::string& text, std::optional<int> kind = std::nullopt);
    // Makes the record the private-chat partner.
    void sendTo(std::shared_ptr<ChatSender> partner);
    const std::shared_ptr<ChatSender>& sendToObject() const { return sendToObject_; }
    void active() override;
    void unActive() override;

    // ---- message lists ----
    void clearListView();
    void showChannelMsgs(int channelIndex);
    void showSecretChannelMsgs(int channelIndex = 9);
    void addChannelMsgs(const ChatMsgPtr& chatMsg);
    void addChannelSystemMsgs(const ChatMsgPtr& chatMsg);
    void showChannelSystemMsgs(const ChatMsgPtr& chatMsg);
    // An anchor-room message as the room keeps it.
    using AnchorMsg = AnchorRoomMsg;
    void ShowChannelAnchorMsgList(const std::vector<AnchorMsg>& list);
    void ShowChannelAnchorOneMsg(const AnchorMsg& msg);
    void updateListView();
    void popTop();

    // ---- the voice input (ChatVoicePanel.h) ----
    ChatVoicePanel& voicePanel() const { return *voice_; }
    // The input mode of every chat window of the run.
    static int inputMode();
    static void setInputMode(int mode);

    // ---- the anchor tab (ChatWinVoice.cpp) ----
    void OnClickChannelAnchor();
    engine::WidgetPtr createAnchorItem(const AnchorRecord& anchor, int place);
    void OnClickBtnPlayAnchor(int place);
    void FlushChannelAnchor(const std::vector<AnchorRecord>& list);
    void FlushAnchorImgHead(int place, const std::string& path);
    // Rows after a leave or a join: the heard row (from 0) shows the pause
    // picture and "收听中", a connecting row "连接中" (touches stay off).
    void showAnchorListening(std::optional<int> listeningRow, std::optional<int> connectingRow);

    // ---- private chat and the blacklist ----
    // A record with a name and an id (the sect member menu, the friend window, the other-player view).
    struct Friend {
        std::string name;
        std::int64_t id = 0;
        bool operator==(const Friend&) const = default;
    };
    void insertFriendBtn(const Friend& who);
    void insertFriendBtn(const ChatMsgPtr& message);
    void insertFriendBtn(std::shared_ptr<ChatSender> record);
    void openSecretChannel();
    void updateSecretChannel() { openSecretChannel(); }
    // The friend model's blacklist (empty before its list arrives), or the records given.
    void openblackListChannel();
    void openblackListChannel(const std::vector<FriendRecord>& list);
    void updateblackListChannel() { openblackListChannel(); }

    // ---- the sender menu ----
    // The team-and-sect reply for the sender whose head was touched.
    struct Relation {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int64_t sectId = 0;
    };
    void onRelation(const Relation& relation);
    void initPlayerClickEvent(std::int64_t teamId, std::int64_t sectId);
    // A touch on the head of the message's sender.
    void onHeadTouched(const ChatMsgPtr& message);

    // ---- the mail tab ----
    void requestMail();
    void updateMail();
    void updateMailItem();
    void showMail();
    // The time-left text of R seconds.
    static std::string remainText(std::int64_t seconds);

    // ---- the additional panel (ChatAddPanel.h) ----
    ChatAddPanel& addPanel() const { return *addPanel_; }
    // The hero the window was opened for, else the registry's.
    std::shared_ptr<PlayerAvatar> hero() const;

    // ---- what the widgets show, for the windows that read it ----
    const std::shared_ptr<engine::ListView>& messageList() const { return list_; }
    const std::shared_ptr<engine::ListView>& anchorList() const { return anchorList_; }
    const std::shared_ptr<engine::TextField>& inputField() const;
    const std::shared_ptr<engine::ListView>& menuList() const { return menuList_; }
    const std::shared_ptr<engine::Widget>& menuBackground() const { return menuBg_; }
    // The titles of the sender menu's buttons, in order.
    std::vector<std::string> menuTitles() const;
    std::optional<std::int64_t> mailIndex() const { return mailIndex_; }
    // The tab marked in the tab column (0-based), or -1.
    int selectedPlace() const;
    std::size_t tabCount() const;
    // The partner tab's label, empty before the first private chat.
    std::string partnerTabName() const;

private:
    struct Tab;
    void arrangeInputRow(int tabId);
    void sendAnchorText(const std::string& text);
    engine::WidgetPtr anchorRowPanel() const;
    void hideMenu();
    void send(const std::string& text);
    engine::WidgetPtr playerRow(const ChatMsgPtr& chatMsg);
    engine::WidgetPtr systemRow(const ChatMsgPtr& chatMsg, int badge, int textChannel, bool withHandler);
    engine::WidgetPtr createSecretItem(const std::vector<ChatMsgPtr>& messages);
    engine::WidgetPtr createblackListItem(const FriendRecord& record);
    engine::WidgetPtr createMailItem(MailRecord& mail, int position);
    void onTab(int tabId);
    void onPartnerTab();
    void openPartnerConversation(std::shared_ptr<ChatSender> partner);
    void addMenuButton(const std::string& title);
    void runMenuAction(const std::string& title, std::int64_t sectId);

    int channelIndex_ = 4;
    std::weak_ptr<PlayerAvatar> hero_;
    std::shared_ptr<engine::Widget> panelButton_;
    std::shared_ptr<engine::Widget> btnPanel_;
    std::shared_ptr<engine::Widget> menuBg_;
    std::shared_ptr<engine::ListView> menuList_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::ListView> anchorList_;
    std::shared_ptr<engine::Widget> tips_;
    std::shared_ptr<engine::Text> tipsText_;
    std::shared_ptr<engine::Widget> inputBg_;
    std::shared_ptr<engine::Widget> mailBar_;
    std::shared_ptr<engine::Widget> mailNotice_;
    std::shared_ptr<engine::Text> mailNumber_;
    // The tab column (ChatTabColumn.h).
    std::unique_ptr<ChatTabColumn> tabs_;
    std::shared_ptr<ChatSender> sendToObject_;
    ChatMsgPtr otherPlayerChatMsg_;
    // The sender's sect id of the reply the menu was built from.
    std::int64_t lastSect_ = 0;
    // The partner of the partner tab (none before the first private chat).
    std::shared_ptr<ChatSender> partnerRecord_;
    std::optional<std::int64_t> mailIndex_;
    // Whether the last mail rebuild made a row (the mail bar's buttons read it).
    bool mailRows_ = false;
    std::unique_ptr<ChatInputField> input_;
    std::unique_ptr<ChatVoicePanel> voice_;
    std::unique_ptr<ChatAddPanel> addPanel_;
};
