/*
 * Draws and drives the offer window for one of two pages and turns its clicks into requests on the
 * matching `SoulOffer`. `setUpPage` stores the page and runs `initView`, which wires the buttons,
 * places the fixed gift slots, starts the countdown and ends in `updateReward`. `updateReward` can
 * then run again at any time: it reads the offer and rebuilds whatever depends on its state. The
 * claim listeners read `lastRewardState_` and the purchase listeners `config_`, both refreshed by
 * each redraw, so a click follows the last state drawn.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunrentehui/view/hunRenTeHui.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr int kWordColour = 0x384962;
constexpr int kNumberColour = 0x2669a8;
// Used as the distance between slot centres, both across and down.
constexpr float kSlotGap = 100.0f;
// The title's looping ring: under the plate, reaching this far past its ends
// and above and below it.
constexpr int kTitleEffectZ = -1;
constexpr float kTitleHaloX = 20.0f;
constexpr float kTitleHaloY = 6.0f;

// What the two pages differ in.
struct Page {
    const char* libao;
    const char* jinjie;
    const char* activityTitle;
    const char* title;
    const char* banner;
    int effect;
    const char* progressHead;
    int link;
};

// Page 1 is the soul blade and any other value, including the initial 0, the spirit shield.
// `huiRenTeHuiModel::byPage` splits the same way, so texts and offer data stay matched.
const Page& pageOf(int pageType) {
    static const Page kHunRen{"魂刃激活大礼包", "魂刃进阶大礼包", "async_ui/hunrentehui/hunren_title1.png",
                              "async_ui/hunrentehui/renhun_title.png", "async_ui/hunrentehui/guanggao1.png", 22,
                              "魂刃进阶至", HyperLinkIds::HunRen};
    static const Page kLingDun{"灵盾激活大礼包", "灵盾进阶大礼包", "async_ui/hunrentehui/lingdun_title1.png",
                               "async_ui/hunrentehui/lingdun_title.png", "async_ui/hunrentehui/guanggao2.png", 32,
                               "灵盾进阶至", HyperLinkIds::LingDun};
    return pageType == 1 ? kHunRen : kLingDun;
}

// Both flags move together so that a greyed button also ignores touches.
void setOn(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

// Gives the markup of one coloured piece. Results can be joined with `+` into a single line, which
// is how `updateReward` builds `progress_`.
std::string run(const std::string& text, int colour) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, colour, 255, "font0.ttf"));
}

// The confirm dialog of a purchase: "取消" closes it, "确定" sends and closes it.
void confirm(const std::string& text, std::function<void()> send) {
    const auto markup = RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, 0x32373b, 255, "font0.ttf"));
    SkillModel::showTipsWin(
        markup, std::string("提示"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [send = std::move(send)] {
            send();
            UIManager::instance().hide_window(winnames::skillResetTips);
        },
        std::string("取消"), std::string("确定"));
}

}  // namespace

hunRenTeHui::hunRenTeHui(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::hunRenTeHui); });
    page1_ = requiredWidget<engine::Widget>("Panel_page1");
    page2_ = requiredWidget<engine::Widget>("Panel_page2");
    time_ = requiredWidget<engine::Text>("Text_time");
    libaoText_ = requiredWidget<engine::Text>("Text_libaodes");
    shoujia_ = requiredWidget<engine::Text>("Text_shoujia");
    goumai_ = requiredWidget<engine::Button>("Button_goumai");
    jinjieText_ = requiredWidget<engine::Text>("Text_jinjie_des");
    libaoSplite_ = requiredWidget<engine::Widget>("Image_libao_splite");
    xianjia_ = requiredWidget<engine::Text>("Text_xianjia");
    shengyu_ = requiredWidget<engine::Text>("Text_shengyu");
    lijigoumai_ = requiredWidget<engine::Button>("Button_lijigoumai");
    splite1_ = requiredWidget<engine::Widget>("Image_splite1");
    lingqu1_ = requiredWidget<engine::Button>("Button_lingqu1");
    red1_ = requiredWidget<engine::Widget>("Image_red1");
    splite2_ = requiredWidget<engine::Widget>("Image_splite2");
    xiaohaoItem_ = requiredWidget<engine::Text>("Text_xiaohao_item");
    xiaohao_ = requiredWidget<engine::Text>("Text_xiaohao");
    lingqu2_ = requiredWidget<engine::Button>("Button_lingqu2");
    red2_ = requiredWidget<engine::Widget>("Image_red2");
    jinjie_ = requiredWidget<engine::Button>("Button_jinjie");
    // Both pages stay hidden until `updateReward` picks one, and the time label until the first
    // countdown tick.
    page1_->setVisible(false);
    page2_->setVisible(false);
    time_->setVisible(false);
}

// The timer callback captures `this`, so it has to be stopped before the window goes, whether
// through here or `destroy`. Stopping twice is harmless to the null check in `endTime`.
hunRenTeHui::~hunRenTeHui() { endTime(); }

void hunRenTeHui::destroy() {
    endTime();
    GUIWindow::destroy();
}

// Looks the offer up on each use through the stored page, so `isShowType_` must be set before
// anything here calls it.
SoulOffer& hunRenTeHui::offer() const { return huiRenTeHuiModel::instance().byPage(isShowType_); }

std::shared_ptr<BagSlot> hunRenTeHui::createAwardslot(const AwardRecord& award) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setAwardData(award);
    return slot;
}

void hunRenTeHui::setUpPage(int pageType) {
    isShowType_ = pageType;
    initView();
}

// Runs once per window: the gift slots are appended to their lists without clearing, so a second
// run would stack another set over the first.
void hunRenTeHui::initView() {
    const Page& page = pageOf(isShowType_);
    config_ = offer().conf();
    goumai_->addClickEventListenerEx([this](engine::Widget*) {
        // The price is read at click time, from the row of the last redraw, and is only quoted in
        // the dialog; the request itself carries no price.
        const int price = config_ ? config_->activeConsumeCount : 0;
        confirm(fmt::format("是否花费{}元宝激活？\n", price), [this] { offer().requestBuyJiHuo(); });
    });
    const int link = page.link;
    jinjie_->addClickEventListenerEx([link](engine::Widget*) { HyperLink::gotoLink(link); });
    libaoText_->setString(page.libao);
    jinjieText_->setString(page.jinjie);
    setUITextureAsync(requiredWidget<engine::Widget>("Image_activity_title"), page.activityTitle);
    auto title = requiredWidget<engine::Widget>("Image_title");
    setUITextureAsync(title, page.title);
    setUITextureAsync(requiredWidget<engine::Widget>("Image_guanggao"), page.banner);
    // The ring is larger than the plate and the plate sits in the window's
    // top band: drawn behind the plate and drawn out to an oval just round
    // it, it frames the title's word and stays on the window.
    const engine::Size plate = title->getContentSize();
    // Scales the ring per axis to the plate plus a halo on both sides. With a 200x50 plate the
    // target is 240x62, so a 120x124 sprite gets scales 2 and 0.5. The plate size is captured by
    // value, so the callback needs no local of this method.
    EffectManage::playUIEffectForEver(
        title.get(), page.effect, plate.width / 2, plate.height / 2, kTitleEffectZ,
        [plate](const std::shared_ptr<CsbFileEffect>& ring) {
            const auto& sprite = ring->getSprite();
            const auto& node = ring->getNode();
            if (!sprite || !node) return;
            const engine::Size size = sprite->getContentSize();
            // A sprite without a size would make the divisions below divide by zero.
            if (size.width <= 0 || size.height <= 0) return;
            node->setScaleX((plate.width + 2 * kTitleHaloX) / size.width);
            node->setScaleY((plate.height + 2 * kTitleHaloY) / size.height);
        },
        true);
    if (config_) {
        for (std::size_t k = 0; k < config_->activeRewards.size(); ++k) {
            auto slot = createAwardslot(config_->activeRewards[k]);
            // Starts one gap left of the text's origin: slots 0, 1 and 2 land at x -100, 0 and
            // 100, so three awards sit evenly around it.
            slot->setPosition(static_cast<float>(k) * kSlotGap - kSlotGap, -70);
            slot->addTo(*libaoText_);
            activeSlots_.push_back(std::move(slot));
        }
        for (std::size_t k = 0; k < config_->advancedConsumeRewards.size(); ++k) {
            auto slot = createAwardslot(config_->advancedConsumeRewards[k]);
            // Runs rightwards from x 80 (80, 180, 280) at half the strip's height.
            slot->setPosition(80 + static_cast<float>(k) * kSlotGap, libaoSplite_->getContentSize().height / 2);
            slot->addTo(*libaoSplite_);
            advancedSlots_.push_back(std::move(slot));
        }
    }
    lijigoumai_->addClickEventListenerEx([this](engine::Widget*) {
        const int price = config_ ? config_->advancedConsumeCount : 0;
        confirm(fmt::format("是否花费{}元宝购买礼包？\n", price), [this] { offer().requestBuyJinJie(); });
    });
    // One button serves two claims. `updateReward` sets `lastRewardState_` to 2 once only the
    // final reward is left to take; in other states the click claims the advancement entry for the
    // next grade.
    lingqu1_->addClickEventListenerEx([this](engine::Widget*) {
        auto& o = offer();
        if (lastRewardState_ == 2) {
            o.requestGetLastReward();
        } else {
            o.requestGetJinJieReward(o.jinJieIndex(o.getNextGrade()));
        }
    });
    lingqu2_->addClickEventListenerEx([this](engine::Widget*) {
        auto& o = offer();
        const int next = o.nextXiaoHaoIndex();
        // The index is 0 for an empty list; the request then names position 1, the same fallback
        // as `p` in `updateReward`.
        o.requestGetXiaoHaoReward(next == 0 ? 1 : next);
    });
    startTime(offer().line().actId);
    updateReward();
}

// Rebuilds a reward box from nothing. Dropping the slots alone would leave the old progress text,
// which is in no slot list, so the box's children are removed as well.
void hunRenTeHui::fillBox(engine::Widget& box, std::vector<std::shared_ptr<BagSlot>>& slots,
                          const std::vector<AwardRecord>& awards, const std::string& progress, float width) {
    slots.clear();
    box.removeAllChildren();
    const float h = box.getContentSize().height;
    for (std::size_t k = 0; k < awards.size(); ++k) {
        auto slot = createAwardslot(awards[k]);
        // Two slots per row: awards 0 and 1 go to x 80 and 180 at height h - 100, awards 2 and 3
        // to the same x at h - 200.
        const float row = k < 2 ? 0.0f : 1.0f;
        const float col = static_cast<float>(k < 2 ? k : (k - 2) % 2);
        slot->setPosition(80 + col * kSlotGap, h - 100 - row * kSlotGap);
        slot->addTo(box);
        slots.push_back(std::move(slot));
    }
    // The consumption box passes no progress text and ends here, so its width of 0 is never used.
    if (progress.empty()) return;
    auto rich = RichTextHelper::createRichText(progress, {width, 0});
    rich->setAnchorPoint({0.5f, 0});
    rich->setPosition({box.getContentSize().width / 2, h - 40});
    box.addChild(rich);
}

// Redraws everything that depends on the offer's state. The buttons first get their general rule,
// then the finished cases further down override it, so that order must hold.
void hunRenTeHui::updateReward() {
    auto& o = offer();
    const Page& page = pageOf(isShowType_);
    // Fetched anew on each redraw, because the variant in use can change with the state. The
    // pointer is borrowed and may be null, hence the fallbacks to 0 or empty below.
    config_ = o.conf();
    const int stage = o.stage();
    const int next = o.getNextGrade();
    const int p = std::max(1, o.nextXiaoHaoIndex());
    const int q = o.xiaoHaoIndex();
    const int r = o.jinJieIndex(next);
    // Positions count from 1, while the vectors count from 0. Anything outside 1 to size gives
    // null; testing `n >= 1` first keeps a negative number from wrapping in the cast.
    const auto rowAt = [](const auto& rows, int n) -> decltype(&rows[0]) {
        return n >= 1 && static_cast<std::size_t>(n) <= rows.size() ? &rows[static_cast<std::size_t>(n - 1)] : nullptr;
    };
    const auto* needRow = config_ ? rowAt(config_->consumeStoneRewards, p) : nullptr;
    const int needed = needRow ? needRow->minStoneNumber : 0;
    const int consumed = o.xiaoHaoNumber();

    xiaohaoItem_->setString(config_ ? ItemConfig::getItemNameByItemId(config_->stoneId).value_or("") : "");
    xiaohao_->setString(fmt::format("{}/{}", consumed, needed));
    shengyu_->setString(fmt::format("剩余数量：{}", o.cishu()));
    shoujia_->setString(fmt::format("售价 {}元宝", config_ ? config_->activeConsumeCount : 0));
    xianjia_->setString(fmt::format("售价：{}元宝", config_ ? config_->advancedConsumeCount : 0));

    // A gift already bought is enough to leave page 1, even while the stage is still 0.
    const bool second = stage > 0 || o.isbuy();
    page2_->setVisible(second);
    page1_->setVisible(!second);

    setOn(*lijigoumai_, o.cishu() > 0);
    setOn(*lingqu1_, stage >= next);
    setOn(*lingqu2_, needed <= consumed);
    lingqu1_->setTitleText("领取");
    lingqu2_->setTitleText("领取");

    lastRewardState_ = o.isGetLastReWard();
    bool advanceRed = o.jinjieRed();
    std::vector<AwardRecord> awards;
    float width = 210;
    // While stage rewards remain, the box shows the awards of entry `r` and a text such as
    // 魂刃进阶至3/5阶 for stage 3 and next grade 5. After the last one it switches to the final reward
    // and a wider text.
    if (!o.isJinJieEnd(stage)) {
        const auto* row = config_ ? rowAt(config_->advancedGiftRewards, r) : nullptr;
        if (row) awards = row->awards;
        progress_ = run(page.progressHead, kWordColour) + run(std::to_string(stage), kNumberColour) +
                    run("/", kWordColour) + run(std::to_string(next), kNumberColour) + run("阶", kWordColour);
    } else {
        if (config_) awards = config_->ultimateRewards;
        progress_ = run(page.progressHead, kWordColour) + run(std::to_string(stage), kNumberColour) +
                    run("最高阶可领取", kNumberColour);
        width = 250;
        if (lastRewardState_ == 1) {
            setOn(*lingqu1_, false);
            lingqu1_->setTitleText("已领取完");
            advanceRed = false;
        } else if (lastRewardState_ == 0) {
            lastRewardState_ = 2;
            setOn(*lingqu1_, true);
            advanceRed = true;
        }
    }
    // Has to follow the threshold test above, which would otherwise leave the button lit once
    // everything is claimed.
    if (o.isXiaoHaoEnd()) {
        lingqu2_->setTitleText("已领取");
        setOn(*lingqu2_, false);
    }
    fillBox(*splite1_, box1Slots_, awards, progress_, width);
    // The rewards drawn come from the shown position `q`, while the threshold in the text above
    // comes from the claimable position `p`.
    const auto* useRow = config_ ? rowAt(config_->consumeStoneRewards, q) : nullptr;
    fillBox(*splite2_, box2Slots_, useRow ? useRow->rewards : std::vector<AwardRecord>{}, {}, 0);
    red1_->setVisible(advanceRed);
    red2_->setVisible(o.xiaoHaoRed());
}

// Whole days come from the two timestamps and the clock part from `remaining`. A gap of 200000
// seconds gives 2 days; just past the end, floor yields -1 and the max turns it into 0.
std::string hunRenTeHui::countdownText(double endTime, double now, double remaining) {
    const int days = std::max(0, static_cast<int>(std::floor((endTime - now) / 86400.0)));
    return fmt::format("{}天{}", days, Utils::second_to_24time_str2(remaining));
}

bool hunRenTeHui::timerRunning() const { return downCountTimer_ && !downCountTimer_->isIdle(); }

void hunRenTeHui::startTime(int actId) {
    // A running countdown is kept, so repeated calls neither restart it nor add a second one.
    if (timerRunning()) return;
    const auto* record = yunyingtimemodel::instance().getYunyingById(actId);
    // Without a record for the activity no countdown starts: the label stays hidden and nothing
    // here closes the window by time.
    if (!record) return;
    const double end = record->endOrZero();
    // Seeded once from server time, then lowered by each tick's `dt`; this value, not the clock,
    // decides when the window closes.
    auto remaining = std::make_shared<double>(end - GameModel::instance().getServerTimeStamp());
    if (!downCountTimer_) downCountTimer_ = Timer::create();
    downCountTimer_->start(1.0f, [this, end, remaining](float dt) {
        time_->setVisible(true);
        *remaining -= dt;
        time_->setString(countdownText(end, GameModel::instance().getServerTimeStamp(), *remaining));
        if (*remaining <= 0) {
            // The timer is stopped before the window is hidden, so no further tick asks for it
            // again.
            endTime();
            UIManager::instance().hide_window(winnames::hunRenTeHui);
        }
    });
}

void hunRenTeHui::endTime() {
    if (downCountTimer_) downCountTimer_->stop();
}
