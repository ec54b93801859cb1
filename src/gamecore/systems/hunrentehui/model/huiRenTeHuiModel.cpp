/*
 * Runs two parallel offers, soul blade and spirit shield, through one SoulOffer class whose
 * differences sit in a SoulOfferLine. An opening check puts up a HUD button, a click asks the
 * server for the state, and the reply is stored, shown in the window and turned into a red point.
 * Both offers share one window, so code that touches it first compares the page type. The reply
 * callbacks must be registered before a state reply can be handled.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"

#include <algorithm>
#include <utility>

#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr int kSys = 151;

// Looks the window up afresh on each call and gives null when it is not open, so callers test the
// result before use.
SoulOfferView* openView() {
    return dynamic_cast<SoulOfferView*>(UIManager::instance().find_window(winnames::hunRenTeHui).get());
}

}  // namespace

// The values are positional and must follow the field order of SoulOfferLine. The closing true
// makes stage() read the blade's stage, while the false in kLingDun selects the shield's.
const SoulOfferLine huiRenTeHuiModel::kHunRen{68,  SystemIDS::siHunRenTeHui,
                                              OperationalActivitiesConfig::HUNRENTEHUI, "魂刃特惠",
                                              "res/data/config/yunying/hunrentehuiConf.json",
                                              1, 134, 135, 136, 137, 138, 153, true};
// The final claim is 152 for the shield and 153 for the blade: crossed against the other ids.
const SoulOfferLine huiRenTeHuiModel::kLingDun{69,  SystemIDS::siLingDunTeHui,
                                               OperationalActivitiesConfig::LINGDUNTEHUI, "灵盾特惠",
                                               "res/data/config/yunying/lingduntehuiConf.json",
                                               2, 147, 148, 149, 150, 151, 152, false};

SoulOffer::SoulOffer(const SoulOfferLine& line)
    : line_(line), btn_(EventHudButton::Row::Third, line.hudKey, line.caption) {}

// Without an activity record nothing changes. The table variant is stored before the button test,
// so a new variant is taken up even while the button is already shown. A missing hero adds no
// button, and a missing level or opening level counts as 0.
void SoulOffer::checkIsOpen() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(line_.actId);
    if (!record) return;
    confIndex_ = record->conf;
    if (btn_.held()) return;
    auto hero = EntityManager::instance().get_player_avatar();
    const int open = GameSysModel::instance().getSysOpenLevel(line_.featureId).value_or(0);
    if (hero && hero->getLevel().value_or(0) >= open) addBtn();
}

// The red point is computed after ensure because checkRed does nothing while no button is held.
// The click callback keeps this, so the offer has to outlive its button.
void SoulOffer::addBtn() {
    if (btn_.held()) return;
    btn_.ensure([this] { requestData(); });
    checkRed();
}

// Hides the window only when it shows this offer's page, since the twin may be using it. The
// received state is kept, unlike in fini.
void SoulOffer::removeBtn() {
    if (auto* v = openView(); v && v->isShowType() == line_.pageType) {
        UIManager::instance().hide_window(winnames::hunRenTeHui);
    }
    btn_.remove();
}

void SoulOffer::checkRed() {
    if (!btn_.held()) return;
    btn_.setRedPoint(redPoint());
}

// The mark tells receiveState that the reply was asked for and may open the window. The buy and
// claim requests leave it unset, so a state arriving after them only refreshes an open page.
void SoulOffer::requestData() {
    mySend_ = true;
    PacketDispatcher::send_protocol(kSys, line_.stateSub);
}
void SoulOffer::requestBuyJiHuo() { PacketDispatcher::send_protocol(kSys, line_.activateSub); }
void SoulOffer::requestBuyJinJie() { PacketDispatcher::send_protocol(kSys, line_.buySub); }
void SoulOffer::requestGetJinJieReward(int index) { PacketDispatcher::send_protocol(kSys, line_.advanceClaimSub, {index}); }
void SoulOffer::requestGetXiaoHaoReward(int index) {
    PacketDispatcher::send_protocol(kSys, line_.consumeClaimSub, {index});
}
void SoulOffer::requestGetLastReward() { PacketDispatcher::send_protocol(kSys, line_.finalClaimSub); }

int SoulOffer::stage() const {
    auto& m = HunRenLingDunModel::instance();
    return line_.hunRen ? m.GetHunRenCurGrade() : m.GetLingDunCurGrade();
}

// The flag is set before reading, so a failed read is not retried and leaves an empty table.
const std::vector<SoulOfferConf>& SoulOffer::table() const {
    if (tableRead_) return rows_;
    tableRead_ = true;
    rows_.clear();
    auto json = tablefile::readList(line_.tableFile, "huiRenTeHuiModel:");
    if (!json) return rows_;
    for (const auto& variant : *json) {
        SoulOfferConf c;
        const nlohmann::json* row = nullptr;
        if (variant.is_object()) {
            // Only the first element of the conf array is used.
            if (auto it = variant.find("conf"); it != variant.end() && it->is_array() && !it->empty()) {
                if ((*it)[0].is_object()) row = &(*it)[0];
            }
        }
        if (row) {
            c.stoneId = tablefile::int32(*row, "stoneId").value_or(0);
            c.activeConsumeCount = tablefile::int32(*row, "activeConsumeCount").value_or(0);
            c.activeRewards = tablefile::awards(*row, "activeRewards");
            c.advancedConsumeCount = tablefile::int32(*row, "advancedConsumeCount").value_or(0);
            c.advancedConsumeRewards = tablefile::awards(*row, "advancedConsumeRewards");
            c.ultimateRewards = tablefile::awards(*row, "ultimateRewards");
            if (auto it = row->find("advancedGiftRewards"); it != row->end() && it->is_array()) {
                for (const auto& r : *it) {
                    if (!r.is_object()) continue;
                    c.advancedGiftRewards.push_back({tablefile::int32(r, "hunrenLv").value_or(0), tablefile::awards(r, "awards")});
                }
            }
            if (auto it = row->find("consumeStoneRewards"); it != row->end() && it->is_array()) {
                for (const auto& r : *it) {
                    if (!r.is_object()) continue;
                    c.consumeStoneRewards.push_back(
                        {tablefile::int32(r, "minStoneNumber").value_or(0), tablefile::awards(r, "rewards")});
                }
            }
        }
        // A malformed variant still adds a default row because conf() finds rows by position: if
        // entry 2 is broken, variant 3 must remain rows_[2].
        rows_.push_back(std::move(c));
    }
    return rows_;
}

// Variants count from 1, so 1 gives rows[0]. Zero, a negative number or one past the table gives
// null; testing below 1 first keeps a negative from becoming a huge unsigned value.
const SoulOfferConf* SoulOffer::conf() const {
    const auto& rows = table();
    const int v = confIndex();
    if (v < 1 || static_cast<std::size_t>(v) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(v - 1)];
}

// Null stands for both no reply yet and an empty list, so callers may use front() and back() on a
// non-null result.
const std::vector<SoulOffer::JinJie>* SoulOffer::list() const {
    return jinJieData_ && !jinJieData_->empty() ? &*jinJieData_ : nullptr;
}

// Relies on stages that ascend without gaps, as it returns the highest claimed stage plus one. For
// stages 3, 4, 5: none claimed gives 3, stage 3 claimed gives 4, and stage 5 claimed stays at 5.
// Before a reply the table's first stage is used.
int SoulOffer::getNextGrade() const {
    const auto* l = list();
    if (!l) {
        const auto* c = conf();
        return c && !c->advancedGiftRewards.empty() ? c->advancedGiftRewards.front().hunrenLv : 0;
    }
    // The highest stage claimed, 0 while none is: a list whose first stage
    // is 1 then offers stage 1 first instead of passing it over.
    int m = 0;
    for (const auto& e : *l) {
        if (e.isget == 1 && e.jieshu >= m) m = e.jieshu;
    }
    if (m == l->back().jieshu) return m;
    if (m < l->front().jieshu) return l->front().jieshu;
    return m + 1;
}

int SoulOffer::getMinGrade() const {
    if (const auto* l = list()) return l->front().jieshu;
    const auto* c = conf();
    return c && !c->advancedGiftRewards.empty() ? c->advancedGiftRewards.front().hunrenLv : 0;
}

// The position counts from 1. A stage that is not found also gives 1, so the result does not prove
// a match.
int SoulOffer::jinJieIndex(int grade) const {
    if (const auto* l = list()) {
        for (std::size_t k = 0; k < l->size(); ++k) {
            if ((*l)[k].jieshu == grade) return static_cast<int>(k) + 1;
        }
    }
    return 1;
}

// Gives the position after the last state 2, held at the end: states 2, 2, 1 give 3, and so do 2,
// 2, 2. No data gives 1, a received empty list 0.
int SoulOffer::nextXiaoHaoIndex() const {
    if (!xiaoHaoData_) return 1;
    int h = 0;
    for (std::size_t k = 0; k < xiaoHaoData_->size(); ++k) {
        if ((*xiaoHaoData_)[k] == 2) h = static_cast<int>(k) + 1;
    }
    return h >= static_cast<int>(xiaoHaoData_->size()) ? h : h + 1;
}

// States 2, 1, 1 give 2: the first moves i to 2, the second keeps it, and the third lies beyond i.
int SoulOffer::xiaoHaoIndex() const {
    int i = 1;
    const int n = xiaoHaoData_ ? static_cast<int>(xiaoHaoData_->size()) : 0;
    for (int k = 1; k <= n; ++k) {
        const int state = (*xiaoHaoData_)[static_cast<std::size_t>(k - 1)];
        if (state == 2) {
            i = k + 1;
        } else if (state == 1 && k <= i) {
            i = k;
        }
    }
    // The upper limit is applied first, so an empty list, where n is 0, still ends at 1.
    return std::max(1, std::min(i, n));
}

// Needs both the table's last stage reached and the server's last entry claimed; reaching the
// stage alone is not enough.
bool SoulOffer::isJinJieEnd(int grade) const {
    const auto* c = conf();
    const auto* l = list();
    if (!c || c->advancedGiftRewards.empty() || !l) return false;
    return grade >= c->advancedGiftRewards.back().hunrenLv && l->back().isget == 1;
}

bool SoulOffer::isXiaoHaoEnd() const {
    const auto* c = conf();
    if (!c || c->consumeStoneRewards.empty() || !xiaoHaoData_ || xiaoHaoData_->empty()) return false;
    return xiaoHaoNumber() >= c->consumeStoneRewards.back().minStoneNumber && xiaoHaoData_->back() == 2;
}

bool SoulOffer::jinjieRed() const {
    // Without a list or a table row there is no stage to reach.
    if (!list() && !(conf() && !conf()->advancedGiftRewards.empty())) return false;
    const int g = stage();
    // The end test is needed because getNextGrade stays on the last stage once it is claimed,
    // which would keep the point lit. With stage 3 of 3, 4, 5 claimed, it lights at stage 4 but
    // not at 3.
    return g >= getNextGrade() && !isJinJieEnd(g);
}

bool SoulOffer::lastRewardRed() const { return isJinJieEnd(stage()) && isGetLastReWard() != 1; }

// The consumption part is fixed when a reply arrives, while the other two read the current stage
// at each call, so a stage change shows without a new reply.
bool SoulOffer::redPoint() const { return xiaoHaoRed_ || jinjieRed() || lastRewardRed(); }

// Fields must be read in exactly this order, including the bytes that are dropped, or the later
// values shift. The offer's members are replaced only after the whole packet is read.
void SoulOffer::receiveState(native::NetPacket& p) {
    const int isbuy = p.readByte();
    const int cishu = p.readByte();
    const std::size_t n = p.readCount<std::int32_t>(2);
    std::vector<JinJie> entries;
    entries.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        JinJie e;
        e.isget = p.readByte();
        e.jieshu = p.readByte();
        entries.push_back(e);
    }
    const std::size_t m = p.readCount<std::int32_t>(1);
    std::vector<int> states;
    states.reserve(m);
    for (std::size_t k = 0; k < m; ++k) states.push_back(p.readByte());
    const int consumed = p.readInt();
    (void)p.readByte();  // whether the server counts the offer open: not read here
    (void)p.readByte();  // the stage the server last saw: not read here
    const int last = p.readByte();

    isbuy_ = isbuy;
    cishu_ = cishu;
    jinJieData_ = std::move(entries);
    // Computed before the move on the next line, which gives the states away.
    xiaoHaoRed_ = std::any_of(states.begin(), states.end(), [](int s) { return s == 1; });
    xiaoHaoData_ = std::move(states);
    xiaoHaoNumber_ = consumed;
    isGetLastReWard_ = last;

    auto* v = openView();
    if (mySend_) {
        // Cleared before the window is opened, so a request made during opening keeps its own
        // mark. If the window is open on the twin's page, the reply does not switch it.
        mySend_ = false;
        if (v) {
            if (v->isShowType() == line_.pageType) v->updateReward();
        } else if (auto w = dynamic_cast<SoulOfferView*>(
                       UIManager::instance().showWindow(winnames::hunRenTeHui).get())) {
            w->setUpPage(line_.pageType);
        }
    } else if (v && v->isShowType() == line_.pageType) {
        v->updateReward();
    }
    checkRed();
}

// Clears the received state and the variant, so checkIsOpen has to run again before conf() finds a
// row; the parsed table is kept. Clearing the mark stops a late reply from opening the window.
void SoulOffer::fini() {
    btn_.remove();
    confIndex_.reset();
    isbuy_.reset();
    cishu_.reset();
    xiaoHaoNumber_.reset();
    isGetLastReWard_.reset();
    jinJieData_.reset();
    xiaoHaoData_.reset();
    xiaoHaoRed_ = false;
    mySend_ = false;
}

huiRenTeHuiModel::huiRenTeHuiModel() : hunRen_(kHunRen), lingDun_(kLingDun) {}

void huiRenTeHuiModel::initZhiZunBaoXiangProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kHunRen.stateSub,
                                                 [this](const ProtocolArgs& a) { hunRen_.receiveState(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, kLingDun.stateSub,
                                                 [this](const ProtocolArgs& a) { lingDun_.receiveState(a.pack()); });
}

void huiRenTeHuiModel::fini() {
    hunRen_.fini();
    lingDun_.fini();
}

// Asks for fresh state only while the blade's page is showing, but rechecks the red point either
// way, because the stage may have changed before the reply arrives.
void huiRenTeHuiModel::onHunRenDamageChange() {
    if (auto* v = openView(); v && v->isShowType() == kHunRen.pageType) hunRen_.requestData();
    hunRen_.checkRed();
}

void huiRenTeHuiModel::onLingDunDamageChange() {
    if (auto* v = openView(); v && v->isShowType() == kLingDun.pageType) lingDun_.requestData();
    lingDun_.checkRed();
}
