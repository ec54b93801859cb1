/*
 * Lists the boss gifts of one of three categories, one list entry per floor with up to three gifts
 * on it. Each update() throws the list away and rebuilds it from the config rows and the gift
 * model, so no widget state carries over from one refresh to the next. updateView walks the floors
 * in ascending order and createItem builds each one, both sharing the running number sequence_.
 * Choosing another category stores it and goes through the same rebuild.
 */
#include <array>
#include <string>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"

namespace {

// Indexed by category - 1, in the order of categories 1 to 3.
constexpr std::array<const char*, 3> kCategoryButtons{"Button_zhenyao", "Button_fengmo", "Button_shouling"};
constexpr float kSlotY = 120.0f;
// The state label lies on a cream plate across the slot's middle, so that
// its green and its black read over any item's icon.
const engine::Color3B kGreen{16, 110, 36};
const engine::Color3B kBlack{20, 20, 20};
const engine::Color3B kPlate{244, 234, 212};
constexpr float kPlateHeight = 22.0f;
// Above the slot's icon and marks.
constexpr int kStateZ = 20;
// The captions of the category tabs: dark on the chosen tab's gold, pale on
// the others' brown.
const engine::Color3B kChosenCaption{58, 42, 20};
const engine::Color3B kOtherCaption{240, 224, 176};
// The boss level under each gift; the gifts stand 70 apart.
constexpr float kLevelFont = 13.0f;

// The places are spread evenly around x = 110, 70 apart: one gift at 110, two at 80 and 150, three
// at 45, 115 and 185. The number of places returned also limits how many gifts createItem draws.
std::vector<float> slotXs(std::size_t count) {
    if (count <= 1) return {110};
    if (count == 2) return {80, 150};
    return {45, 115, 185};
}

// Keeps the config order, which decides both the place and the sequence number of a gift. The
// result holds pointers and not copies, so the config table must outlive its use in createItem.
std::vector<const FuLiConfig::BossGiftRow*> rowsOfFloor(int category, int floor) {
    std::vector<const FuLiConfig::BossGiftRow*> out;
    for (const auto& row : FuLiConfig::getBossGiftConf(category)) {
        if (row.ceng == floor) out.push_back(&row);
    }
    return out;
}

}  // namespace

std::string ShouLingLayer::floorCaption(int floor) {
    // Floor 3 reads 第三层.
    return "第" + Num2Cn(floor) + "层";
}

std::string ShouLingLayer::description(int category) {
    return category == 2 ? "击败每层首领时获得首领归属，可获得礼包" : "击败每层首领时获得输出排名第一，可获得礼包";
}

ShouLingLayer::ShouLingLayer() : FuliPage(kLayout) {
    desc_ = widget<engine::Text>("Text_des");
    list_ = widget<engine::ListView>("ListView_item");
    list_->setItemsMargin(10);
    GUIWindow::setUITextureAsync(widget("Image_1"), "async_ui/fuli/bg.png");
    GUIWindow::setUITextureAsync(widget("Image_guanggao"), "async_ui/fuli/adw.png");
    // c is captured by value, so each button keeps its own category after the loop ends.
    for (int c = 1; c <= 3; ++c) {
        widget<engine::Button>(kCategoryButtons[static_cast<std::size_t>(c - 1)])
            ->addClickEventListenerEx([this, c](engine::Widget*) { onCategory(c); });
    }
    // Only asks for the data; the list stays empty until update() runs.
    shouLingLiBaoModel::instance().requestShoulingLiBaoData();
}

ShouLingLayer::~ShouLingLayer() = default;

void ShouLingLayer::onCategory(int category) {
    if (category == category_) {
        // A tap on the category already shown sets its highlight again and skips the rebuild.
        widget<engine::Button>(kCategoryButtons[static_cast<std::size_t>(category - 1)])->setHighlighted(true);
        return;
    }
    // Stored before update(), which reads category_ for the buttons, the list and the description.
    category_ = category;
    update(false);
}

void ShouLingLayer::update(bool isFirst) {
    (void)isFirst;
    updateView();
    desc_->setString(description(category_));
}

void ShouLingLayer::updateView() {
    const auto& model = shouLingLiBaoModel::instance();
    list_->removeAllItems();
    floors_.clear();
    gifts_.clear();
    // Has to restart with every rebuild: the gift states are looked up by a number that runs
    // through the whole category. If floor 1 has two gifts they get 1 and 2, and the first gift of
    // floor 2 gets 3.
    sequence_ = 0;
    for (int c = 1; c <= 3; ++c) {
        auto button = widget<engine::Button>(kCategoryButtons[static_cast<std::size_t>(c - 1)]);
        button->setHighlighted(c == category_);
        button->loadTextureNormal(c == category_ ? "ui/fuli/tab_on.png" : "ui/fuli/tab.png");
        button->setTitleColor(c == category_ ? kChosenCaption : kOtherCaption);
        widget("Image_notice_" + std::to_string(c))->setVisible(model.categoryRed(c));
    }
    const auto& rows = FuLiConfig::getBossGiftConf(category_);
    // back() below needs at least one row.
    if (rows.empty()) return;
    // Takes the highest floor from the last row, so the config rows must end with it. Floor
    // numbers in between that have no row are passed over by createItem.
    for (int floor = 1; floor <= rows.back().ceng; ++floor) createItem(floor);
}

void ShouLingLayer::createItem(int floor) {
    const auto& model = shouLingLiBaoModel::instance();
    const auto rows = rowsOfFloor(category_, floor);
    if (rows.empty()) {
        Log::logInfo("ShouLingLayer: a floor without a boss-gift row is left out", category_, floor);
        return;
    }
    Floor f;
    f.floor = floor;
    f.view = takePanel(kItemLayout, "Panel_1");
    // Boss icon, name and scene of the entry come from the floor's first row; the other rows add
    // only their gift and level.
    const auto& first = *rows.front();
    child<engine::ImageView>(f.view.get(), "Image_boss")
        ->loadTexture("ui/yaomo/" + std::to_string(first.bossIcon) + ".png");
    child<engine::Text>(f.view.get(), "Text_boss_name")->setString(first.bossName);
    f.caption = child<engine::Text>(f.view.get(), "Text_ceng");
    f.caption->setString(category_ == 3 ? first.sceneName : floorCaption(floor));
    auto bg = child(f.view.get(), "Image_bg");
    GUIWindow::setUITextureAsync(bg, "async_ui/fuli/slot.png");
    f.button = child<engine::Button>(f.view.get(), "Button_get");
    f.dot = child(f.view.get(), "Image_notice");
    // One flag drives both the floor's dot and its button, so the two agree.
    const bool red = model.getLiBaoRedByCeng(category_, floor);
    f.dot->setVisible(red);
    FuliModel::setButtonState(*f.button, red);
    // Copied into a local because the listener captures by value: it must claim for the category
    // this entry was built for, and it needs no pointer to the page.
    const int category = category_;
    const int claimFloor = category == 3 ? floor : first.ceng;
    f.button->addClickEventListenerEx([category, claimFloor](engine::Widget*) {
        shouLingLiBaoModel::instance().requestGetShoulingLiBaoByIndex(category, claimFloor);
    });
    const auto xs = slotXs(rows.size());
    for (std::size_t i = 0; i < rows.size() && i < xs.size(); ++i) {
        Gift g;
        g.floor = floor;
        // Counts on across floors and is raised before use, so numbering starts at 1.
        g.sequence = ++sequence_;
        g.slot = BagSlot::create();
        // A row without awards still gets its slot, state and level, just no icon data.
        if (!rows[i]->awards.empty()) g.slot->setAwardData(rows[i]->awards.front());
        // Centred on its place at 0.85 of its size.
        constexpr float kScale = 0.85f;
        const float half = BagSlot::kSlotSize * kScale / 2;
        g.slot->view->setScale(kScale);
        // The slot is placed by its corner, so half of the scaled size is taken off to bring its
        // middle to xs[i] and kSlotY.
        g.slot->view->setPosition({xs[i] - half, kSlotY - half});
        bg->addChild(g.slot->view);
        auto plate = engine::Layout::create();
        plate->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        plate->setBackGroundColor(kPlate);
        plate->setBackGroundColorOpacity(255);
        plate->setContentSize({BagSlot::kSlotSize - 8, kPlateHeight});
        plate->setAnchorPoint({0.5f, 0.5f});
        // Children of the slot are placed in its unscaled units, since the scale of 0.85 applies
        // to them along with the slot.
        plate->setPosition({BagSlot::kSlotSize / 2, BagSlot::kSlotSize / 2});
        g.slot->view->addChild(plate, kStateZ);
        g.state = engine::Text::create("", "font0.ttf", 16);
        g.state->setAnchorPoint({0.5f, 0.5f});
        g.state->setPosition({BagSlot::kSlotSize / 2, BagSlot::kSlotSize / 2});
        // Shares kStateZ with the plate and is added after it, so that the text lies on top.
        g.slot->view->addChild(g.state, kStateZ);
        g.dot = engine::ImageView::create(engine::Widget::getNoticeImage());
        // Inside the slot's corner: the next gift's slot touches this one.
        g.dot->setAnchorPoint({0.5f, 0.5f});
        g.dot->setPosition({BagSlot::kSlotSize - 12, BagSlot::kSlotSize - 12});
        g.slot->view->addChild(g.dot, kStateZ + 1);
        // State 1 is claimable and gets the dot with green text, 2 is claimed and gets black text
        // without a dot. For other states the label is filled but hidden.
        const int state = model.getLiBaoState(category_, floor, g.sequence);
        g.dot->setVisible(state == 1);
        if (state == 1) {
            g.state->setString("可领取");
            g.state->setTextColor({kGreen.r, kGreen.g, kGreen.b, 255});
            g.state->setVisible(true);
        } else if (state == 2) {
            g.state->setString("已领取");
            g.state->setTextColor({kBlack.r, kBlack.g, kBlack.b, 255});
            g.state->setVisible(true);
        } else {
            g.state->setString("不可领取");
            g.state->setVisible(false);
        }
        // Must follow the branches above: the plate copies the label's visibility, so that no
        // empty plate covers the icon of a gift that cannot be claimed.
        plate->setVisible(g.state->isVisible());
        auto level = engine::Text::create(std::to_string(rows[i]->level) + "级首领", "font0.ttf", kLevelFont);
        level->setAnchorPoint({0.5f, 0.5f});
        // Stands 60 below the gift's middle at the same x, and hangs on the background, so the
        // slot's scale does not shrink it.
        level->setPosition({xs[i], kSlotY - 60});
        bg->addChild(level);
        gifts_.push_back(std::move(g));
    }
    // The view goes into the list before f is moved from, as f.view would be empty afterwards.
    list_->pushBackCustomItem(f.view);
    floors_.push_back(std::move(f));
}
