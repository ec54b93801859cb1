/*
 * Keeps the state of both twins as the server last sent it and answers questions about it by
 * joining it with the config tables. Requests go out by twin kind and change nothing locally; the
 * state moves when a base info or red dot message arrives, and the handlers then refresh the open
 * windows. Most getters take the twin's real grade and star count and look up a row, falling back
 * to zero or an empty result when there is none. A stage spans three consecutive real grades, and
 * the real grade is the row number in the table.
 */
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "native/net/NetPacket.h"

namespace {

using HRConfig = HunRenLingDunConfig;

constexpr int kSys = 17;
// Per twin: activation, refine/breakthrough/pill, info request (client to server); info, red dot (server to client).
struct Subs {
    int active;
    int oper;
    int info;
};
// The numbers are for sending only. The server reuses some of them with another meaning: sub 1
// sent activates the shield, while sub 1 received carries its base info. Any kind other than the
// shield counts as the blade, as in the config.
constexpr Subs subsOf(int kind) { return kind == HRConfig::kLingDun ? Subs{1, 2, 3} : Subs{4, 5, 6}; }

// Rounds down where C++ division cuts toward zero: -1 / 3 gives -1 here, not 0. Real grade 0 needs
// this to come out as grade 0.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Keeps the remainder in 0..b-1 for a positive b: -1 and 3 give 2, where % gives -1.
int modFloor(int a, int b) {
    const int m = a % b;
    return m < 0 ? m + b : m;
}

double valueAt(const AttributeList& list, std::size_t i) { return i < list.size() ? list[i].value : 0.0; }

// Position by position: `base`'s types with `base` + `other` (sign +1) or `base` - `other` (sign -1).
AttributeList pairUp(const AttributeList& base, const AttributeList& other, int sign) {
    // The result has the length of `base`. Types are not compared, so both lists must name their
    // attributes in the same order; {100, 50} plus {10} gives {110, 50}, and surplus entries of
    // `other` are dropped.
    AttributeList out;
    out.reserve(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) out.push_back({base[i].type, base[i].value + sign * valueAt(other, i)});
    return out;
}

}  // namespace

void HunRenLingDunModel::Init() {
    RequestBaseInfo(kHunRen);
    RequestBaseInfo(kLingDun);
}

void HunRenLingDunModel::RegisterProtocolCallBack() {
    // The messages are told apart by sub number alone, so each registration fixes the twin kind
    // that its handler gets. The inner lambda copies `kind` and `h`, which are gone once `bind`
    // returns.
    auto bind = [this](int sub, int kind, void (HunRenLingDunModel::*h)(int, native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, kind, h](const ProtocolArgs& a) { (this->*h)(kind, a.pack()); });
    };
    bind(1, kLingDun, &HunRenLingDunModel::OnRecieveBaseInfo);
    bind(2, kLingDun, &HunRenLingDunModel::OnRecieveRedPointInfo);
    bind(4, kHunRen, &HunRenLingDunModel::OnRecieveBaseInfo);
    bind(5, kHunRen, &HunRenLingDunModel::OnRecieveRedPointInfo);
}

std::string HunRenLingDunModel::GetQualityText(int quality) {
    // The remainder wraps, so the top quality is 0: within a stage the order is 1 (low), 2
    // (middle), 0 (high).
    switch (quality) {
        case 0: return "上品";
        case 1: return "下品";
        case 2: return "中品";
        default: return {};
    }
}

std::pair<int, int> HunRenLingDunModel::ConvertRealGradeToGradeAndQuality(int realGrade) {
    // With three qualities, real grade 4 gives grade 2, quality 1, and real grade 6 gives grade 2,
    // quality 0. Subtracting 1 first keeps 6 in grade 2; real grade 0 gives grade 0, quality 0.
    return {floorDiv(realGrade - 1, MAX_QUALITY) + 1, modFloor(realGrade, MAX_QUALITY)};
}

// ---- table ----

int HunRenLingDunModel::GetRealMaxGrade(int kind) { return static_cast<int>(HRConfig::table(kind).step.size()); }

std::string HunRenLingDunModel::GetName(int kind, int stage) {
    // The name is taken from the first row of the stage: stage 1 reads row 1, stage 2 row 4, stage
    // 3 row 7.
    const auto* r = HRConfig::row(kind, (stage - 1) * 3 + 1);
    return r ? r->name : std::string{};
}

std::optional<AttributeList> HunRenLingDunModel::GetGradeAttr(int kind, int realGrade) {
    const auto* r = HRConfig::row(kind, realGrade);
    if (!r) return std::nullopt;
    return r->attrs;
}

std::optional<AttributeList> HunRenLingDunModel::GetStarAttr(int kind, int realGrade, int stars) {
    const auto* r = HRConfig::row(kind, realGrade);
    if (!r || stars < 0) return std::nullopt;
    // The entry number is 1-based, so 0 stars read entry 1. Counts above MAX_STAR_NUM read the
    // entry for full stars, while a list too short for the entry gives nothing.
    const auto entry = static_cast<std::size_t>(std::min(stars + 1, MAX_STAR_NUM + 1));
    if (entry > r->star.size()) return std::nullopt;
    return r->star[entry - 1].attrs;
}

AttributeList HunRenLingDunModel::GetCurTotalAttr(int kind) const {
    const int r = GetRealGrade(kind);
    const int s = GetCurStarNum(kind);
    // The grade list is the base, so without a grade row the total is empty even if star values
    // exist.
    return pairUp(GetGradeAttr(kind, r).value_or(AttributeList{}), GetStarAttr(kind, r, s).value_or(AttributeList{}), 1);
}

long long HunRenLingDunModel::GetCapability(int kind) const {
    const long long pill = ItemModel::countFightValue(HRConfig::table(kind).lingdanAttr);
    // One pill is scored once and multiplied by the pills used: a pill worth 50, used 3 times,
    // adds 150.
    return ItemModel::countFightValue(GetCurTotalAttr(kind)) + pill * GetUsedLingDanCount(kind);
}

long long HunRenLingDunModel::GetNextUpCapability(int kind) const {
    const int r = GetRealGrade(kind);
    const int s = GetCurStarNum(kind);
    AttributeList cur;
    AttributeList next;
    // At full stars the next step is a new grade, so two grade lists are compared; below that, two
    // star lists of the same grade.
    if (s >= MAX_STAR_NUM) {
        cur = GetGradeAttr(kind, r).value_or(AttributeList{});
        next = GetGradeAttr(kind, r + 1).value_or(AttributeList{});
    } else {
        cur = GetStarAttr(kind, r, s).value_or(AttributeList{});
        next = GetStarAttr(kind, r, s + 1).value_or(AttributeList{});
    }
    // The difference takes its length from `next`. At the last grade there is no next row, so the
    // list is empty rather than the current values turned negative.
    return ItemModel::countFightValue(pairUp(next, cur, -1));
}

const HunRenLingDunConfig::StarEntry* HunRenLingDunModel::curStarEntry(int kind) const {
    const auto* r = HRConfig::row(kind, GetRealGrade(kind));
    const int s = GetCurStarNum(kind);
    // A twin at s stars reads star[s], the entry that also holds its attributes. There is no cap
    // here: a count past the list gives null, and the progress and cost getters then return 0.
    if (!r || s < 0 || s >= static_cast<int>(r->star.size())) return nullptr;
    return &r->star[static_cast<std::size_t>(s)];
}

int HunRenLingDunModel::GetMaxProgress(int kind) const {
    const auto* e = curStarEntry(kind);
    return e ? e->progress : 0;
}

int HunRenLingDunModel::GetUpStarNeedCount(int kind) const {
    const auto* e = curStarEntry(kind);
    return e ? e->progressCount : 0;
}

int HunRenLingDunModel::GetTuPoNeedCount(int kind) const {
    const auto* r = HRConfig::row(kind, GetRealGrade(kind));
    return r ? r->needCount : 0;
}

int HunRenLingDunModel::GetLingDanLimitCount(int kind) const {
    const auto* r = HRConfig::row(kind, GetRealGrade(kind));
    return r ? r->lingdanCount : 0;
}

bool HunRenLingDunModel::GetIsCanActive(int kind) const {
    const auto& t = HRConfig::table(kind);
    return GetCurGrade(kind) <= 0 && ItemModel::instance().getItemCountById(t.activeItemId) >= t.activeItemCount;
}

bool HunRenLingDunModel::IsFullyRaised(int kind) const {
    return GetRealGrade(kind) >= GetRealMaxGrade(kind) && GetCurStarNum(kind) >= MAX_STAR_NUM &&
           GetCurQuality(kind) == GetMaxQuality();
}

// ---- skills ----

std::optional<HunRenLingDunModel::SkillCfg> HunRenLingDunModel::GetSkillCfg(int kind, int stage) {
    const int i = (stage - 1) * 3 + 1;
    const auto* r = HRConfig::row(kind, i);
    if (!r) return std::nullopt;
    // No result means the stage has no row; a result with an empty `entry` means the row exists
    // but grants no skill. `GetSkillId` treats both alike.
    return SkillCfg{r->skill, i};
}

std::optional<int> HunRenLingDunModel::GetSkillId(int kind, int stage) {
    const auto cfg = GetSkillCfg(kind, stage);
    if (!cfg || !cfg->entry) return std::nullopt;
    return cfg->entry->skillId;
}

int HunRenLingDunModel::GetSkillActiveGrade(int kind, int skillId) { return GetGradeBySkillIdAndLevel(kind, skillId, 1).value_or(0); }

int HunRenLingDunModel::GetSkillCurLevel(int kind, int skillId) const {
    // A grade beyond the table walks only the rows the table has.
    const int top = std::min(GetRealGrade(kind), GetRealMaxGrade(kind));
    int level = 0;
    for (int g = 1; g <= top; ++g) {
        const auto* r = HRConfig::row(kind, g);
        // The last matching row wins, so levels must rise with the grade. If rows 1 and 4 grant
        // levels 1 and 2, real grade 5 gives 2; a skill not met yet stays at 0.
        if (r && r->skill && r->skill->skillId == skillId) level = r->skill->level;
    }
    return level;
}

bool HunRenLingDunModel::GetSkillIsActived(int kind, int skillId) const {
    return GetRealGrade(kind) >= GetSkillActiveGrade(kind, skillId);
}

std::optional<std::string> HunRenLingDunModel::GetSkillNextLevelCfg(int kind, int skillId) const {
    const auto* record = SkillConfig::loadSkillConfig(skillId);
    if (!record) return std::nullopt;
    // A skill not yet gained has level 0, so this describes level 1.
    const auto* sub = SkillConfig::getSubLevel(record, GetSkillCurLevel(kind, skillId) + 1);
    if (!sub) return std::nullopt;
    return sub->desc;
}

std::optional<int> HunRenLingDunModel::GetGradeBySkillIdAndLevel(int kind, int skillId, int level) {
    const int n = GetRealMaxGrade(kind);
    for (int g = 1; g <= n; ++g) {
        const auto* r = HRConfig::row(kind, g);
        if (r && r->skill && r->skill->skillId == skillId && r->skill->level == level) return g;
    }
    return std::nullopt;
}

// ---- requests ----

void HunRenLingDunModel::RequestActive(int kind) { PacketDispatcher::send_protocol(kSys, subsOf(kind).active); }

void HunRenLingDunModel::RequestCuiLianOrTupo(int kind, int operType, int buyType) {
    PacketDispatcher::send_protocol(kSys, subsOf(kind).oper, {operType, buyType});
}

void HunRenLingDunModel::RequestBaseInfo(int kind) { PacketDispatcher::send_protocol(kSys, subsOf(kind).info); }

// ---- handlers ----

void HunRenLingDunModel::OnRecieveBaseInfo(int kind, native::NetPacket& p) {
    BaseInfo info;
    // The reads must follow the packet's field order, and the pill count is a short among bytes; a
    // changed width would shift the fields after it.
    info.active_state = p.readByte();
    info.cur_grade = p.readByte();
    info.cur_star_num = p.readByte();
    info.cur_progress = p.readByte();
    info.used_lingdan_count = p.readShort();
    info.req_type = p.readByte();

    auto& t = twin(kind);
    const auto rose = [](const std::optional<int>& old, const std::optional<int>& now) {
        // Only a step of exactly one counts. The first message has no old value to compare with,
        // so it never reports a rise; neither does a star count falling back to 0.
        return old && now && *now == *old + 1;
    };
    // Both flags need the old values, so they are set before `t.info` is overwritten. The windows
    // are refreshed after that, so they find the new state.
    t.gradeUp = rose(t.info.cur_grade, info.cur_grade);
    t.starUp = rose(t.info.cur_star_num, info.cur_star_num);
    t.info = info;

    if (auto* win = HunRenLingDunWin::find()) win->FlushPanel(kind);
    refreshRoleWin();
    // The tips show one twin at a time, so a message about the other must not overwrite their pill
    // count.
    if (auto* tips = HunRenLingDunAttrDanTips::find(); tips && tips->twinKind() == kind) {
        tips->udpateLindanMedicine(GetUsedLingDanCount(kind));
    }
}

void HunRenLingDunModel::OnRecieveRedPointInfo(int kind, native::NetPacket& p) {
    auto& t = twin(kind);
    // The state is stored before the role window and the menu's red dot check are told, so both
    // can read the new value.
    t.redKind = p.readByte();
    t.hasRed = true;
    refreshRoleWin();
    MenuItemModel::instance().checkRoleWinRed();
}

void HunRenLingDunModel::refreshRoleWin() {
    auto window = UIManager::instance().find_window(RoleWinView::kWindowName);
    // The cast gives null when the role window is not found, and the refresh is then skipped.
    if (auto* role = dynamic_cast<RoleWinView*>(window.get())) role->updateHunRenLingDun();
}
