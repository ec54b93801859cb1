/*
 * Shows one soul stone and lets the player tick bag stones for it to swallow. The constructor
 * takes the stone from the window parameter, builds the controls and fills the grid; update()
 * later reads both again from AncientModel. offered_, ticks_, cells_ and marks_ are parallel lists
 * addressed by a cell number n counted from 1, and sum_ holds the experience of the ticked stones.
 * Taps and the quick-select go through setTick, then updatePreview turns sum_ into a level and a
 * bar. swallow() sends the ticked series and leaves the window's own state as it is.
 */
#include "gamecore/systems/ancient/view/AncientLvWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LongClick.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/SlotArtifact.h"

namespace {

// Light enough to read on the window's dark body.
constexpr engine::Color4B kLvGreen{0x5a, 0xe3, 0x5a, 255};
constexpr float kLvCell = 82.0f;
constexpr float kLvColumnStep = 89.0f;
constexpr float kLvInset = 5.0f;
constexpr float kLvRowWidth = 527.0f;
constexpr float kLvRowHeight = 90.0f;
// Marks the drop list's slide, so that toggleDrop can stop that action alone and leave others on
// the list running.
constexpr int kLvSlideTag = 7101;
constexpr const char* kLvTickImage = "ui/ronglian/check_box.png";
constexpr const char* kLvSheet = "ui/ronglian/0.plist";
constexpr const char* kLvSheetTexture = "ui/ronglian/0.png";

void setLvBarWidth(engine::Widget& bar, float width) {
    bar.setContentSize({width, bar.getContentSize().height});
}

}  // namespace

// The pointer form of any_cast gives null for a parameter of another type, so item_ then keeps its
// defaults instead of the cast throwing. The tick sheet must be loaded before resizeGrid, and
// item_ must be set before showStone and refreshGrid read it.
AncientLvWin::AncientLvWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // 1. the item.
    if (const auto* item = std::any_cast<AncientStoneRecord>(&this->param)) item_ = *item;
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // 2. labels and bars.
    requiredWidget<engine::Text>("curLv")->setTextColor(kLvGreen);
    requiredWidget<engine::Text>("nextLv")->setTextColor(kLvGreen);
    greenBar_ = requiredWidget<engine::Widget>("greenBar");
    yellowBar_ = requiredWidget<engine::Widget>("yellowBar");
    for (auto& bar : {greenBar_, yellowBar_}) {
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(bar)) img->setScale9Enabled(true);
        // Anchored at the left edge, so a change of width moves only the right end of the bar.
        bar->setAnchorPoint({0, 0.5f});
    }
    // 3. the stone.
    showStone();
    // 4. its tip.
    auto icon = requiredWidget<engine::ImageView>("equipIcon");
    icon->setTouchEnabled(true);
    // Reads item_ at the time of the click, so the tip shows the state last fetched by showStone.
    icon->addClickEventListener([this](engine::Widget*) {
        TipsModel::instance().showArtifactTips(item_, item_.pos ? TipsStatus::EquipWin : TipsStatus::NoButton);
    });
    // 5. the quick-select.
    auto header = requiredWidget<engine::Widget>("dropPanel");
    engine::seekWidgetByName<engine::Text>(header.get(), "curDropName")->setString(kDropTitle);
    dropImage_ = requiredWidget<engine::ImageView>("dropImage");
    dropImage_->setFlippedY(true);
    dropList_ = requiredWidget<engine::Widget>("listView");
    auto list = std::dynamic_pointer_cast<engine::ListView>(dropList_);
    auto model = requiredWidget<engine::Widget>("dropModel");
    model->setVisible(false);
    // The template is no entry: it leaves the list and only gives its copies.
    if (list) {
        // The local pointer keeps the template alive after its removal, for the clones made below.
        if (const int at = list->getIndex(model); at >= 0) list->removeItem(at);
    }
    for (int entry = 1; entry <= 5; ++entry) {
        auto row = model->clone();
        row->setVisible(true);
        row->setTouchEnabled(true);
        const auto text = AncientModel::getColorNameByIndex(entry);
        if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "curDropName")) t->setString(text);
        row->addClickEventListener([this, entry, header, text](engine::Widget*) {
            if (auto t = engine::seekWidgetByName<engine::Text>(header.get(), "curDropName")) t->setString(text);
            toggleDrop();
            quickSelect(entry);
        });
        if (list) list->pushBackCustomItem(row);
    }
    header->setTouchEnabled(true);
    header->addClickEventListener([this](engine::Widget*) { toggleDrop(); });
    dropImage_->setTouchEnabled(true);
    dropImage_->addClickEventListener([this](engine::Widget*) { toggleDrop(); });
    requiredWidget<engine::Widget>("swallowBtn")->addClickEventListener([this](engine::Widget*) { swallow(); });
    // The sheet of the tick marks, before the grid's cells take them.
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kLvSheet)) frames.addSpriteFramesWithFile(kLvSheet, kLvSheetTexture);
    // 6. the grid.
    grid_ = requiredWidget<engine::ListView>("equipList");
    resizeGrid(kMinRows);
    refreshGrid();
}

// Gives the needExp of the next level's row, which is the right-hand number of the experience
// label. At the top level the index is held at the last row: with 10 rows, level 3 reads row 4 and
// level 10 reads row 10 again. A missing row gives 0, which the callers show as full bars.
int AncientLvWin::threshold() const {
    const auto& levels = AncientConfig::getStoneInfo(item_.id);
    const int m = static_cast<int>(levels.size());
    const auto* row = AncientConfig::getStoneLevelInfo(item_.id, std::min(item_.data.level + 1, m));
    return row ? row->needExp : 0;
}

// Fetches the stone's state again, from its artifact's hole when pos is set and otherwise from the
// bag by series. If no match is found, the last known state stays. It also hides the preview and
// sets both bars to the stone's own experience.
void AncientLvWin::showStone() {
    auto& model = AncientModel::instance();
    if (item_.pos) {
        if (const auto* record = model.artifact(item_.artifactsId)) {
            for (const auto& h : record->list) {
                if (h.pos == *item_.pos) item_.data = h.stoneData;
            }
        }
    } else {
        for (const auto& s : model.getBagListInfo()) {
            if (s.series == item_.series) item_.data = s;
        }
    }
    requiredWidget<engine::ImageView>("equipIcon")->loadTexture(AncientConfig::getIconById(item_.id));
    const auto colour = AncientModel::getColorValueByIndex(AncientConfig::getStoneQuality(item_.id));
    auto name = requiredWidget<engine::Text>("text_name");
    name->setString(AncientConfig::getStoneName(item_.id));
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    const int t = threshold();
    requiredWidget<engine::Text>("curLv")->setString("Lv" + std::to_string(item_.data.level));
    requiredWidget<engine::Text>("expValue")->setString(fmt::format("{}/{}", item_.data.exp, t));
    // A stone whose next threshold is 0 (one level only) is complete: full bars.
    const float ratio = t > 0 ? std::min(static_cast<float>(item_.data.exp) / static_cast<float>(t), 1.0f) : 1.0f;
    setLvBarWidth(*greenBar_, kBarWidth * ratio);
    setLvBarWidth(*yellowBar_, kBarWidth * ratio);
    requiredWidget<engine::Widget>("jiantou")->setVisible(false);
    requiredWidget<engine::Widget>("nextLv")->setVisible(false);
    preview_ = item_.data.level;
}

// Adds or removes whole rows at the end, so the cells that stay keep their number and listeners.
// ticks_ is not resized here; refreshGrid does that straight afterwards.
void AncientLvWin::resizeGrid(std::size_t rows) {
    while (cells_.size() < rows * kColumns) {
        auto row = engine::Layout::create();
        row->setContentSize({kLvRowWidth, kLvRowHeight});
        for (int c = 0; c < kColumns; ++c) {
            auto cell = SlotArtifact::create(kLvCell, kLvCell);
            cell->setPosition(kLvInset + kLvColumnStep * static_cast<float>(c), (kLvRowHeight - kLvCell) / 2);
            cell->set_icon_bg("ui/ancient/icon_bg.png", 1, 0.75f);
            cell->setIconTag();
            auto mark = engine::ImageView::create(kLvTickImage, engine::TextureResType::Frame);
            mark->setAnchorPoint({0.5f, 0.5f});
            const auto size = mark->getContentSize();
            // Centres the mark half its size in from the top right corner, so its edges meet those
            // of the cell.
            mark->setPosition({kLvCell - size.width / 2, kLvCell - size.height / 2});
            mark->setVisible(false);
            cell->view()->addChild(mark, 5);
            // Taken before the push, so it is the new cell's own number: with 8 cells present, the
            // next one is 9. The listeners hold it by value.
            const std::size_t n = cells_.size() + 1;
            engine::setLongClickEvent(*cell->view(), [this, n] { pressCell(n); }, [this, n] { tapCell(n); });
            row->addChild(cell->view());
            cells_.push_back(cell);
            marks_.push_back(mark);
        }
        grid_->pushBackCustomItem(row);
    }
    while (cells_.size() > rows * kColumns) {
        grid_->removeLastItem();
        cells_.resize(cells_.size() - kColumns);
        marks_.resize(marks_.size() - kColumns);
    }
}

void AncientLvWin::refreshGrid() {
    // Must run while offered_ still holds the old stones, since setTick reads their experience.
    for (std::size_t n = 1; n <= ticks_.size(); ++n) setTick(n, false);
    sum_ = 0;
    for (auto& c : cells_) c->setEmpty();
    offered_.clear();
    const auto stones = AncientConfig::getArtifactsStoneConf();
    for (const auto& s : AncientModel::instance().getBagListInfo()) {
        const auto it = stones.find(s.id);
        if (it == stones.end()) continue;
        // An artifactId of 0 in the stone table fits every artifact; any other must equal the
        // item's.
        if (it->second.artifactId != 0 && it->second.artifactId != item_.artifactsId) continue;
        // A stone raised from the bag is itself in the bag list and must not be offered to itself.
        if (!item_.pos && s.series == item_.series) continue;
        offered_.push_back(s);
    }
    const std::size_t count = offered_.size();
    // Up to 30 stones keep the 5 minimum rows; beyond that the division rounds up, so 31 to 36
    // stones give 6 rows and 37 give 7.
    resizeGrid(count <= kMinRows * kColumns ? kMinRows : (count + kColumns - 1) / kColumns);
    ticks_.assign(cells_.size(), false);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& s = offered_[i];
        cells_[i]->set_Icon(AncientConfig::getIconById(s.id), std::nullopt, 0.84f);
        cells_[i]->setNameInfo(AncientConfig::getStoneName(s.id) + " Lv." + std::to_string(s.level),
                               AncientModel::getColorValueByIndex(AncientConfig::getStoneQuality(s.id)));
        cells_[i]->setOpacity(255);
    }
    updatePreview();
}

// The stone comes first, because the grid's filter and the preview both work from item_.
void AncientLvWin::update() {
    showStone();
    refreshGrid();
}

// The early return on an unchanged tick keeps a stone from being counted twice in sum_. Ticking a
// stone with 120 exp adds 120, and unticking it takes the same 120 away.
void AncientLvWin::setTick(std::size_t n, bool on) {
    if (n < 1 || n > ticks_.size() || ticks_[n - 1] == on) return;
    ticks_[n - 1] = on;
    marks_[n - 1]->setVisible(on);
    cells_[n - 1]->setOpacity(on ? 100 : 255);
    if (n <= offered_.size()) sum_ += (on ? 1 : -1) * offered_[n - 1].exp;
}

void AncientLvWin::tapCell(std::size_t n) {
    // Filler cells beyond the offered stones do not react.
    if (n < 1 || n > offered_.size()) return;
    setTick(n, !ticks_[n - 1]);
    updatePreview();
}

void AncientLvWin::pressCell(std::size_t n) {
    if (n < 1 || n > offered_.size()) return;
    const auto& s = offered_[n - 1];
    // pos stays unset and artifactsId stays 0, as the pressed stone lies in the bag.
    AncientStoneRecord pressed;
    pressed.id = s.id;
    pressed.series = s.series;
    pressed.data = s;
    TipsModel::instance().showArtifactSwallowTips(item_, pressed, TipsStatus::NoButton);
}

// Replaces the current ticks instead of adding to them. The limit is an upper bound on quality:
// entry 2 ticks qualities up to 2, and entry 4, with limit 5, takes 4 and 5 together. Entry 5 has
// limit 0, so stones of quality 1 and above stay unticked.
void AncientLvWin::quickSelect(int entry) {
    if (entry < 1 || entry > 5) return;
    for (std::size_t n = 1; n <= ticks_.size(); ++n) setTick(n, false);
    sum_ = 0;
    const int limit = kQuickLimits[entry - 1];
    for (std::size_t n = 1; n <= offered_.size(); ++n) {
        if (AncientConfig::getStoneQuality(offered_[n - 1].id) <= limit) setTick(n, true);
    }
    updatePreview();
}

// The closed list sits one list height above its open place at y 0. Targets are absolute and the
// running slide is stopped first, so a tap in mid-slide turns the list round from where it is.
// dropOpen_ changes at once, not when the slide ends.
void AncientLvWin::toggleDrop() {
    dropList_->stopAllActionsByTag(kLvSlideTag);
    const engine::Vec2 target = dropOpen_ ? engine::Vec2{0, dropList_->getContentSize().height} : engine::Vec2{0, 0};
    auto slide = engine::EaseSineIn::create(engine::MoveTo::create(kSlide, target));
    slide->setTag(kLvSlideTag);
    dropList_->runAction(slide);
    dropOpen_ = !dropOpen_;
    dropImage_->setFlippedY(!dropOpen_);
}

// Needs sum_ to be current, so it runs after the ticks are set. With needExp 0, 100 and 300 for
// levels 1 to 3, a level 1 stone with 50 exp and 260 ticked reaches 310: the preview is level 3
// and the yellow bar is full, while the green one stays at 100 of 200.
void AncientLvWin::updatePreview() {
    const int t = threshold();
    const int x = item_.data.exp + sum_;
    const float ratio = t > 0 ? std::min(static_cast<float>(x) / static_cast<float>(t), 1.0f) : 1.0f;
    setLvBarWidth(*yellowBar_, kBarWidth * ratio);
    int p = 1;
    for (const auto& row : AncientConfig::getStoneInfo(item_.id)) {
        // The last row that is reached wins, so this relies on rows in ascending order of level.
        if (row.needExp <= x) p = row.level;
    }
    preview_ = p;
    const bool up = p > item_.data.level;
    requiredWidget<engine::Widget>("jiantou")->setVisible(up);
    auto next = requiredWidget<engine::Text>("nextLv");
    next->setVisible(up);
    next->setString("Lv" + std::to_string(p));
    if (up) setLvBarWidth(*yellowBar_, kBarWidth);
}

// Sends the series in grid order, by hole for an inlaid stone and by its own series for one in the
// bag. The ticks remain until update() rebuilds the grid.
void AncientLvWin::swallow() {
    std::vector<std::int64_t> list;
    for (std::size_t n = 1; n <= offered_.size(); ++n) {
        if (ticks_[n - 1]) list.push_back(offered_[n - 1].series);
    }
    const int num = static_cast<int>(list.size());
    auto& model = AncientModel::instance();
    if (item_.pos) {
        model.reqSwallowLayItem(item_.artifactsId, *item_.pos, num, list);
    } else {
        model.reqSwallow(item_.series, num, list);
    }
}

float AncientLvWin::greenWidth() const { return greenBar_->getContentSize().width; }
float AncientLvWin::yellowWidth() const { return yellowBar_->getContentSize().width; }
