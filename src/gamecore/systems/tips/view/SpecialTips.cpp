/*
 * Fills the tooltip of special items, which shows a preview beside the texts. setData looks the
 * item up in two tables: the special-tip row picks the preview's kind, place and background, and
 * the item template supplies name, attributes and texts. A record adds the expiry date and the
 * buttons, which createTipsBtn takes from the material tip's button table and hands to addBtn. The
 * texts go into one of two blocks, depending on whether the template has base attributes. Either
 * table may lack the item; the part that depends on it is then skipped or left empty.
 */
#include "gamecore/systems/tips/view/SpecialTips.h"

#include <map>
#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "config/AttributeType.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/systems/tips/config/SpecialTipConfig.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GUIRichText.h"

namespace {

// Ink: the tip's body is parchment.
constexpr engine::Color3B kCaptionColour{0x3a, 0x2a, 0x14};
constexpr engine::Color3B kValueColour{0xB9, 0x1D, 0x11};
constexpr int kFontSize = 20;
constexpr const char* kFont = "font0.ttf";
constexpr int kFashionWeapon = 1001;
constexpr int kFashionWing = 1000;
// Value widgets of rows 1 to 3. Row i shows the template's attribute i whatever its type, so the
// widget names do not tell which attribute stands there.
constexpr const char* kValueLabels[] = {"lifeAddNum", "attackAddNum", "defenceAddNum"};

// The preview's place as a fraction of the display area, and its background.
struct KindLook {
    float x = 0.5f;
    float y = 0.3f;
    const char* background = nullptr;
};

// Gives fractions, not pixels: on a display area of 400 by 300, a fabao at 0.55 and 0.5 lands at
// 220, 150. Kinds not listed get the defaults of KindLook, whose null background means that the
// layout's image stays.
KindLook lookOf(int kind) {
    switch (static_cast<SPECIAL_ITEM_TYPE>(kind)) {
        case SPECIAL_ITEM_TYPE::suit:
            return {0.55f, 0.2f, "ui/jpg/item/3.jpg"};
        case SPECIAL_ITEM_TYPE::zhishengdan:
            return {0.5f, 0.5f, "ui/jpg/item/4.jpg"};
        case SPECIAL_ITEM_TYPE::fabao:
            return {0.55f, 0.5f, "ui/jpg/item/1.jpg"};
        case SPECIAL_ITEM_TYPE::title:
            return {0.5f, 0.5f, "ui/jpg/item/4.jpg"};
        default:
            return {};
    }
}

}  // namespace

SpecialTips::SpecialTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      name_(requiredWidget<engine::Text>("itemName")),
      display_(requiredWidget<engine::Widget>("displayPanel")),
      btnPanel_(requiredWidget<engine::Widget>("btnPanel")) {
    name_->setFontSize(kFontSize);
    // The panel itself takes no touches; the buttons inside it handle their own.
    btnPanel_->setTouchEnabled(false);
    // Both expiry texts are placed from the middle of the display area: at a width of 400 the
    // caption starts at 70 and the value at 160. They are created once here, and setData changes
    // only their strings and height.
    const float half = display_->getContentSize().width / 2;
    expiryCaption_ = engine::Text::create("到期时间：", kFont, kFontSize);
    expiryCaption_->setTextColor(engine::Color4B(kCaptionColour));
    expiryCaption_->setAnchorPoint({0.0f, 0.0f});
    expiryCaption_->setPosition(half - 130, 10);
    display_->addChild(expiryCaption_);
    expiryValue_ = engine::Text::create("", kFont, kFontSize);
    expiryValue_->setTextColor(engine::Color4B(kValueColour));
    expiryValue_->setAnchorPoint({0.0f, 0.0f});
    expiryValue_->setPosition(half - 40, 9);
    display_->addChild(expiryValue_);
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

// Hangs the text from the part's top left corner and leaves the part's size as it is. A null part
// is accepted, so callers can pass on a failed lookup.
void SpecialTips::richInto(const std::shared_ptr<engine::Widget>& part, const std::string& markup) {
    if (!part) return;
    const auto size = part->getContentSize();
    // The tables write the marks for a dark box (cream, gold): shaded to
    // read on the parchment.
    auto text = GUIRichText::create(tipstext::readableMarks(markup, tipstext::kLightBody), size.width - 10, kFontSize,
                                    kCaptionColour);
    text->view()->setAnchorPoint({0.0f, 1.0f});
    text->view()->setPosition(0, size.height);
    part->addChild(text->view());
}

void SpecialTips::setData(int itemId, std::shared_ptr<UserItem> item) {
    itemId_ = itemId;
    const auto* row = SpecialTipConfig::getContentByItemId(itemId);
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a row or a model id there is no preview, but name, expiry and texts below are still
    // filled.
    if (row && !row->modelId.empty()) {
        const auto area = display_->getContentSize();
        const KindLook look = lookOf(row->itemType);
        const int model = row->modelId.front();
        auto& entities = EntityManager::instance();
        switch (static_cast<SPECIAL_ITEM_TYPE>(row->itemType)) {
            case SPECIAL_ITEM_TYPE::suit: {
                // The second model is used only for a hero of sex 1 and only if the row lists one:
                // ids {10, 11} give 11 for that hero, while {10} gives 10. With no hero the first
                // model is shown.
                const bool female = hero && hero->getSex() == 1 && row->modelId.size() > 1;
                preview_ = entities.displayModels().createFashionModel(display_.get(), female ? row->modelId[1] : model,
                                                                       kFashionWeapon, kFashionWing);
                break;
            }
            case SPECIAL_ITEM_TYPE::zhishengdan: {
                auto icon = engine::ImageView::create(ItemConfig::getItemIcon(itemId));
                icon->setScale(2.0f);
                // The icon is added here because it is created without a parent; the other
                // previews are given the display panel when they are made.
                display_->addChild(icon);
                preview_ = icon;
                break;
            }
            case SPECIAL_ITEM_TYPE::fabao:
                preview_ = Fabao::createShowModel(display_.get(), model);
                break;
            case SPECIAL_ITEM_TYPE::title:
                // The effect gets its position as arguments and is kept apart from preview_, so
                // the shared placement below does not touch it.
                titleEffect_ = EffectManage::playChenghaoEffectForEver(display_.get(), model, look.x * area.width,
                                                                       look.y * area.height);
                break;
            default:
                // The kinds from mount to yingji share one call, which numbers its model types 5
                // lower than the item types: item type 7 would be asked for as 2. A kind outside
                // that range gets no preview.
                if (row->itemType >= static_cast<int>(SPECIAL_ITEM_TYPE::mount) &&
                    row->itemType <= static_cast<int>(SPECIAL_ITEM_TYPE::yingji)) {
                    preview_ = entities.displayModels().createShowModel(display_.get(), row->itemType - 5, model);
                }
                break;
        }
        if (look.background) {
            if (auto bg = seekWidgetByName<engine::ImageView>("bg")) bg->loadTexture(look.background);
        }
        // One placement for every kind that set preview_, so the branches above need not repeat
        // it.
        if (preview_) preview_->setPosition(look.x * area.width, look.y * area.height);
    }

    // Buttons need a record. A record with series 0 asks for the NoButton set instead of the
    // bag's.
    if (item) {
        item_ = item;
        createTipsBtn(TipsModel::buttonSet(TipsModel::MaterialTipsBtns(),
                                           item->series != 0 ? TipsStatus::BagWin : TipsStatus::NoButton),
                      item.get());
    }

    const ItemRow* tpl = ItemConfig::getItemById(itemId);
    name_->setString(tpl ? tpl->name : std::string());
    name_->setTextColor(tipstext::qualityOn(tpl ? tpl->color : 0, tipstext::kLightBody, name_->getFontSize()));

    if (item && item->deadline > 0) {
        expiryCaption_->setString("到期时间：");
        expiryValue_->setString(ItemModel::isExpire(item.get())
                                    ? std::string("已过期")
                                    : Utils::format_time_to_date(static_cast<double>(item->deadline)));
    } else {
        // The texts are emptied and not hidden, so a later fill only has to set the strings.
        expiryCaption_->setString("");
        expiryValue_->setString("");
    }

    const std::string desc = tpl ? tpl->desc : std::string();
    const std::string path = tpl && tpl->getPath ? *tpl->getPath : std::string();
    auto main = seekWidgetByName<engine::Widget>("main");
    auto sub = seekWidgetByName<engine::Widget>("sub");
    auto fight = seekWidgetByName<engine::Widget>("fightBg");
    // Finds a named part among the block's children. A missing block, a missing child or a child
    // that is no widget all give null, which hideDesc and richInto accept.
    auto part = [](const std::shared_ptr<engine::Widget>& block, const char* name) {
        return block ? std::dynamic_pointer_cast<engine::Widget>(block->getChildByName(name)) : nullptr;
    };
    // Hides the layout's own label in the part that receives the get path, as the rich text is
    // drawn in the same place.
    auto hideDesc = [](const std::shared_ptr<engine::Widget>& layout) {
        if (!layout) return;
        if (auto label = layout->getChildByName("getDesc")) label->setVisible(false);
    };
    // Without base attributes the plain block is used and the method ends here. Note the part
    // numbers: here layout_1 takes the path and layout_2 the description, while the attribute
    // block uses layout_2 and layout_3.
    if (!tpl || tpl->staitcAttrs.empty()) {
        if (sub) sub->setVisible(true);
        if (main) main->setVisible(false);
        if (fight) fight->setVisible(false);
        hideDesc(part(sub, "layout_1"));
        richInto(part(sub, "layout_2"), desc);
        richInto(part(sub, "layout_1"), path);
        return;
    }
    // Both expiry texts move up by 35, from 10 and 9, which keeps the value one below its caption.
    expiryCaption_->setPositionY(45);
    expiryValue_->setPositionY(44);
    // The attributes for the fight value, keyed by type, with order keeping the sequence in which
    // types first appear. A repeated type counts once with its last value: rows (1, 10), (2, 5),
    // (1, 20) are all shown, but (1, 20), (2, 5) are rated.
    std::map<int, double> byType;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto nameLabel = seekWidgetByName<engine::Text>("txt_" + n);
        auto valueLabel = seekWidgetByName<engine::Text>(kValueLabels[i]);
        auto icon = seekWidgetByName<engine::Widget>("image_" + n);
        if (i < static_cast<int>(tpl->staitcAttrs.size())) {
            const auto& attr = tpl->staitcAttrs[static_cast<std::size_t>(i)];
            if (nameLabel) nameLabel->setString(std::string(getAttributeTypeText(attr.type).value_or("")));
            if (valueLabel) valueLabel->setString(stringEX::numberText(attr.value));
            if (!byType.count(attr.type)) order.push_back(attr.type);
            byType[attr.type] = attr.value;
        } else {
            // Rows without an attribute lose name, value and icon together. The casts give the
            // braced list a single element type, which the loop needs.
            for (const auto& widget : {std::static_pointer_cast<engine::Widget>(nameLabel),
                                       std::static_pointer_cast<engine::Widget>(valueLabel), icon}) {
                if (widget) widget->setVisible(false);
            }
        }
    }
    AttributeList counted;
    for (int type : order) counted.push_back({type, byType[type]});
    if (auto digits = seekWidgetByName<engine::TextAtlas>("AtlasLabel_4")) {
        digits->setString(std::to_string(ItemModel::countFightValue(counted)));
    }
    hideDesc(part(main, "layout_2"));
    richInto(part(main, "layout_2"), path);
    richInto(part(main, "layout_3"), desc);
}

// Turns table rows into buttons. A row without a condition always passes that test, and a row
// without a click action is left out. Conditions are tested once, here, so a later change of the
// item does not alter the buttons.
void SpecialTips::createTipsBtn(const TipsBtnSet* rows, const UserItem* item) {
    if (!rows) return;
    auto& model = TipsModel::instance();
    for (const auto& row : *rows) {
        if (row.condition && !row.condition(model, item)) continue;
        if (!row.click) continue;
        // The action is copied into the button, so the click does not depend on the table row. It
        // receives the item id and bind flag, with a null record.
        auto click = row.click;
        addBtn(row.text, [click](int itemId, int bindFlag) {
            click(TipsModel::instance(), TipsClickArgs{nullptr, itemId, bindFlag});
        });
    }
}

void SpecialTips::addBtn(const std::string& text, std::function<void(int itemId, int bindFlag)> action) {
    auto button = TipsButton::createBtn(
        text,
        [this, fn = std::move(action)] {
            // The flag is read from the record at the click and is 0 without one. The action runs
            // first, and the window closes afterwards even if the action is empty.
            const int bindFlag = item_ ? item_->flag.value_or(0) : 0;
            if (fn) fn(itemId_, bindFlag);
            closeWin();
        },
        false, "", false);
    if (!button) return;
    button->setAnchorPoint({0.0f, 0.0f});
    button->setPosition(0, nextButtonY_);
    nextButtonY_ += TipsButton::kStep;
    btnPanel_->addChild(button);
    buttons_.push_back(button);
}

// Shared exit of the buttons and of a touch beside the tip.
void SpecialTips::closeWin() {
    UIManager::instance().hide_window(kWindowName);
}
