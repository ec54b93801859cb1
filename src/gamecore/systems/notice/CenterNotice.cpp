/*
 * Keeps all notice state in one State and steps the small notices from a single frame timer.
 * addItem() restacks the notices already listed, appends the new one and starts the timer if it is
 * idle. Each frame then either moves the stack or advances the notices' clocks, and afterwards
 * drops the finished ones; the timer stops once the list is empty. The big notice stays outside
 * this loop, with its own list and countdown, and shares the text history.
 */
#include "gamecore/systems/notice/CenterNotice.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kBackground = "ui/common_/notice_bg.png";
constexpr const char* kFont = "font0.ttf";
constexpr float kFontSize = 20.0f;
constexpr float kPadding = 10.0f;
constexpr float kRichBottom = 10.0f;
constexpr float kExitRise = 2.0f;
constexpr std::size_t kKeptTexts = 100;

engine::Size visibleSize() {
    return engine::Director::instance().getVisibleSize();
}

// items runs from oldest to newest, and the restacking, the shift and the show times all rely on
// that order. offsetY is how far the running shift has come and maxOffsetY its goal; both are 0
// when no shift runs. call_back stays null until the first big notice.
struct State {
    std::shared_ptr<Timer> msgShowTimer = Timer::create();
    std::shared_ptr<Callback> call_back;
    std::vector<std::shared_ptr<CenterNoticeItem>> items;
    std::vector<std::shared_ptr<CenterNoticeItem>> bigNotices;
    float offsetY = 0.0f;
    float offsetTick = 0.0f;
    float maxOffsetY = 0.0f;
    std::optional<std::string> current;
    std::vector<std::string> shown;
};

State& state() {
    static State s;
    return s;
}

void remember(std::string_view text) {
    auto& s = state();
    s.current = std::string(text);
    if (s.shown.size() >= kKeptTexts) s.shown.erase(s.shown.begin());
    s.shown.emplace_back(text);
}

void raise(const std::shared_ptr<CenterNoticeItem>& item, float dy) {
    item->view()->setPositionY(item->view()->getPositionY() + dy);
}

// Re-stacks the notices on screen before a new one joins: the newest rises by
// the shift made so far plus 1 px, every older one sits on the next newer one,
// raised by its own exit rise.
void adjustItems() {
    auto& s = state();
    if (s.items.empty()) return;
    // The newest notice stood still during any shift under way, so it catches up here before it
    // joins the moving ones. With a 30 px shift at 12 px it jumps 13 px now and, no longer the
    // newest, gets the remaining 18 px from later frames, 31 px in all.
    raise(s.items.back(), s.offsetY + 1.0f);
    for (std::size_t i = s.items.size() - 1; i-- > 0;) {
        const auto& newer = s.items[i + 1]->view();
        s.items[i]->view()->setPositionY(newer->getPositionY() + newer->getContentSize().height +
                                         s.items[i]->getOffsetY());
    }
}

void insertItem(const std::shared_ptr<CenterNoticeItem>& item) {
    auto& s = state();
    item->setShowTime(s.items.empty() ? CenterNotice::ITEM_SHOW_TIME
                                      : s.items.back()->getShowTime() + CenterNotice::ITEM_SHOW_TIME);
    s.items.push_back(item);
}

// One frame of the shift; false when no shift was under way.
bool adjustItemsOffsetY(float dt) {
    auto& s = state();
    if (s.offsetY >= s.maxOffsetY) return false;
    // At 60 frames a second the steps are about 0.03, 0.13 and 0.3 px and so on, and a 30 px shift
    // ends in the 14th frame, after about 0.23 s.
    s.offsetTick += dt;
    float step = CenterNotice::kShiftAcceleration * s.offsetTick * s.offsetTick;
    if (s.offsetY + step >= s.maxOffsetY) {
        // Cuts the last step to the distance left, which must be worked out before the next line
        // zeroes both values. With them equal again, the following frame reports no shift and the
        // clocks resume.
        step = s.maxOffsetY - s.offsetY;
        s.offsetY = s.maxOffsetY = s.offsetTick = 0.0f;
    } else {
        s.offsetY += step;
    }
    for (std::size_t i = 0; i + 1 < s.items.size(); ++i) raise(s.items[i], step);
    return true;
}

void showItems(float dt) {
    for (const auto& item : state().items) item->run(dt);
}

void removeItem(std::size_t index) {
    auto& s = state();
    // Show time and tick drop together: 1.8 s with 0.9 s gone becomes 1.2 s with 0.3 s gone, still
    // 0.9 s to wait. A tick below 0.6 s stops at 0, and a notice already fading keeps its tick,
    // because setShowTick() ignores it.
    for (std::size_t j = index + 1; j < s.items.size(); ++j) {
        auto& later = *s.items[j];
        later.setShowTime(later.getShowTime() - CenterNotice::ITEM_SHOW_TIME);
        later.setShowTick(later.getTick() - CenterNotice::ITEM_SHOW_TIME);
    }
    s.items[index]->view()->removeFromParent();
    s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(index));
}

void removeItems() {
    auto& s = state();
    const float top = visibleSize().height;
    for (const auto& item : s.items) {
        if (item->view()->getPositionY() >= top) item->setState(2);
    }
    for (std::size_t i = 0; i < s.items.size();) {
        if (s.items[i]->needRemove()) {
            removeItem(i);
        } else {
            ++i;
        }
    }
}

void frameStep(float dt) {
    // While the stack moves no tick advances, so no notice expires or fades in the middle of a
    // shift. Removal still runs on such frames, because the shift can carry a notice past the top
    // edge.
    if (!adjustItemsOffsetY(dt)) showItems(dt);
    removeItems();
    if (state().items.empty()) state().msgShowTimer->stop();
}

void addToRoot(const std::shared_ptr<CenterNoticeItem>& item) {
    if (engine::Node* root = UIManager::instance().get_ui_root()) root->addChild(item->view(), CenterNoticeItem::kZOrder);
}

}  // namespace

// ---- one notice -------------------------------------------------------------------------------

CenterNoticeItem::CenterNoticeItem(std::string_view msg) : view_(engine::Layout::create()), text_(msg) {
    const engine::Size visible = visibleSize();
    view_->setBackGroundImage(kBackground, engine::TextureResType::Frame);
    view_->setBackGroundImageScale9Enabled(true);
    view_->setBackGroundImageCapInsets({4.0f, 4.0f, 8.0f, 8.0f});
    view_->setContentSize(visible);
    view_->setAnchorPoint({0.5f, 0.5f});
    view_->setPosition(visible.width * 0.5f, visible.height * 0.7f);
    view_->setLocalZOrder(kZOrder);
    view_->setCascadeOpacityEnabled(false);

    rich_ = !msg.empty() && msg.front() == '{';
    if (rich_) {
        // Laid out unwrapped, so that its size is the text's own.
        auto rich = RichTextHelper::create(RichTextHelper::label(std::string(msg), static_cast<int>(kFontSize),
                                                                 0xffffff, 255));
        rich->formatText();
        const float width = rich->getVirtualRendererSize().width;
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, rich->getVirtualRendererSize().height});
        rich->setAnchorPoint({0.5f, 0.5f});
        view_->setContentSize({width + kPadding, kHeight});
        rich->setPosition((width + kPadding) * 0.5f, kRichBottom);
        label_ = rich;
    } else {
        auto text = engine::Text::create(std::string(msg), kFont, kFontSize);
        text->setTextColor(engine::Color4B(246, 244, 204, 255));
        text->setAnchorPoint({0.5f, 0.5f});
        const float width = text->getAutoRenderSize().width;
        view_->setContentSize({width + kPadding, kHeight});
        text->setPosition((width + kPadding) * 0.5f, kHeight * 0.5f);
        label_ = text;
    }
    view_->addChild(label_);
}

void CenterNoticeItem::setShowTime(float seconds) {
    time_ = std::max(0.0f, seconds);
}

void CenterNoticeItem::setShowTick(float seconds) {
    // Once the fade has begun, tick_ measures the fade, so setting it from outside is refused;
    // moving it back would make the fade longer.
    if (state_ == 0) tick_ = std::max(0.0f, seconds);
}

void CenterNoticeItem::setOpacity(float fraction) {
    // The panel does not cascade its opacity, so the label is given the same value separately.
    // Clamping first keeps the product within a byte; a fraction of 0.75 gives 191.
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
    label_->setOpacity(opacity);
    view_->setBackGroundColorOpacity(opacity);
    view_->setOpacity(opacity);
}

void CenterNoticeItem::run(float dt) {
    // One clock serves both phases: it counts the wait in state 0 and restarts at 0 for the fade
    // in state 1. State 2 is only a mark, on which removeItems() takes the notice off.
    tick_ += dt;
    if (state_ == 0) {
        if (expired()) {
            tick_ = 0.0f;
            state_ = 1;
        }
    } else if (state_ == 1) {
        if (tick_ >= CenterNotice::ITEM_EXIT_TIME) {
            state_ = 2;
        } else {
            setOpacity((CenterNotice::ITEM_EXIT_TIME - tick_) / CenterNotice::ITEM_EXIT_TIME);
            // Records the rise so that adjustItems() can add it again when it recomputes this
            // notice's position from the one below.
            offsetY_ += kExitRise;
            view_->setPositionY(view_->getPositionY() + kExitRise);
        }
    }
}

// ---- the stack --------------------------------------------------------------------------------

void CenterNotice::addItem(std::string_view msg) {
    remember(msg);
    auto& s = state();
    auto item = std::make_shared<CenterNoticeItem>(msg);
    addToRoot(item);
    s.maxOffsetY = item->view()->getContentSize().height;
    // Must run before insertItem(): it takes the last listed notice for the newest of the earlier
    // ones, and would otherwise lift the newcomer off its starting place.
    adjustItems();
    insertItem(item);
    if (s.msgShowTimer->isIdle()) s.msgShowTimer->start_global(0.0f, frameStep);
}

void CenterNotice::addBigTextNotice(std::string_view msg, std::optional<float> x, std::optional<float> y) {
    remember(msg);
    auto& s = state();
    auto item = std::make_shared<CenterNoticeItem>(msg);
    if (!s.call_back) s.call_back = Callback::create();
    s.call_back->cancel();
    for (const auto& old : s.bigNotices) old->view()->removeFromParent();
    s.bigNotices.clear();

    addToRoot(item);
    s.bigNotices.push_back(item);
    const engine::Size visible = visibleSize();
    item->view()->setPosition(x.value_or(visible.width * 0.5f), y.value_or(visible.height * 0.2f));
    item->view()->removeBackGroundImage();
    // The constructor measured plain text at size 20, so the panel and the text position are
    // worked out again after the font grows to 30. A label that is not a Text keeps its own look
    // and size.
    if (auto text = std::dynamic_pointer_cast<engine::Text>(item->label())) {
        text->setFontSize(30.0f);
        text->setTextColor(engine::Color4B(187, 80, 218, 255));
        text->enableOutline(engine::Color4B(50, 55, 59, 255), 1);
        const float width = text->getAutoRenderSize().width;
        item->view()->setContentSize({width + kPadding, CenterNoticeItem::kHeight});
        text->setPosition((width + kPadding) * 0.5f, CenterNoticeItem::kHeight * 0.5f);
    }
    // The panel's background stays transparent; only the text fades in.
    item->label()->setOpacity(0);
    item->label()->runAction(engine::FadeIn::create(1.0f));
    // The lambda holds its own reference, which keeps the item alive until the countdown ends, and
    // it erases just that item from the list.
    s.call_back->start_global(kBigNoticeSeconds, [item](float) {
        auto& st = state();
        item->view()->removeFromParent();
        std::erase(st.bigNotices, item);
    });
}

// The big notice, its countdown and the remembered texts are left as they are.
void CenterNotice::destory() {
    auto& s = state();
    s.msgShowTimer->stop();
    s.items.clear();
    s.offsetY = s.offsetTick = s.maxOffsetY = 0.0f;
}

const std::vector<std::shared_ptr<CenterNoticeItem>>& CenterNotice::items() {
    return state().items;
}

float CenterNotice::offsetY() {
    return state().offsetY;
}

float CenterNotice::maxOffsetY() {
    return state().maxOffsetY;
}

bool CenterNotice::timerRunning() {
    return !state().msgShowTimer->isIdle();
}

std::shared_ptr<CenterNoticeItem> CenterNotice::bigNotice() {
    const auto& list = state().bigNotices;
    return list.empty() ? nullptr : list.back();
}

const std::optional<std::string>& CenterNotice::current() {
    return state().current;
}

const std::vector<std::string>& CenterNotice::shown() {
    return state().shown;
}

void CenterNotice::clearAll() {
    auto& s = state();
    for (const auto& item : s.items) item->view()->removeFromParent();
    for (const auto& item : s.bigNotices) item->view()->removeFromParent();
    // Both timers are halted before State{} replaces their handles; afterwards call_back is null
    // again and the small notices have a new timer.
    if (s.call_back) s.call_back->cancel();
    s.msgShowTimer->stop();
    s = State{};
}
