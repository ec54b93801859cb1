/*
 * Draws the divination grade of one position and sends tries to the model, by hand or on a timer.
 * The shared state is the pair deck_ and pos_: deck buttons and sector clicks change it through
 * flushTrainPanelBySelectIndex, while drawing, tries and the resolve window read it. The
 * constructor binds the widgets and requests the data but chooses no deck; the first update() does
 * that. The pair is stored even when the model has no record for it, so a later flushTrainPanel
 * can fill the panel. A try changes nothing on the page itself; the flush methods redraw from the
 * model.
 */
#include "gamecore/systems/gossipcard/view/DivinationLayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"
#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

constexpr const char* kDlStarLit = "ui/up_step/stars.png";
constexpr const char* kDlStarGrey = "ui/up_step/starsGrey.png";

// Null means the model holds no grade for the position, which callers take as nothing to draw or
// try. The result is fetched again in each method rather than kept.
const GossipDivinationRecord* dlRecord(int deck, int pos) {
    const auto& grades = GossipCardModel::instance().getDivinationData(deck);
    const auto it = grades.find(pos);
    return it == grades.end() ? nullptr : &it->second;
}

}  // namespace

DivinationLayer::DivinationLayer(std::string winName) : winName_(std::move(winName)), timer_(Timer::create()) {
    view = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout, false).getNode());
    if (!view) throw std::runtime_error(std::string("the divination page layout ") + kLayout + " cannot be loaded");
    // The results are dropped on purpose: w() throws on a missing name, so an incomplete layout
    // fails at construction instead of at a later redraw.
    for (const char* name : {"Image_jieshu_title", "criticalTxt", "criticalValue", "AtlasLabel_4", "upFlag",
                             "tempTotalAddValue", "text_success_rate", "text_gualing", "btn_bugua", "btn_jiegua"}) {
        w(name);
    }
    for (int i = 1; i <= ATTR_NUM; ++i) {
        for (const char* prefix : {"image_attr_", "text_attr_", "text_attr_value_", "upFlag_", "text_attr_temp_"}) {
            w(prefix + std::to_string(i));
        }
    }
    for (int i = 1; i <= SATR_NUM; ++i) w("Image_stars" + std::to_string(i));
    mainBtn_ = std::dynamic_pointer_cast<engine::Button>(w("btn_main_gua"));
    viceBtn_ = std::dynamic_pointer_cast<engine::Button>(w("btn_assistant_gua"));
    autoBtn_ = std::dynamic_pointer_cast<engine::Button>(w("btn_auto_bugua"));
    // w() has already thrown for a missing name, so a null here means a widget of another type.
    if (!mainBtn_ || !viceBtn_ || !autoBtn_) throw std::runtime_error("the divination page's buttons are no buttons");
    mainBtn_->addClickEventListener([this](engine::Widget*) { menuClick(GossipCardModel::kMainDeck); });
    viceBtn_->addClickEventListener([this](engine::Widget*) { menuClick(GossipCardModel::kViceDeck); });
    autoBtn_->setTitleText(kAutoOff);
    autoBtn_->addClickEventListener([this](engine::Widget*) { pressAuto(); });
    w("btn_bugua")->addClickEventListener([this](engine::Widget*) { pressBuGua(); });
    w("btn_jiegua")->addClickEventListener([this](engine::Widget*) { pressResolve(); });
    for (int i = 0; i < 3; ++i) {
        digits_[static_cast<std::size_t>(i)] =
            std::dynamic_pointer_cast<engine::ImageView>(w("Image_jiehsu_" + std::to_string(i + 1)));
        if (!digits_[static_cast<std::size_t>(i)]) throw std::runtime_error("the divination page's digits are no images");
        // The layout's x stays the fixed base for shifting. Working from the current x would move
        // the digits another 10 to the left on each redraw of a two-digit stage.
        digitX_[static_cast<std::size_t>(i)] = digits_[static_cast<std::size_t>(i)]->getPositionX();
    }
    diagram_ = w("image_bagua_bg");
    marker_ = w("image_select");
    // The sectors join the diagram further down; the high order keeps the marker drawn above them.
    marker_->setLocalZOrder(99);
    marker_->setVisible(true);
    const auto centre = marker_->getPosition();
    for (int p = 1; p <= GOSSIPCARD_POS_NUM; ++p) {
        auto sector = gossipdeck::addPosition(*diagram_, centre, p, gossipdeck::kBlank);
        sector->setTouchEnabled(true);
        // Images turned around one centre overlap and let touches through, so one touch can reach
        // several; the wedge test picks the one meant. It looks at where the touch began, not
        // where it ended.
        sector->addTouchEventListener([this, p](engine::Widget* sender, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Ended && gossipdeck::hits(*sender, sender->getTouchBeganPosition())) {
                clickSector(p);
            }
        });
        sectors_[static_cast<std::size_t>(p - 1)] = sector;
    }
    GossipCardModel::instance().requestDivinationWindata();
}

// The timer callback holds a bare pointer to this page, so it must not fire once the page is gone.
DivinationLayer::~DivinationLayer() {
    if (timer_) timer_->stop();
}

// Does not return null: a missing name throws. A caller's cast to a narrower type can still give
// null.
std::shared_ptr<engine::Widget> DivinationLayer::w(const std::string& name) const {
    auto found = engine::seekWidgetByName<engine::Widget>(view.get(), name);
    if (!found) throw std::runtime_error(fmt::format("the divination page lacks {}", name));
    return found;
}

// On the first call deck_ is 0, so the main deck counts as a change and its position 1 is drawn.
// Later calls do nothing while the main deck is shown, and lead back from the vice deck to
// position 1 of the main one.
void DivinationLayer::update() { menuClick(GossipCardModel::kMainDeck); }

// Goes through stopAutoBuGua so that the button caption is reset too; destroy() leaves the widgets
// alone.
void DivinationLayer::onHide() {
    if (auto_) stopAutoBuGua();
}

void DivinationLayer::destroy() {
    if (timer_) timer_->stop();
    auto_ = false;
}

// A refused switch (locked vice deck, or the deck already shown) leaves automatic mode running. An
// accepted one stops it first, because tryOnce reads deck_ and pos_ at each tick and would go on
// trying at the new position.
void DivinationLayer::menuClick(int deck) {
    if (!gossipdeck::switchDeck(deck, deck_, mainBtn_, viceBtn_)) return;
    if (auto_) stopAutoBuGua();
    flushTrainPanelBySelectIndex(deck, 1);
}

// An unchanged pair returns at once, so new data for the shown position needs flushTrainPanel
// itself. The pair must be stored before that call, which reads it.
void DivinationLayer::flushTrainPanelBySelectIndex(int deck, int pos) {
    if (deck == deck_ && pos == pos_) return;
    if (auto title = std::dynamic_pointer_cast<engine::ImageView>(w("Image_jieshu_title"))) {
        title->loadTexture(fmt::format("ui/gossipcard/divine_title_{}.png", pos));
    }
    marker_->setRotation(gossipdeck::rotationOf(pos));
    deck_ = deck;
    pos_ = pos;
    flushTrainPanel();
}

// Both early returns come before the first widget is touched, so the panel is not left half drawn.
void DivinationLayer::flushTrainPanel() {
    const auto* record = dlRecord(deck_, pos_);
    if (!record) return;
    const int g = record->grade;
    const int top = GossipCardConfig::getCardPosMaxGrade(deck_, pos_);
    // Clamped to the last grade: at 30 of 30 next is 30 again, the gains come out as 0, and atTop
    // hides them.
    const int next = std::min(g + 1, top);
    const auto* row = GossipCardConfig::getCardPosGradeConf(deck_, pos_, g);
    const auto* nextRow = GossipCardConfig::getCardPosGradeConf(deck_, pos_, next);
    if (!row) {
        Log::logWarn("DivinationLayer: grade", g, "of deck", deck_, "position", pos_, "has no row; the panel stays");
        return;
    }
    const bool atTop = g >= top;
    for (int i = 1; i <= ATTR_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A row with fewer than three attributes fills the remaining lines with a default
        // Attribute instead of reading past its end.
        const Attribute a = k < row->Attributes.size() ? row->Attributes[k] : Attribute{};
        const auto n = std::to_string(i);
        std::dynamic_pointer_cast<engine::Text>(w("text_attr_" + n))->setString(tipstext::attrName(a.type));
        std::dynamic_pointer_cast<engine::Text>(w("text_attr_value_" + n))->setString(stringEX::numberText(a.value));
        if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(w("image_attr_" + n))) {
            if (const auto path = SetAttributeTypeTexture(a.type)) icon->loadTexture(*path, engine::TextureResType::Frame);
        }
        w("upFlag_" + n)->setVisible(!atTop);
        auto gain = std::dynamic_pointer_cast<engine::Text>(w("text_attr_temp_" + n));
        gain->setVisible(!atTop);
        // The gain is a difference, not the next value: 100 now and 130 next shows 30. Without a
        // next row or attribute it is 0.
        const double nextValue = nextRow && k < nextRow->Attributes.size() ? nextRow->Attributes[k].value : a.value;
        gain->setString(stringEX::numberText(nextValue - a.value));
    }
    const bool fourth = row->Attributes.size() > 3;
    w("criticalTxt")->setVisible(fourth);
    w("criticalValue")->setVisible(fourth);
    if (fourth) {
        const auto& a = row->Attributes[3];
        std::dynamic_pointer_cast<engine::Text>(w("criticalTxt"))->setString(tipstext::attrName(a.type));
        std::dynamic_pointer_cast<engine::Text>(w("criticalValue"))->setString("+ " + gossipdeck::shown(a.type, a.value));
    }
    // Six grades make one stage. Grade 13 gives (13 + 5) / 6 = stage 3 with 13 % 6 - 1 = 0 stars,
    // grade 18 is still stage 3 with five stars, and grade 19 opens stage 4 with none.
    const int stars = starsOf(g);
    for (int i = 1; i <= SATR_NUM; ++i) {
        const std::string path = i <= stars ? kDlStarLit : kDlStarGrey;
        // The kept paths start empty, so the first draw loads all five stars and later ones just
        // those that changed. litStars counts from these paths, so they must follow the pictures.
        auto& kept = starPaths_[static_cast<std::size_t>(i - 1)];
        if (kept != path) std::dynamic_pointer_cast<engine::ImageView>(w("Image_stars" + std::to_string(i)))->loadTexture(path);
        kept = path;
    }
    const auto fight = ItemModel::countFightValue(row->Attributes);
    std::dynamic_pointer_cast<engine::Text>(w("AtlasLabel_4"))->setString(std::to_string(fight));
    w("upFlag")->setVisible(!atTop);
    auto totalGain = std::dynamic_pointer_cast<engine::Text>(w("tempTotalAddValue"));
    totalGain->setVisible(!atTop);
    // Compares the fight value of whole rows, so a fourth attribute counts here although its line
    // shows no gain of its own.
    totalGain->setString(std::to_string((nextRow ? ItemModel::countFightValue(nextRow->Attributes) : fight) - fight));
    // The stage: one centred digit, two shifted left, three in place.
    const int stage = stageOf(g);
    // An empty optional hides its slot, while a digit 0 must still be drawn. Stage 7 uses the
    // middle slot; stage 12 puts 1 in the middle and 2 on the right, both moved by 10; stage 105
    // fills the slots with 1, 0 and 5.
    std::array<std::optional<int>, 3> shownDigits{};
    float shift = 0;
    if (stage < 10) {
        shownDigits[1] = stage % 10;
    } else if (stage < 100) {
        shownDigits[1] = stage / 10;
        shownDigits[2] = stage % 10;
        shift = kDigitShift;
    } else {
        shownDigits[0] = stage / 100 % 10;
        shownDigits[1] = stage / 10 % 10;
        shownDigits[2] = stage % 10;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        auto& digit = digits_[i];
        digit->setVisible(shownDigits[i].has_value());
        digit->setPositionX(digitX_[i] - shift);
        // A hidden digit keeps both its old picture and its old path, so the two still agree when
        // it is shown again.
        if (!shownDigits[i]) continue;
        const auto path = fmt::format("ui/up_step/{}.png", *shownDigits[i]);
        if (digitPaths_[i] != path) digit->loadTexture(path);
        digitPaths_[i] = path;
    }
    // The table holds hundredths of a percent: 2500 reads as 25%.
    std::dynamic_pointer_cast<engine::Text>(w("text_success_rate"))
        ->setString(fmt::format("本次卜卦的成功率为{}%", row->successProbability / 100));
    flushGuaLingValue();
}

// Kept apart from the full redraw so that a change of the gualing alone can refresh this one text.
// The cost belongs to the current grade, hence the fresh row lookup.
void DivinationLayer::flushGuaLingValue() {
    const auto* record = dlRecord(deck_, pos_);
    if (!record) return;
    const auto* row = GossipCardConfig::getCardPosGradeConf(deck_, pos_, record->grade);
    if (!row) return;
    std::dynamic_pointer_cast<engine::Text>(w("text_gualing"))
        ->setString(fmt::format("{}/{}", GossipCardModel::instance().getCurGuaLing(), row->needGualingValue));
}

// Shared by the button and the timer. The three refusals also end automatic mode, since the next
// tick would otherwise repeat the same message. A missing record merely skips this try and leaves
// the timer running.
void DivinationLayer::tryOnce() {
    const auto* record = dlRecord(deck_, pos_);
    if (!record) return;
    const int top = GossipCardConfig::getCardPosMaxGrade(deck_, pos_);
    if (record->grade >= top) {
        ChatModel::instance().showText("已经满级");
        stopAutoBuGua();
        return;
    }
    const auto* row = GossipCardConfig::getCardPosGradeConf(deck_, pos_, record->grade);
    if (!row) {
        // A grade the table does not know cannot be tried.
        Log::logWarn("DivinationLayer: grade", record->grade, "of deck", deck_, "position", pos_, "has no row; no try");
        stopAutoBuGua();
        return;
    }
    auto& model = GossipCardModel::instance();
    if (model.getCurGuaLing() < row->needGualingValue) {
        ChatModel::instance().showText("卦灵不足");
        stopAutoBuGua();
        return;
    }
    model.requestDivination(deck_, pos_);
}

void DivinationLayer::pressBuGua() { tryOnce(); }

void DivinationLayer::pressAuto() {
    if (auto_) {
        stopAutoBuGua();
        return;
    }
    auto_ = true;
    autoBtn_->setTitleText(kAutoOn);
    // Ends an earlier run before starting, so that the page has one run of tries at a time.
    timer_->stop();
    timer_->start(kAutoInterval, [this](float) { tryOnce(); });
}

// May be called while automatic mode is off, as tryOnce does after a refused press by hand.
void DivinationLayer::stopAutoBuGua() {
    autoBtn_->setTitleText(kAutoOff);
    auto_ = false;
    if (timer_) timer_->stop();
}

void DivinationLayer::pressResolve() {
    auto win = UIManager::instance().showWindowAs<ResolveGossipWin>(ResolveGossipWin::kWindowName);
    if (win) win->setCurIndex(deck_);
}

// Applies the listeners' wedge test to a given point, with the image's hit test first.
void DivinationLayer::touchSectors(engine::Vec2 worldPoint) {
    for (int p = 1; p <= GOSSIPCARD_POS_NUM; ++p) {
        const auto& sector = sectors_[static_cast<std::size_t>(p - 1)];
        if (sector->hitTest(worldPoint) && gossipdeck::hits(*sector, worldPoint)) clickSector(p);
    }
}

// Stops automatic mode even for a click on the sector already shown, because the check for an
// unchanged pair comes later.
void DivinationLayer::clickSector(int pos) {
    if (auto_) stopAutoBuGua();
    flushTrainPanelBySelectIndex(deck_, pos);
}

// A widget that is not a text gives an empty string, but a missing one still throws in w().
std::string DivinationLayer::text(const std::string& name) const {
    auto t = std::dynamic_pointer_cast<engine::Text>(w(name));
    return t ? t->getString() : std::string();
}

bool DivinationLayer::shown(const std::string& name) const { return w(name)->isVisible(); }

int DivinationLayer::litStars() const {
    int n = 0;
    for (const auto& p : starPaths_) n += p == kDlStarLit;
    return n;
}

// Visibility decides which slots count, because digitPaths_ may still hold the path of a digit
// hidden since.
std::vector<std::pair<std::string, float>> DivinationLayer::stageDigits() const {
    std::vector<std::pair<std::string, float>> out;
    for (std::size_t i = 0; i < 3; ++i) {
        if (digits_[i]->isVisible()) out.emplace_back(digitPaths_[i], digits_[i]->getPositionX());
    }
    return out;
}
