/*
 * Fills the chat window's extra panel, one list whose content is swapped between faces, earlier
 * messages and bag items, with a fourth button that sends the hero's position. openPage empties
 * the list and drops the panel's tap handler before each switch, and the page builders put back
 * what they need. Faces, messages and items end up in an input field for the player to send, while
 * the position goes out at once. The panel's widgets are looked up in init, which has to run
 * before the other methods.
 */
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatAddPanel.h"
#include "gamecore/systems/chat/view/ChatInputField.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "outside/RichTextHelper.h"

// Builds one square, tappable cell. The picture is anchored at its lower left corner so that it
// fills the cell from the origin, and the cell rather than the picture takes the touch.
engine::WidgetPtr chatview::createFaceItem(int face, float size, std::function<void()> onTap) {
    auto cell = engine::Layout::create();
    cell->setName("face" + std::to_string(face));
    cell->setContentSize({size, size});
    auto picture = RichTextHelper::createRichText(
        RichTextHelper::frame("frame_anim/faceImage", "frame_anim/faceImage/action.json", face, static_cast<int>(size),
                              static_cast<int>(size)),
        {0.0f, 0.0f});
    picture->setAnchorPoint({0.0f, 0.0f});
    cell->addChild(picture);
    cell->setTouchEnabled(true);
    onEnded(cell, std::move(onTap));
    return cell;
}

namespace {

using chatview::child;
using chatview::onEnded;

using TouchEventType = engine::Widget::TouchEventType;

constexpr int FACE_ROW = 8;
constexpr int FACE_COL = 7;
constexpr float FACE_WIDTH = 30.0f;
constexpr float FACE_HEIGHT = 30.0f;
constexpr float FACE_MARGIN = 20.0f;
constexpr float FACE_PADDING = 20.0f;
constexpr float kFaceCell = 25.0f;
// Label lengths are in bytes. Chinese characters take three bytes each in UTF-8, so 18 bytes hold
// six of them and 12 bytes hold four.
constexpr std::size_t kLongLabel = 18;
constexpr std::size_t kShortLabel = 12;
constexpr float kLabelMax = 125.0f;
constexpr float kHistoryFont = 18.0f;

// The first `bytes` bytes of the text, cut back to a character boundary.
std::string firstBytes(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // The bytes 10xxxxxx continue a UTF-8 character, so the cut moves back until it stands at the
    // start of one. With two letters followed by Chinese text, a limit of 18 falls inside a
    // character and moves back to 17. The index is in range because the text is longer than the
    // limit here.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Measures with a throwaway text widget in the same font size as the label, so the result matches
// what the button will draw.
float labelWidth(const std::string& text) {
    return engine::Text::create(text, {}, kHistoryFont)->getAutoRenderSize().width;
}

}  // namespace

// Tries the longer cut first and takes the shorter one when the longer is wider than kLabelMax.
// The shorter cut is not measured again. The dots follow in both cases, also when the entry fits
// whole. The measuring function is passed in, so the choice itself does not depend on a font.
std::string ChatAddPanel::historyLabel(const std::string& entry, float (*measure)(const std::string&)) {
    const std::string longer = firstBytes(entry, kLongLabel) + "....";
    if (measure(longer) <= kLabelMax) return longer;
    return firstBytes(entry, kShortLabel) + "....";
}

// Looks up the widgets, wires the four page buttons and fills the list with faces while the panel
// is still hidden.
void ChatAddPanel::init() {
    panel_ = win_.requiredWidget<engine::Widget>("Panel_additional");
    panel_->setVisible(false);
    list_ = win_.requiredWidget<engine::ListView>("ListView_additional");
    list_->setClippingEnabled(true);
    for (int page = 1; page <= 4; ++page) {
        // The page number is captured by value, so each button keeps its own.
        onEnded(win_.requiredWidget<engine::Button>("Button_add_" + std::to_string(page)),
                [this, page] { openPage(page); });
    }
    openFaces();
}

// Starts at the faces every time, whichever page was open before. openPage clears the grid made in
// init, so there are never two.
void ChatAddPanel::open() {
    openPage(1);
    panel_->setVisible(true);
}

void ChatAddPanel::hide() {
    panel_->setVisible(false);
}

void ChatAddPanel::openPage(int page) {
    list_->removeAllItems();
    // Removes the handler that closes the panel on a tap. Only the faces page and a history page
    // with entries set it again, so a tap on the panel does nothing on the other pages.
    panel_->addTouchEventListener(nullptr);
    switch (page) {
        case 1:
            openFaces();
            break;
        case 2:
            openHistory();
            break;
        case 3:
            openItems();
            break;
        case 4:
            sendPosition();
            break;
        default:
            break;
    }
}

// Adds the grid without clearing the list; openPage does that first.
void ChatAddPanel::openFaces() {
    onEnded(panel_, [this] { panel_->setVisible(false); });
    // Seven columns give 40 + 6 * 20 + 7 * 30 = 370, and eight rows give 40 + 7 * 20 + 8 * 30 =
    // 420.
    const float w = 2 * FACE_MARGIN + (FACE_COL - 1) * FACE_PADDING + FACE_COL * FACE_WIDTH;
    const float h = 2 * FACE_MARGIN + (FACE_ROW - 1) * FACE_PADDING + FACE_ROW * FACE_HEIGHT;
    auto grid = engine::Layout::create();
    grid->setName("faceGrid");
    grid->setContentSize({w, h});
    grid->setTouchEnabled(true);
    for (int i = 1; i <= FACE_ROW; ++i) {
        // Y grows upwards, so the first row has the largest value: 420 - 20 - 10 = 390, and each
        // further row is 50 lower, down to 40 for the eighth.
        const float y = h - FACE_MARGIN - 10.0f - static_cast<float>(i - 1) * (FACE_HEIGHT + FACE_PADDING);
        for (int j = 1; j <= FACE_COL; ++j) {
            // Faces are numbered from 0 along the rows. Row 2, column 3 is 7 + 3 - 1 = 9, and the
            // last cell is 55.
            const int face = (i - 1) * FACE_COL + j - 1;
            const float x = FACE_MARGIN + static_cast<float>(j - 1) * (FACE_WIDTH + FACE_PADDING);
            auto cell = chatview::createFaceItem(face, kFaceCell, [this, face] {
                const std::string markup = ChatMarkup::formatChatFace(face);
                // While the speaker window is open its field takes the face.
                if (auto trumpet = std::dynamic_pointer_cast<TrumpetWin>(
                        UIManager::instance().find_window(TrumpetWin::kWindowName))) {
                    trumpet->appendInputText(markup);
                    return;
                }
                win_.appendInputText(markup, 2);
            });
            cell->setAnchorPoint({0.0f, 0.5f});
            cell->setPosition({x, y});
            grid->addChild(cell);
        }
    }
    list_->pushBackCustomItem(grid);
}

// Shows earlier messages two to a row, starting from the end of the stored list. Without any
// history the page stays empty.
void ChatAddPanel::openHistory() {
    const std::vector<std::string> history = ChatModel::instance().options().getrecodeText();
    if (history.empty()) return;
    onEnded(panel_, [this] { panel_->setVisible(false); });
    const float rowWidth = win_.requiredWidget<engine::Widget>("Image_addBG")->getContentSize().width;
    const auto entryButton = [this](const std::string& entry) {
        auto button = engine::Button::create("ui/chat/input_bg.png", {}, {}, engine::TextureResType::Frame);
        button->setScale9Enabled(true);
        button->setContentSize({160.0f, 30.0f});
        button->setName(entry);
        auto label = engine::Text::create(historyLabel(entry, labelWidth), {}, kHistoryFont);
        label->setName("label");
        label->setTextColor(engine::Color4B(230, 230, 250, 255));
        label->setAnchorPoint({0.0f, 0.5f});
        label->setPosition({10.0f, 15.0f});
        button->addChild(label);
        // The entry is copied into the handler, since the history vector is gone once this method
        // returns. A tap puts the full text in the field, not the shortened label.
        onEnded(button, [this, entry] {
            win_.setChatInputEditBoxText(entry);
            panel_->setVisible(false);
        });
        return button;
    };
    // i counts from 1 and steps by two. Five entries give the rows 5 and 4, 3 and 2, and then 1
    // alone on the left, where the check below leaves out the right button.
    for (int i = static_cast<int>(history.size()); i >= 1; i -= 2) {
        auto row = engine::Layout::create();
        row->setName("historyRow");
        row->setContentSize({rowWidth, 40.0f});
        auto left = entryButton(history[static_cast<std::size_t>(i - 1)]);
        left->setAnchorPoint({0.0f, 0.0f});
        left->setPosition({20.0f, 5.0f});
        row->addChild(left);
        if (i - 1 >= 1) {
            auto right = entryButton(history[static_cast<std::size_t>(i - 2)]);
            right->setAnchorPoint({1.0f, 0.0f});
            right->setPosition({rowWidth - 20.0f, 5.0f});
            row->addChild(right);
        }
        list_->pushBackCustomItem(row);
    }
}

void ChatAddPanel::openItems() {
    const auto& items = ItemModel::instance().getAllBagItem();
    const float W = list_->getContentSize().width;
    // The list takes only each slot's view, so the slot objects are kept here until the page is
    // next built.
    itemSlots_.clear();
    std::shared_ptr<engine::Layout> row;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item) continue;
        if (i % 4 == 0) {
            row = engine::Layout::create();
            row->setContentSize({W, 80.0f});
            list_->pushBackCustomItem(row);
        }
        auto slot = BagSlot::create();
        slot->setIconByItemId(item->itemId);
        slot->view->setScale(0.85f);
        const float d = slot->view->getContentSize().width;
        const int column = static_cast<int>(i % 4);
        slot->view->setAnchorPoint({0.0f, 0.0f});
        // With a slot width of 80, column 2 starts at 10 + 2 * 90 = 190.
        slot->view->setPosition({10.0f + static_cast<float>(column) * (d + 10.0f), 10.0f});
        // The shared pointer keeps the item usable by the handler even if the bag drops it while
        // the page is open.
        const std::shared_ptr<UserItem> picked = item;
        slot->setClickEvent([this, picked] {
            // The full item data goes to the input row as markup, while the field shows only the
            // name in brackets, or the id when the item has no config row.
            win_.inputRow().setItemText("</i" + std::to_string(picked->itemId) + ChatMarkup::encodeItemData(*picked) +
                                        ">");
            const ItemRow* config = ItemConfig::getItemById(picked->itemId);
            win_.appendInputText("[" + (config ? config->name : std::to_string(picked->itemId)) + "]", 1);
        });
        row->addChild(slot->view);
        itemSlots_.push_back(slot);
    }
}

// Sends a position link straight to the current channel, without passing through the input field.
// Without a hero nothing is sent. An unknown position counts as 0, 0, and fractions of the
// coordinates are cut off.
void ChatAddPanel::sendPosition() {
    auto h = win_.hero();
    if (!h) return;
    const auto pos = h->getPos().value_or(engine::Vec2{});
    auto& scenes = SceneManager::instance();
    const int scene = scenes.get_cur_scene();
    const std::string name = SceneConfig::getSceneName(scene).value_or("");
    const std::string markup = ChatMarkup::formatPos("/p" + name, scene, static_cast<int>(pos.x),
                                                     static_cast<int>(pos.y), scenes.get_cur_fuben());
    ChatModel::instance().sendChatMsg(win_.getChannelIndex(), markup, 0);
}
