// The chat window's message rows, the private-chat and blacklist tabs and
// the sender menu.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/SenderActions.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatTabColumn.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"

namespace {

using chatview::child;
using chatview::onEnded;

using TouchEventType = engine::Widget::TouchEventType;

// Least height of a player row. playerRow starts from it and raises it only for wrapped messages
// and for voice rows that show their text.
constexpr float kRowHeight = 120.0f;
// A laid-out text higher than this counts as wrapped. Both player rows and anchor rows use it to
// choose between a bubble of fixed width and one that hugs its text.
constexpr float kWrapThreshold = 30.0f;
constexpr float kBubbleMinW = 95.0f;
constexpr float kBubbleMinH = 87.0f;
// Given as x, y, width, height, so the stretchable middle runs to x 165 and y 74. insetsWithin
// checks those two edges against the loaded picture.
const engine::Rect kBubbleInsets(46, 49, 119, 25);
const engine::Rect kVoiceInsets(15, 22, 5, 1);
constexpr float kVoiceBox = 273.0f;
// Applied to the whole head block after its parts are laid out in the picture's own size, so
// playerRow has to multiply the raw size by it wherever the head's place in the row matters.
constexpr float kHeadScale = 0.7f;

// The cap insets, or the middle third of a picture too small for them.
engine::Rect insetsWithin(const engine::Rect& insets, engine::Size image) {
    // A picture without a size has no thirds to take, so the insets go back unchanged.
    if (image.width <= 0 || image.height <= 0) return insets;
    // The comparison is strict: a picture exactly 165 wide does not hold kBubbleInsets, because
    // nothing would be left for the right cap.
    if (insets.getMaxX() < image.width && insets.getMaxY() < image.height) return insets;
    // A 90 by 60 picture gets x 30, y 20, width 30, height 20, which leaves equal caps on all
    // sides.
    return engine::Rect(image.width / 3, image.height / 3, image.width / 3, image.height / 3);
}

// The sender menu.
constexpr float kMenuWidth = 156.0f;
constexpr float kMenuBgWidth = 166.0f;
constexpr float kMenuRow = 64.0f;
// Added once to the menu background's height. With the list centred in it, half of this shows
// above the buttons and half below.
constexpr float kMenuMargin = 25.0f;
constexpr const char* kMenuButton = "ui/common_/btn_bg.png";
const engine::Color3B kMenuTitle(255, 241, 196);
using namespace senderactions;

// Icon 3 with sex 1 gives icon/head/icon_head_3_1.png. Player rows, anchor rows, private-chat rows
// and blacklist rows share this naming.
std::string headPath(int icon, int sex) { return fmt::format("icon/head/icon_head_{}_{}.png", icon, sex); }

// The links of a message (items in their quality's colour, names) get a
// dark outline: the pale qualities do not read on the light bubbles alone.
void outlineLinks(engine::RichText& text) {
    // The copy keeps the elements alive and in order while the text is emptied. They then go back
    // one by one, with the outline set on the runs that carry a link.
    const std::vector<engine::RichElementPtr> elements = text.getElements();
    text.removeAllElements();
    for (const auto& e : elements) {
        // Elements that are not text fail the cast and are put back untouched.
        auto* run = dynamic_cast<engine::RichElementText*>(e.get());
        if (run && run->hasLink()) run->setOutline({16, 12, 8, 255}, 1);
        text.pushBackElement(e);
    }
}

// A rich text of the markup, as wide as its text up to `maxWidth`, wrapped beyond.
std::shared_ptr<engine::RichText> fitted(const std::string& markup, float maxWidth) {
    // The first pass has width 0, meaning no wrapping, so formatText yields the natural width.
    // With a limit of 300, a text 180 wide is returned as it is, while one 420 wide is built again
    // from the markup at a fixed 300 and wraps.
    auto text = RichTextHelper::createRichText(markup, {0.0f, 0.0f});
    outlineLinks(*text);
    text->formatText();
    if (text->getContentSize().width > maxWidth) {
        text = RichTextHelper::createRichText(markup, {maxWidth, 0.0f});
        // The second text is a new object, so its links need outlining again, before formatText
        // lays the runs out.
        outlineLinks(*text);
        text->formatText();
    }
    // Callers that place the text by its lower left corner rely on this anchor. Those that hang it
    // from the top set their own afterwards.
    text->setAnchorPoint({0.0f, 0.0f});
    return text;
}

// A bare container of fixed size. Its children are placed by hand, so the size must be known
// before anything is positioned against its top edge.
std::shared_ptr<engine::Layout> makeRow(float w, float h) {
    auto row = engine::Layout::create();
    row->setContentSize({w, h});
    return row;
}

// The row panel "Panel_1" of a row layout, out of its file root.
engine::WidgetPtr rowPanel(const char* layout) {
    // Holds the whole loaded tree until the panel has been found and taken out of it. A layout
    // that fails to load takes the same path as one without the panel: an error is logged and null
    // returned, and the callers then skip the row.
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(layout);
    auto panel = tree ? engine::seekWidgetByName<engine::Widget>(tree.get(), "Panel_1") : nullptr;
    if (!panel) {
        Log::logError("ChatWin: the layout", layout, "has no Panel_1");
        return nullptr;
    }
    // The panel must leave its file root before a list can adopt it, and before the tree goes out
    // of scope at the end of this function.
    panel->removeFromParent();
    return panel;
}

// A system-channel row's link: 2 an item tip, 10 an in-game link; the others do nothing.
void onSystemLink(const ChatMsgPtr& record, const std::string& data) {
    // The code below reads the first character, so empty data has to stop here.
    if (data.empty()) return;
    const std::size_t dash = data.find('-');
    // With a dash, the kind is the number before it, so "10-5" is kind 10. Without one, the kind
    // is the first digit alone, so "21034" is kind 2 with item id 1034. Two-digit kinds therefore
    // need the dash. A prefix that is not a number counts as 0, which does nothing.
    const int kind = dash != std::string::npos
                         ? static_cast<int>(stringEX::wholeNumber(std::string_view(data).substr(0, dash)).value_or(0))
                         : data[0] - '0';
    const ChatSender& from = *record->getFrom();
    if (kind == 2) {
        // Item data carried by the message takes precedence over the id in the link. The id is
        // used only when the sender record has no such data.
        if (from.itemData.empty()) {
            TipsModel::instance().openTipsByItemId(
                static_cast<int>(stringEX::wholeNumber(std::string_view(data).substr(1)).value_or(0)));
        } else {
            TipsModel::instance().openTips(ChatMarkup::decodeItemData(from.itemData));
        }
    } else if (kind == 10 && from.link) {
        HyperLink::gotoLink(from.link);
    }
}

// Maps a message's systemChannel to the number in the badge picture's file name. For example, 0
// selects chat_channel_5.png and 1 selects chat_channel_6.png, while values without a case of
// their own pass through unchanged.
int systemBadge(int systemChannel) {
    if (systemChannel == 5) return ChatChannel::CHANNEL_SECRET;
    if (systemChannel == 0) return 5;
    if (systemChannel == 1) return 6;
    return systemChannel;
}

}  // namespace

// ---- the lists ----

void ChatWin::clearListView() {
    // Despite its name this does not empty the list: it drops at most one row, the oldest. It runs
    // before the new row is added and tests for more than kListCap, so a list filled through
    // addChannelMsgs or addChannelSystemMsgs settles at kListCap + 1 rows.
    if (list_->getItems().size() > static_cast<std::size_t>(kListCap)) list_->removeItem(0);
    list_->jumpToBottom();
}

void ChatWin::updateListView() {
    list_->refreshView();
    list_->jumpToBottom();
}

void ChatWin::popTop() {
    // Removing from an empty list is avoided, but the refresh and the jump to the bottom happen
    // either way.
    if (!list_->getItems().empty()) list_->removeItem(0);
    updateListView();
}

void ChatWin::showChannelMsgs(int channelIndex) {
    // The rows are dropped before any channel is considered, so the one-partner channel returns
    // with an empty list; its messages are put in by showSecretChannelMsgs. A channel for which
    // the model has no messages also ends up empty.
    list_->removeAllItems();
    if (channelIndex == ChatChannel::CHANNEL_SECRET_ONE) return;
    if (channelIndex == ChatChannel::CHANNEL_SECRET) {
        setChannelIndex(channelIndex);
        return;
    }
    if (const auto* msgs = ChatModel::instance().getChannelMsgs(channelIndex)) {
        // Copies: a row may not change the list it is built from.
        const std::vector<ChatMsgPtr> copy = *msgs;
        for (const auto& m : copy) {
            // System messages take their own path because their badge is remapped and their links
            // may be live. In other channels addChannelMsgs recognises a notice by its
            // systemChannel and shows it without links.
            if (channelIndex == ChatChannelIndex::SYSTEM) {
                addChannelSystemMsgs(m);
            } else {
                addChannelMsgs(m);
            }
        }
    }
    updateListView();
}

void ChatWin::showSecretChannelMsgs(int) {
    // The channel argument is ignored: the conversation is chosen by the partner of sendToObject_.
    // With no target, or no conversation stored for that partner, the list stays empty.
    list_->removeAllItems();
    if (!sendToObject_) return;
    const auto* msgs = ChatModel::instance().privateChats().find(ChatModel::partnerOf(*sendToObject_));
    if (!msgs) return;
    // The loop works on a copy of the message pointers, so it does not depend on the stored
    // conversation staying unchanged while rows are built.
    const std::vector<ChatMsgPtr> copy = *msgs;
    for (const auto& m : copy) addChannelMsgs(m);
    updateListView();
}

void ChatWin::addChannelMsgs(const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    clearListView();
    // Any systemChannel from 0 up marks a notice rather than a player's line; -1 and below means a
    // player wrote it.
    if (chatMsg->getFrom()->systemChannel > -1) {
        showChannelSystemMsgs(chatMsg);
        return;
    }
    if (auto row = playerRow(chatMsg)) list_->pushBackCustomItem(row);
    list_->jumpToBottom();
}

// Builds one player's message as a row: head block, name line and a body that is either a voice
// button or a text bubble. The row's height is settled by the body first, because head and name
// hang from the top edge. The hero's own messages are mirrored, with the head at the right.
engine::WidgetPtr ChatWin::playerRow(const ChatMsgPtr& chatMsg) {
    const ChatSender& from = *chatMsg->getFrom();
    const float W = list_->getContentSize().width;
    // Name and message wrap at this width. In a list 500 wide they may take 300, and the rest is
    // left for the head and the bubble's border.
    const float content = 0.6f * W;
    const bool mine = ChatModel::isMySend(from.id);
    auto name = fitted(ChatRender::senderInfoTextToRichText(chatMsg->getChannelId(), *chatMsg, false), content);
    name->setName("nameText");

    // The head: frame back, head, frame front; the VIP mark and the camp badge.
    auto headImage = engine::ImageView::create(headPath(from.icontId, from.sex));
    const engine::Size hs = headImage->getContentSize();
    auto head = makeRow(hs.width, hs.height);
    head->setName("head");
    for (int layer = 1; layer <= 2; ++layer) {
        // Layer 1 goes to depth 0 behind the head picture at depth 1, and layer 2 to depth 2 in
        // front of it. The VIP mark and the camp badge sit at depth 3 above both.
        auto frame = engine::ImageView::create(fmt::format("icon/iconFrame/{}/{}.png", from.senderIconFrameId, layer));
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition({hs.width / 2, hs.height / 2});
        head->addChild(frame, layer == 1 ? 0 : 2);
    }
    headImage->setAnchorPoint({0.5f, 0.5f});
    headImage->setPosition({hs.width / 2, hs.height / 2});
    headImage->setName("headImage");
    headImage->setTouchEnabled(true);
    // The handler holds its own pointer to the message, so a tap still has a valid record even
    // after the model has dropped the message from its history.
    const ChatMsgPtr record = chatMsg;
    onEnded(headImage, [this, record] { onHeadTouched(record); });
    head->addChild(headImage, 1);
    if (from.vip > 0) {
        auto mark = engine::ImageView::create("ui/common_richtext/icon_vip.png");
        mark->setAnchorPoint({1.0f, 0.0f});
        mark->setPosition({hs.width, 0.0f});
        head->addChild(mark, 3);
    }
    auto camp = engine::ImageView::create(fmt::format("ui/common_2/guildCamp{}.png", from.campId),
                                          engine::TextureResType::Frame);
    camp->setScale(0.6f);
    camp->setAnchorPoint({0.0f, 1.0f});
    camp->setPosition({0.0f, hs.height});
    head->addChild(camp, 3);

    engine::WidgetPtr body;
    float rowH = kRowHeight;
    if (from.type == ChatMsgType::VOICE) {
        auto seconds = engine::Text::create(std::to_string(from.voiceTime) + "'", {}, 18.0f);
        seconds->setName("voiceTime");
        std::shared_ptr<engine::Button> button;
        // With voice-to-text off, the row offers a small button showing only the length. With it
        // on, the recognised text is put into the button, which then grows with the text.
        if (!ChatModel::instance().options().getisVoiceToText()) {
            button = engine::Button::create("ui/chat/chatbg3.png");
            button->setScale9Enabled(true);
            button->setContentSize({120.0f, 30.0f});
            auto icon = engine::ImageView::create("ui/chat/voice.png");
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setPosition({20.0f, 15.0f});
            icon->setFlippedX(mine);
            button->addChild(icon);
            seconds->setAnchorPoint({0.5f, 0.5f});
            seconds->setPosition({70.0f, 15.0f});
            button->addChild(seconds);
        } else {
            auto text = engine::Text::create(from.voiceText, "font0.ttf", 18.0f);
            float tw = std::min(text->getAutoRenderSize().width, 0.75f * W);
            // size() counts bytes, not characters, so a text in a multi-byte script reaches the
            // fixed box width with fewer characters than a Latin one. Shorter texts keep their own
            // width, up to three quarters of the list.
            if (from.voiceText.size() >= 30) tw = kVoiceBox;
            text->setTextAreaSize({tw, 0.0f});
            // Measured again, because the height depends on the wrap width just set. A text 40
            // high gives a button 70 high, with the text from y 5 and the icon and seconds centred
            // at y 58 above it.
            const engine::Size ts = text->getAutoRenderSize();
            button = engine::Button::create("ui/chat/chat_voice.png");
            button->setScale9Enabled(true);
            button->setCapInsets(kVoiceInsets);
            button->setContentSize({tw + 20.0f, ts.height + 30.0f});
            text->setAnchorPoint({0.0f, 0.0f});
            text->setPosition({10.0f, 5.0f});
            button->addChild(text);
            auto icon = engine::ImageView::create("ui/chat/voice.png");
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setPosition({15.0f, ts.height + 18.0f});
            icon->setFlippedX(mine);
            button->addChild(icon);
            seconds->setAnchorPoint({0.5f, 0.5f});
            seconds->setPosition({40.0f, ts.height + 18.0f});
            button->addChild(seconds);
            // The head's full, unscaled height is counted here. With text 60 high and a head
            // picture of 100, the row becomes 190 instead of 120.
            rowH = std::max(kRowHeight, ts.height + 30.0f + hs.height);
        }
        button->setName("voiceButton");
        button->addClickEventListener([record](engine::Widget*) { ChatModel::instance().clickRecord(record); });
        body = button;
    } else {
        auto message = fitted(ChatRender::chatMsgsToRichText(*chatMsg), content);
        message->setName("messageText");
        // The bubble's links do what the same message's links do in the HUD's
        // strip while the strip shows it; a message the strip no longer shows
        // (or never showed, a private line) leaves them inert.
        const std::string event = ChatRender::eventName(from.num);
        message->addLinkListener(event, [event](const std::string& data) {
            if (auto strip = ChatModel::instance().strip()) strip->dispatchLink(event, data);
        });
        const engine::Size ms = message->getContentSize();
        auto bubble = engine::ImageView::create(fmt::format("icon/bubble/{}/bg.png", from.senderBubbleId));
        bubble->setScale9Enabled(true);
        // Bubble pictures are chosen by the sender's bubble id and can differ in size, so the
        // insets are checked against the picture actually loaded. This has to happen before
        // setContentSize replaces its natural size.
        bubble->setCapInsets(insetsWithin(kBubbleInsets, bubble->getContentSize()));
        bubble->setName("bubble");
        engine::Size bs;
        if (ms.height > kWrapThreshold) {
            // For a wrapped message the bubble takes the full content width. In a list 500 wide, a
            // message 60 high gets a bubble 355 by 132 and a row 170 high.
            bs = {content + 55.0f, kBubbleMinH + ms.height - 15.0f};
            rowH = kRowHeight + ms.height - 10.0f;
        } else {
            // A single line hugs its text but never falls below the minimum. A message 100 by 24
            // gets 155 by 87, and one only 20 wide gets 95 by 87. The row keeps kRowHeight.
            bs = {std::max(kBubbleMinW, ms.width + 55.0f), std::max(kBubbleMinH, ms.height + 50.0f)};
        }
        bubble->setContentSize(bs);
        bubble->setFlippedX(mine);
        // Bubble and message are siblings in this holder. The message is centred over the bubble
        // at a higher depth and is not a child of the picture that gets mirrored.
        auto holder = makeRow(bs.width, bs.height);
        bubble->setAnchorPoint({0.5f, 0.5f});
        bubble->setPosition({bs.width / 2, bs.height / 2});
        holder->addChild(bubble);
        message->setPosition({(bs.width - ms.width) / 2, (bs.height - ms.height) / 2});
        holder->addChild(message, 1);
        body = holder;
    }
    auto row = makeRow(W, rowH);
    row->setName(mine ? "mine" : "other");
    // The head pictures are drawn large: the block is shown at 0.7.
    head->setScale(kHeadScale);
    const engine::Size hsRaw = hs;
    const engine::Size hsShown(hsRaw.width * kHeadScale, hsRaw.height * kHeadScale);
    // With a list 500 wide and a head picture of 100, shown at 70, the hero's head starts at x 425
    // and another player's at x 5. Name and body are then placed outward from the head, to its
    // left or to its right.
    const float headX = mine ? W - hsShown.width - 5.0f : 5.0f;
    head->setAnchorPoint({0.0f, 0.0f});
    head->setPosition({headX, rowH - hsShown.height - 5.0f});
    row->addChild(head);
    const engine::Size ns = name->getContentSize();
    const float nameX = mine ? headX - 8.0f - ns.width : headX + hsShown.width + 8.0f;
    name->setPosition({nameX, rowH - ns.height - 5.0f});
    row->addChild(name);
    const engine::Size bodySize = body->getContentSize() * body->getScale();
    const float bodyX = mine ? headX - 5.0f - bodySize.width : headX + hsShown.width + 5.0f;
    body->setAnchorPoint({0.0f, 0.0f});
    // The body hangs below the name: in a row of 120 with a name 24 high, a bubble of 87 starts at
    // y 1. A taller body would come out negative, and the clamp then rests it on the row's lower
    // edge.
    body->setPosition({bodyX, std::max(0.0f, rowH - ns.height - 8.0f - bodySize.height)});
    row->addChild(body);
    // Building a voice row has a side effect: it asks the model to auto-play voice for the
    // window's current channel, not for the channel of the message. This also happens when
    // showChannelMsgs rebuilds the rows.
    if (from.type == ChatMsgType::VOICE) ChatModel::instance().autoPlaychannelVoice(channelIndex_);
    return row;
}

engine::WidgetPtr ChatWin::systemRow(const ChatMsgPtr& chatMsg, int badge, int textChannel, bool withHandler) {
    const float W = list_->getContentSize().width;
    auto badgeImage = engine::ImageView::create(fmt::format("ui/common_richtext/chat_channel_{}.png", badge));
    badgeImage->setName("badge");
    const engine::Size bs = badgeImage->getContentSize();
    // The badge's width is taken off the wrap limit, so badge and text share one line within the
    // list's width.
    auto text = fitted(ChatRender::senderInfoTextToRichText(textChannel, *chatMsg, false), W - bs.width);
    text->setName("noticeText");
    const engine::Size ts = text->getContentSize();
    // Badge and text both hang from y = text height + 10, that is 5 below the row's top, so the
    // badge stays beside the first line however far the text wraps.
    auto row = makeRow(ts.width + 30.0f, ts.height + 15.0f);
    row->setName("system");
    badgeImage->setAnchorPoint({0.0f, 1.0f});
    badgeImage->setPosition({0.0f, ts.height + 10.0f});
    row->addChild(badgeImage);
    text->setAnchorPoint({0.0f, 1.0f});
    text->setPosition({bs.width + 2.0f, ts.height + 10.0f});
    row->addChild(text);
    if (withHandler) {
        const ChatMsgPtr record = chatMsg;
        // The listener keeps the message alive, because onSystemLink reads the item data and link
        // from its sender record at the time of the click.
        text->addLinkListener(ChatRender::eventName(chatMsg->getFrom()->num),
                              [record](const std::string& data) { onSystemLink(record, data); });
    }
    return row;
}

void ChatWin::addChannelSystemMsgs(const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    clearListView();
    // Links are live only when the message itself belongs to the system channel. Other messages
    // shown through this path get the same row without a listener.
    const bool handler = chatMsg->getChannelId() == ChatChannel::CHANNEL_SYSTEM;
    list_->pushBackCustomItem(
        systemRow(chatMsg, systemBadge(chatMsg->getFrom()->systemChannel), chatMsg->getChannelId(), handler));
}

void ChatWin::showChannelSystemMsgs(const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    // Uses systemChannel directly as the badge number, without the mapping of systemBadge, and
    // renders the text as for the system channel. It does not trim the list itself; addChannelMsgs
    // has done so before calling it.
    list_->pushBackCustomItem(systemRow(chatMsg, chatMsg->getFrom()->systemChannel, ChatChannel::CHANNEL_SYSTEM, false));
    list_->jumpToBottom();
}

void ChatWin::ShowChannelAnchorOneMsg(const AnchorMsg& msg) {
    const float W = list_->getContentSize().width;
    auto slot = engine::ImageView::create("ui/common_/head_slot.png", engine::TextureResType::Frame);
    auto head = engine::ImageView::create(headPath(msg.head_id, msg.sex));
    const engine::Size ss = slot->getContentSize();
    head->setAnchorPoint({0.5f, 0.5f});
    head->setScale(0.8f);
    head->setPosition({ss.width / 2, ss.height / 2});
    slot->addChild(head);
    // The content is escaped before the colour code is put in front, so markup typed by a user
    // appears as plain characters and only the prefix is read as markup. The name gets the same
    // treatment.
    auto text = fitted("{c=304A72}" + Utils::escapeRichText(msg.content), 0.75f * W);
    auto name = fitted("{c=304A72}" + Utils::escapeRichText(msg.nick_name), 0.75f * W);
    const engine::Size ms = text->getContentSize();
    const engine::Size ns = name->getContentSize();
    auto bubble = engine::ImageView::create("ui/chat/chatbg3.png");
    bubble->setScale9Enabled(true);
    bubble->setCapInsets(kVoiceInsets);
    float rowH = 0;
    float rowW = W;
    // With a list 400 wide, a message 48 high under a name of 24 gets a bubble 310 by 58 and a row
    // 97 high.
    if (ms.height > kWrapThreshold) {
        bubble->setContentSize({0.75f * W + 10.0f, ms.height + 10.0f});
        rowH = ns.height + ms.height + 25.0f;
    } else {
        // Short messages use a narrower row and a sixth of the list's height. The right-hand
        // positions below are counted from rowW, not from the list's width.
        rowW = 0.6f * W;
        rowH = anchorList_->getContentSize().height / 6.0f;
        bubble->setContentSize({ms.width + 25.0f, ms.height + 10.0f});
    }
    // The row is at least as high as the head slot, so everything below is positioned from the
    // resulting height h and not from rowH.
    auto row = makeRow(rowW, std::max(rowH, ss.height));
    const float h = row->getContentSize().height;
    // The user id arrives as text. If it is not a number the left side is an empty optional, which
    // never equals the filled one on the right, so the row counts as another user's. The -1 stands
    // in when there is no hero.
    const bool mine = stringEX::wholeNumber(msg.user_id) == std::optional<std::int64_t>(hero() ? hero()->getID() : -1);
    row->setName(mine ? "mine" : "other");
    slot->setAnchorPoint({0.0f, 1.0f});
    slot->setPosition({mine ? rowW - ss.width : 0.0f, h});
    row->addChild(slot);
    name->setAnchorPoint({0.0f, 1.0f});
    name->setPosition({mine ? rowW - ss.width - ns.width - 5.0f : ss.width + 5.0f, h});
    row->addChild(name);
    bubble->setAnchorPoint({0.0f, 1.0f});
    bubble->setFlippedX(mine);
    const float bw = bubble->getContentSize().width;
    bubble->setPosition({mine ? rowW - ss.width - bw - 5.0f : ss.width + 5.0f, h - ns.height - 2.0f});
    row->addChild(bubble);
    text->setAnchorPoint({0.0f, 1.0f});
    // The text follows the bubble's final x, so the bubble must be positioned first. It starts 8
    // inside the bubble's left edge and 5 below its top.
    text->setPosition({bubble->getPositionX() + 8.0f, h - ns.height - 7.0f});
    row->addChild(text, 1);
    // The same scheme as in clearListView: one old row goes before the new one is added, so the
    // list settles at kAnchorCap + 1 rows.
    if (anchorList_->getItems().size() > static_cast<std::size_t>(kAnchorCap)) anchorList_->removeItem(0);
    anchorList_->pushBackCustomItem(row);
    anchorList_->jumpToBottom();
}

void ChatWin::ShowChannelAnchorMsgList(const std::vector<AnchorMsg>& list) {
    anchorList_->removeAllItems();
    for (const auto& m : list) ShowChannelAnchorOneMsg(m);
}

engine::WidgetPtr ChatWin::anchorRowPanel() const { return rowPanel("csd/chat/youme_anchor"); }

// ---- private chat ----

void ChatWin::openSecretChannel() {
    list_->jumpToBottom();
    list_->removeAllItems();
    for (const auto& [partner, messages] : ChatModel::instance().privateChats().all()) {
        // createSecretItem reads the first message of the conversation, so an empty one must not
        // reach it.
        if (messages.empty()) continue;
        if (auto row = createSecretItem(messages)) list_->pushBackCustomItem(row);
    }
}

engine::WidgetPtr ChatWin::createSecretItem(const std::vector<ChatMsgPtr>& messages) {
    auto row = rowPanel(kSecretRow);
    if (!row) return nullptr;
    // The whole row is built from this one message. If the hero sent it, the partner's name,
    // level, sex, icon and title come from its receiver fields; otherwise they come from the
    // sender fields.
    const ChatMsgPtr first = messages.front();
    const ChatSender& m = *first->getFrom();
    auto& chat = ChatModel::instance();
    auto notice = child<engine::Widget>(row, "Image_notice");
    auto title = child<engine::ImageView>(row, "Image_chenghao");
    notice->setVisible(false);
    title->setVisible(false);
    auto name = child<engine::Text>(row, "Text_name");
    auto level = child<engine::Text>(row, "Text_level");
    auto head = child<engine::ImageView>(row, "Image_player");
    const bool mine = ChatModel::isMySend(m.id);
    const int titleLevel = mine ? m.receiverTitleLevel : m.titleLevel;
    // The unread mark is looked up by the partner's id: the addressee of an own message, or the
    // sender of a received one.
    notice->setVisible(chat.privateChats().isUnread(mine ? m.sendToId : m.id));
    name->setString(mine ? m.sendToname : m.name);
    if (titleLevel >= 1) {
        if (const auto icon = HeadTitleConfig::getTitleIcon(titleLevel)) {
            title->loadTexture(fmt::format("ui/common_/{}.png", *icon));
            title->setVisible(true);
        }
    }
    const int sex = mine ? m.receiverSex : m.sex;
    const int icon = mine ? m.receiverIconId : m.icontId;
    // For an own message whose receiver sex is 0, no head is loaded and the picture set in the
    // layout stays. A received message loads its head in every case.
    if (sex || !mine) head->loadTexture(headPath(icon, sex));
    level->setString(std::to_string(mine ? m.receiverlevel : m.level));
    auto open = child<engine::Button>(row, "Button_up");
    // Opening a conversation first switches the window to that partner and then clears the notice
    // and the unread mark, so that updateNewSecretNotice runs on the cleared state.
    open->addClickEventListener([this, first](engine::Widget*) {
        insertFriendBtn(first);
        const ChatSender& from = *first->getFrom();
        auto& model = ChatModel::instance();
        model.setSecretNotice(from.id, from.sendToId, false);
        model.privateChats().setUnread(ChatModel::partnerOf(from), false);
        updateNewSecretNotice();
    });
    return row;
}

void ChatWin::insertFriendBtn(const Friend& who) {
    // A friend entry has no chat message behind it, so a record with just id and name is made. The
    // overload it is passed to fills in the hero as addressee if sendToId is 0.
    auto record = std::make_shared<ChatSender>();
    record->id = who.id;
    record->name = who.name;
    insertFriendBtn(record);
}

void ChatWin::insertFriendBtn(const ChatMsgPtr& message) {
    if (message) insertFriendBtn(message->getFrom());
}

void ChatWin::insertFriendBtn(std::shared_ptr<ChatSender> record) {
    if (!record) return;
    if (record->sendToId == 0) {
        // Writes into the record that was passed in, not into a copy. Without a hero the id stays
        // 0.
        if (auto h = hero()) record->sendToId = h->getID();
    }
    list_->removeAllItems();
    setTabDot(kPartnerTab, false);
    // The target is set before the channel is switched, because showSecretChannelMsgs picks the
    // conversation by sendToObject_. onPartnerTab keeps the same order.
    sendTo(record);
    onChannelBtnClicked(ChatChannel::CHANNEL_SECRET_ONE);
    auto h = hero();
    const std::string heroName = h ? h->getName().value_or("") : "";
    partnerRecord_ = record;
    // A record bearing the hero's own name comes from a message the hero sent, so the tab is
    // labelled with the addressee. Otherwise the label is the sender's name.
    tabs_->showPartner(record->name == heroName ? record->sendToname : record->name);
}

void ChatWin::onPartnerTab() {
    // Nothing happens if the partner's channel is already open or no partner has been chosen yet.
    if (channelIndex_ == ChatChannel::CHANNEL_SECRET_ONE || !partnerRecord_) return;
    // A pointer of its own keeps the record valid to the end, even if partnerRecord_ is replaced
    // during the calls below.
    const auto record = partnerRecord_;
    sendTo(record);
    clickBtnCallBack(ChatChannel::CHANNEL_SECRET_ONE);
    setTabDot(kPartnerTab, false);
    auto& chat = ChatModel::instance();
    chat.setSecretNotice(record->id, record->sendToId, false);
    chat.privateChats().setUnread(ChatModel::partnerOf(*record), false);
    updateNewSecretNotice();
}

std::string ChatWin::partnerTabName() const { return tabs_ ? tabs_->partnerName() : std::string(); }

// ---- the blacklist ----

void ChatWin::openblackListChannel() {
    std::vector<FriendRecord> list;
    // Without a blacklist in the model an empty one is passed on, which still clears the rows of
    // the previous tab.
    if (const auto* black = FriendModel::instance().getBlackList()) {
        for (const auto& [id, record] : *black) list.push_back(record);
    }
    openblackListChannel(list);
}

void ChatWin::openblackListChannel(const std::vector<FriendRecord>& list) {
    list_->jumpToBottom();
    list_->removeAllItems();
    for (const auto& record : list) {
        if (auto row = createblackListItem(record)) list_->pushBackCustomItem(row);
    }
}

engine::WidgetPtr ChatWin::createblackListItem(const FriendRecord& record) {
    auto row = rowPanel(kBlackRow);
    if (!row) return nullptr;
    child<engine::ImageView>(row, "Image_player")->loadTexture(headPath(record.iconId, record.sex));
    child<engine::Text>(row, "Text_name")->setString(record.name);
    child<engine::Text>(row, "Text_level")->setString(std::to_string(record.level));
    // Only the id goes into the handler. The record is a reference into the caller's list, which
    // can be gone by the time the button is pressed.
    const std::int64_t id = record.id;
    child<engine::Button>(row, "Button_delete")->addClickEventListener([id](engine::Widget*) {
        // The row goes when the server confirms and the friend model refreshes the tab.
        FriendModel::instance().requestDelete(id, 3);
    });
    return row;
}

// ---- the sender menu ----

void ChatWin::onHeadTouched(const ChatMsgPtr& message) {
    panelButton_->setVisible(true);
    btnPanel_->setVisible(true);
    // Stored before the request goes out, because onRelation compares the reply with this
    // message's sender. The menu buttons are built only when that reply arrives.
    otherPlayerChatMsg_ = message;
    ChatModel::instance().requestOthersTeamId(message->getFrom()->id, ChatModel::Asker::ChatWindow);
}

void ChatWin::onRelation(const Relation& relation) {
    // Drops replies that no longer fit. If player A and then player B is tapped, a late answer for
    // A is ignored and the menu is built from the one for B.
    if (!otherPlayerChatMsg_ || otherPlayerChatMsg_->getFrom()->id != relation.playerId) return;
    initPlayerClickEvent(relation.teamId, relation.sectId);
}

void ChatWin::hideMenu() {
    panelButton_->setVisible(false);
    btnPanel_->setVisible(false);
}

void ChatWin::initPlayerClickEvent(std::int64_t teamId, std::int64_t sectId) {
    if (!otherPlayerChatMsg_) return;
    const ChatSender& from = *otherPlayerChatMsg_->getFrom();
    const std::int64_t heroSect = GuildModel::instance().getState();
    menuList_->removeAllItems();
    auto h = hero();
    // A missing hero or an unset value counts as 0 for both team and level, so the menu rules
    // always get plain numbers.
    const std::int64_t heroTeam = h ? h->getTeamId().value_or(0) : 0;
    const int heroLevel = h ? h->getLevel().value_or(0) : 0;
    const auto& friends = FriendModel::instance();
    const bool isFriend = friends.isMyFriend(from.id);
    const auto friendLevel = GameSysModel::instance().getSysOpenLevel(SystemIDS::siFriend);
    // Kept for the button that applies to the player's guild: the sect id comes with the relation
    // reply and is not taken from the chat message.
    lastSect_ = sectId;
    Relations relations;
    relations.heroTeam = heroTeam;
    relations.heroSect = heroSect;
    relations.heroLevel = heroLevel;
    relations.playerTeam = teamId;
    relations.playerSect = sectId;
    relations.playerLevel = from.level;
    relations.isFriend = isFriend;
    relations.isBlack = friends.isMyBlackFriend(from.id);
    relations.friendLevel = friendLevel;
    // Which actions are offered, and in what order, is decided by senderactions::titles from the
    // relations gathered above. This method only sizes the menu and creates the buttons.
    const std::vector<const char*> titles = senderactions::titles(relations);
    const float n = static_cast<float>(titles.size());
    // Five titles give a list 156 by 320 on a background 166 by 345, which leaves 5 at each side
    // and 12.5 above and below.
    menuList_->setContentSize({kMenuWidth, n * kMenuRow});
    menuBg_->setContentSize({kMenuBgWidth, n * kMenuRow + kMenuMargin});
    menuList_->setAnchorPoint({0.5f, 0.5f});
    const engine::Size bg = menuBg_->getContentSize();
    // The background must have its new size before this, as the list is centred by it.
    menuList_->setPosition({bg.width / 2, bg.height / 2});
    for (const char* title : titles) addMenuButton(title);
    menuList_->refreshView();
}

void ChatWin::addMenuButton(const std::string& title) {
    auto button = engine::Button::create(kMenuButton, {}, {}, engine::TextureResType::Frame);
    button->ignoreContentAdaptWithSize(false);
    button->setScale9Enabled(true);
    button->setContentSize({kMenuWidth, 66.0f});
    button->setTitleText(title);
    button->setTitleFontSize(24.0f);
    button->setTitleColor(kMenuTitle);
    // The title doubles as the button's name, and menuTitles reads the menu back through it.
    button->setName(title);
    onEnded(button, [this, title] { runMenuAction(title, 0); });
    menuList_->pushBackCustomItem(button);
}

std::vector<std::string> ChatWin::menuTitles() const {
    std::vector<std::string> out;
    for (const auto& item : menuList_->getItems()) out.push_back(item->getName());
    return out;
}

void ChatWin::runMenuAction(const std::string& title, std::int64_t) {
    if (!otherPlayerChatMsg_) return;
    // Holds the message for the whole call, so the reference to its sender stays valid even if an
    // action replaces otherPlayerChatMsg_.
    const ChatMsgPtr message = otherPlayerChatMsg_;
    const ChatSender& from = *message->getFrom();
    const TeamModel::Players one = {{from.id, from.platformId}};
    // Actions are told apart by the title text itself, compared with the constants of
    // senderactions. A new menu entry therefore needs its title there and a branch here; an
    // unknown title performs no action.
    if (title == kViewInfo) {
        OtherRoleModel::instance().sendOtherPlayerData(from.id);
        return;
    }
    if (title == kApplySect) {
        // The sect id came with the reply the menu was built from.
        GuildCC::instance().reqApplyInGuild(lastSect_);
        return;
    }
    if (title == kChat) {
        insertFriendBtn(message);
    } else if (title == kApplyTeam) {
        TeamModel::instance().requestApplyInTeam(1, one);
    } else if (title == kInviteTeam) {
        TeamModel::instance().requestInviteInTeam(1, one);
    } else if (title == kAddFriend) {
        FriendModel::instance().requestAddFriend(from.id, from.name);
    } else if (title == kInviteSect) {
        GuildCC::instance().reqInvitePlayer(from.id, from.name);
    } else if (title == kBlacklist) {
        FriendModel::instance().requestAddBlackList(from.id, from.name);
    } else if (title == kGift) {
        Friend_giving::openFor(from.id, from.name);
    }
    panelButton_->setVisible(false);
}
