// The growth checks of EquipModel: display rules only (buttons, marks and
// red dots); the server decides every attempt. A check whose data is
// missing answers false.
#include <algorithm>
#include <cmath>

#include "common/helpers/Callback.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "outside/MountModel.h"

namespace {

// The strengthening switch covers gem inlay and the red dot timer too: isCanStrong, isCanLayIn and
// checkShowRedPoint stop at once while it is off.
bool strongOpen() { return GameSysModel::instance().isSysEnabled(SystemIDS::isQiangHua); }

std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }

// Without an avatar, or with its level unknown, the level counts as 0, so a requirement above 0
// fails.
int heroLevel() {
    const auto h = hero();
    return h ? h->getLevel().value_or(0) : 0;
}

const ItemRow* templateOf(const UserItem& item) { return ItemConfig::getItemById(item.itemId); }

// The strengthen cost entry of a level for the piece's slot, or none.
const EquipConfig::StrongTypeConf* costOf(std::optional<int> level, int slotType) {
    const auto* row = EquipConfig::getStrongConf(level);
    return row ? row->typeConfOf(slotType) : nullptr;
}

int bagCount(int itemId) { return ItemModel::instance().getItemCountById(itemId); }

// The bag's gems of a gem kind (the hole they go into); none for another number.
ItemModel::BagList gemsOfKind(int kind) {
    auto& bag = ItemModel::instance();
    switch (kind) {
        case Gemstone_type::attack:
            return bag.getGemAttack();
        case Gemstone_type::defense:
            return bag.getGemDefense();
        case Gemstone_type::life:
            return bag.getGemLife();
        case Gemstone_type::color:
            return bag.getGemColor();
        default:
            return {};
    }
}

// The first-level gem of each gem item type.
std::optional<int> firstGemOf(int gemType) {
    switch (gemType) {
        case 181:
            return 40201;
        case 182:
            return 40101;
        case 183:
            return 40001;
        case 184:
            return 40401;
        default:
            return std::nullopt;
    }
}

// The recipe that turns `count` gems into one, when it makes anything.
const CompoundRecipe* usableRecipe(int itemId) {
    const CompoundRecipe* recipe = ItemConfig::getCompoundByItemId(itemId);
    // A need of zero or less is refused here because isCanUpgradGem divides by needItemCount.
    return recipe && recipe->needItemCount > 0 ? recipe : nullptr;
}

// The cap follows from the template's level, not the hero's. A piece exactly at the cap counts as
// capped, since the next level is already out of reach.
bool atStageCap(const UserItem& item, const ItemRow& row) {
    return item.strong >= EquipStageConfig::getStageMaxLevelByLevel(row.level);
}

// Holes count from 1. Hole 0 becomes -1, which wraps to a huge unsigned index, so the single bound
// test also catches it; an absent hole reads as 0, the same as an empty one.
int holeOf(const UserItem& item, int hole) {
    const auto i = static_cast<std::size_t>(hole - 1);
    return i < item.holes.size() ? item.holes[i] : 0;
}

// Shared rule of isCanUpQuality and isCanUpStage: the growth row must name a known target piece,
// the hero must reach that piece's level, and the bag must hold the material.
bool growable(const UserItem& item, const EquipConfig::GrowthRow* row) {
    if (!row) return false;
    const ItemRow* next = ItemConfig::getItemById(row->toItemId);
    if (!next || heroLevel() < next->level) return false;
    // A row without a material is not free growth: it answers false.
    if (!row->material) return false;
    return bagCount(row->material->itemId) >= row->material->count;
}

// The stacks of a bag list that have not expired: an expired gem is no gem
// the player has.
ItemModel::BagList unexpired(ItemModel::BagList stacks) {
    // Null stacks go out together with the expired ones, so callers can dereference what is left
    // without a test. The list is taken by value, so the erase works on the parameter.
    stacks.erase(std::remove_if(stacks.begin(), stacks.end(),
                                [](const ItemModel::Stack& s) { return !s || ItemModel::isExpire(s.get()); }),
                 stacks.end());
    return stacks;
}

// The first static attribute is the whole yardstick for comparing two pieces; a missing template
// or an empty attribute list weighs 0.
double firstStaticValue(const ItemRow* row) {
    return row && !row->staitcAttrs.empty() ? row->staitcAttrs.front().value : 0.0;
}

}  // namespace

// The second value is empty when strengthening is ruled out before its cost is looked at.
// Otherwise it is a set of bits: 1 for too few items, 2 for too little money. A piece short of
// both gives {false, 3}, and {true, 0} means ready.
std::pair<bool, std::optional<int>> EquipModel::isCanStrong(const UserItem& item) const {
    if (!strongOpen()) return {false, std::nullopt};
    const ItemRow* row = templateOf(item);
    if (!row || atStageCap(item, *row)) return {false, std::nullopt};
    const int level = item.strong;
    // If the current level's entry names a break item, the piece has to be broken through before
    // it can go on. A piece without a known state is not held back here.
    if (const auto* now = costOf(level, row->type); now && now->tupoNeedItemId) {
        const StrongState* state = getStrongMessageBySeries(item.series);
        if (state && state->tupo == 0) return {false, std::nullopt};
    }
    // The price of going from level 5 to 6 stands in the entry of level 6, while the break item
    // above is read from level 5. No entry for the next level means there is nothing to strengthen
    // to.
    const auto* next = costOf(level + 1, row->type);
    if (!next) return {false, std::nullopt};
    int flag = 0;
    if (next->needItemId && bagCount(next->needItemId->itemId) < next->needItemId->count) flag += 1;
    if (!next->money.empty()) {
        const auto h = hero();
        // Just the first money entry is compared.
        const auto& money = next->money.front();
        if (!h || h->purse().getMoneyByType(money.type).value_or(0) < money.count) flag += 2;
    }
    return {flag == 0, flag};
}

// Counterpart of the break test in isCanStrong: both read the current level's entry, and tupo
// decides which of the two applies. With tupo at 0 the break is due; with any other value it is
// done and strengthening may go on.
bool EquipModel::isCanBreak(const UserItem& item) const {
    const ItemRow* row = templateOf(item);
    if (!row || atStageCap(item, *row)) return false;
    const auto* now = costOf(item.strong, row->type);
    if (!now || !now->tupoNeedItemId) return false;
    const StrongState* state = getStrongMessageBySeries(item.series);
    if (state && state->tupo != 0) return false;
    return bagCount(now->tupoNeedItemId->itemId) >= now->tupoNeedItemId->count;
}

bool EquipModel::isWeaponCanStrong() const {
    const auto weapon = getEquipByType(1);
    return weapon && isCanStrong(*weapon).first;
}

// True as soon as one open hole can gain something: an empty one from a fitting bag gem, a filled
// one from an upgrade of its gem.
bool EquipModel::isCanLayIn(const UserItem& item) const {
    if (!strongOpen()) return false;
    const ItemRow* row = templateOf(item);
    if (!row) return false;
    const auto* strongRow = EquipConfig::getStrongConf(item.strong);
    // The strengthen level decides how many holes are open. The clamp keeps the loop within four
    // holes: a configured 6 opens 4, and a missing row opens none.
    const int open = strongRow ? std::clamp(strongRow->GemHoldNum, 0, 4) : 0;
    const auto h = hero();
    const int vip = h ? h->getVIP().value_or(0) : 0;
    for (int hole = 1; hole <= open; ++hole) {
        const int gem = holeOf(item, hole);
        if (gem == 0) {
            // The prism hole takes a gem only from the VIP level up.
            if (hole == Gemstone_type::color && vip < kPrismVip) continue;
            // The hole number doubles as the gem kind, so hole 2 looks up the gems of kind 2.
            if (!unexpired(gemsOfKind(hole)).empty()) return true;
        } else if (isCanUpgradGem(gem)) {
            return true;
        }
    }
    return false;
}

// Two ways lead to true: the bag holds a higher gem of the same type, or enough gems of this and
// lower levels to compound the next one.
bool EquipModel::isCanUpgradGem(int gemId) const {
    const ItemRow* gem = ItemConfig::getItemById(gemId);
    if (!gem) return false;
    const int type = gem->type;
    const int level = gem->level;
    const auto gems = unexpired(ItemModel::instance().getBagData(type));
    int highest = 0;
    for (const auto& g : gems) {
        const ItemRow* r = ItemConfig::getItemById(g->itemId);
        if (!r) continue;
        // One higher gem settles it, with no recipe or money involved.
        if (r->level > level) return true;
        highest = std::max(highest, r->level);
    }
    if (gems.empty()) return false;
    const auto first = firstGemOf(type);
    // Carry the lower levels up: how many gems of the set gem's level the
    // lower gems could be compounded into. A level without a usable recipe
    // carries nothing onward.
    long long carry = 0;
    // Example with three gems per recipe and a set gem of level 3: nine level 1 gems give carry 3,
    // and with no level 2 gems that 3 becomes carry 1. One more level 3 gem in the bag then makes
    // the two that are needed.
    for (int i = 1; i < level; ++i) {
        long long have = carry;
        for (const auto& g : gems) {
            const ItemRow* r = ItemConfig::getItemById(g->itemId);
            if (r && r->level == i) have += g->count;
        }
        // Gem ids of a type run on by level from the first one: for type 182, level 3 is 40101 + 3
        // - 1 = 40103. A gap in that numbering would pick the wrong recipe.
        const CompoundRecipe* recipe = first ? usableRecipe(*first + i - 1) : nullptr;
        // Integer division drops the remainder, since an incomplete set compounds into nothing.
        carry = recipe ? have / recipe->needItemCount : 0;
    }
    // highest comes from unexpired gems, so when none of them reaches this level the stock is 0
    // without asking the bag for a count.
    const long long stock = highest < level ? 0 : bagCount(gemId);
    const CompoundRecipe* own = usableRecipe(gemId);
    // The gem in the hole is itself one of the inputs, hence the minus one: a recipe for three
    // needs two from the bag.
    if (!own || stock + carry < own->needItemCount - 1) return false;
    // The price tested is that of the last step; a free recipe passes without an avatar.
    if (own->needMoney.count <= 0) return true;
    const auto h = hero();
    return h && h->purse().checkMoneyEnough(own->needMoney.type, own->needMoney.count, false);
}

// The argument is a gem kind as gemsOfKind takes it, not an item type such as 181.
std::shared_ptr<UserItem> EquipModel::getMaxGemStone(int gemType) const {
    const ItemModel::BagList gems = gemsOfKind(gemType);
    std::shared_ptr<UserItem> best;
    // Starting at -1 lets a gem without a template, counted as level 0, still be chosen. On equal
    // levels the first one found stays; with no gems the result is null.
    int bestLevel = -1;
    for (const auto& g : unexpired(gems)) {
        const ItemRow* r = ItemConfig::getItemById(g->itemId);
        const int lv = r ? r->level : 0;
        if (lv > bestLevel) {
            best = g;
            bestLevel = lv;
        }
    }
    return best;
}

bool EquipModel::isCanWash(const Record& item) const { return item && isCanWash(*item); }

// Asks whether this piece's wash attributes could improve the piece worn in the same slot.
bool EquipModel::isCanWash(const UserItem& piece) const {
    const UserItem* item = &piece;
    const ItemRow* row = templateOf(*item);
    if (!row) return false;
    const auto worn = getEquipByType(row->type);
    // The worn piece is recognised by its address, not its series, so callers must pass the shared
    // record itself; a copy of the worn piece would be compared with itself.
    if (!worn || worn.get() == item) return false;
    const auto used = [](const UserItem& u) {
        // The smallest of the stated count, kMaxWash and the real list size, so the loops below
        // stay inside smiths even if the count claims more.
        return std::min<std::size_t>(std::min<std::size_t>(u.smith_num, kMaxWash), u.smiths.size());
    };
    const std::size_t mine = used(*item);
    if (mine < 1) return false;
    const std::size_t theirs = used(*worn);
    // The worn piece still has a free wash place, so anything offered is a gain.
    if (worn->smith_num < kMaxWash) return true;
    for (std::size_t w = 0; w < theirs; ++w) {
        const auto& target = worn->smiths[w];
        bool allSame = true;
        int best = 0;
        bool any = false;
        for (std::size_t b = 0; b < mine; ++b) {
            const auto& s = item->smiths[b];
            // An offered attribute of another type answers true at once, so the value comparison
            // below is reached only when every offered one shares the target's type. For a target
            // of 50 and offers of 40 and 60, best is 60 and the answer is true.
            if (s.type != target.type) return true;
            allSame = allSame && s.type == target.type;
            best = any ? std::max(best, static_cast<int>(s.value)) : static_cast<int>(s.value);
            any = true;
        }
        if (allSame && any && best > target.value) return true;
    }
    return false;
}

bool EquipModel::isCanUpQuality(const UserItem& item) const { return growable(item, EquipConfig::getEquipUpQualityConf(item.itemId)); }

bool EquipModel::isCanUpStage(const UserItem& item) const { return growable(item, EquipConfig::getEquipUpStageConf(item.itemId)); }

bool EquipModel::isCanExchangeWear(const UserItem& item) const {
    const ItemRow* row = templateOf(item);
    if (!row) return false;
    const auto worn = getEquipByType(row->type);
    if (!worn) return true;
    // Strictly greater: an equal piece is not worth an exchange.
    return firstStaticValue(row) > firstStaticValue(templateOf(*worn));
}

// A piece without a requirement can be worn by anyone; an unknown hero level counts as 0.
bool EquipModel::isCanWear(const UserItem& item) const {
    const auto need = ItemConfig::getEquipFeiShengLv(item.itemId);
    if (!need) return true;
    const auto h = hero();
    const int have = h ? h->getZhuanshengLevel().value_or(0) : 0;
    return *need <= have;
}

// The mount version of the wear check: grade first, then the comparison with the piece the mount
// uses in that slot.
bool EquipModel::isCanWearUpstep(const UserItem& item) const {
    const ItemRow* row = templateOf(item);
    if (!row) return false;
    auto& mount = MountModel::instance();
    const auto grade = mount.getGradeByItem(item.itemId);
    const int needed = row->conds.empty() ? 0 : row->conds.front().value;
    // An unknown grade fails even if no grade is asked for, because needed is then 0 but grade is
    // empty.
    const bool gradeOk = grade && *grade >= needed;
    const auto inUse = mount.getEquipItem(row->type);
    if (!inUse) return gradeOk;
    // Equal strength is no step up, so it answers false whatever the grade.
    if (firstStaticValue(templateOf(*inUse)) >= firstStaticValue(row)) return false;
    return gradeOk;
}

// Shown by hero level against the configured opening level, not by the system switch the later
// isShow checks use. Without a configured level the page stays hidden.
bool EquipModel::isShowUpQuality() const {
    const auto open = sysopenConf::OpenLevel(SystemIDS::siUpQuality);
    return open && heroLevel() >= *open;
}

bool EquipModel::isShowUpStage() const {
    const auto open = sysopenConf::OpenLevel(SystemIDS::siUpStage);
    return open && heroLevel() >= *open;
}

bool EquipModel::isShowJinglian() const { return GameSysModel::instance().isSysEnabled(SystemIDS::siJinglian); }
bool EquipModel::isShowSwallow() const { return GameSysModel::instance().isSysEnabled(SystemIDS::siSwallow); }
bool EquipModel::isShowZhuLing() const { return GameSysModel::instance().isSysEnabled(SystemIDS::siZhuLing); }

bool EquipModel::checkPonit1() const {
    // Both checks are needed: a piece waiting for its break fails isCanStrong, yet must light the
    // dot when the break item is there.
    return std::any_of(worn_.begin(), worn_.end(),
                       [this](const Record& r) { return r && (isCanStrong(*r).first || isCanBreak(*r)); });
}

bool EquipModel::checkPonit2() const {
    return std::any_of(worn_.begin(), worn_.end(), [this](const Record& r) { return r && isCanUpQuality(*r); });
}

bool EquipModel::checkPonit3() const {
    return std::any_of(worn_.begin(), worn_.end(), [this](const Record& r) { return r && isCanUpStage(*r); });
}

bool EquipModel::checkPonit4() const {
    return std::any_of(worn_.begin(), worn_.end(), [this](const Record& r) { return r && isCanLayIn(*r); });
}

bool EquipModel::checkPonit6() const {
    const auto& states = jinglianmodel::instance().stateData();
    // Before any state data exists there is nothing to light.
    if (!states) return false;
    return std::any_of(states->begin(), states->end(), [](const jinglianmodel::State& s) { return s.state == 1; });
}

bool EquipModel::checkPonit7() const {
    auto& zhuling = EquipZhuLingModel::instance();
    // Runs over slot numbers 1 to 10 rather than worn pieces, since the model answers by slot.
    for (int slot = 1; slot <= 10; ++slot) {
        if (zhuling.GetIsCanZhuLing(slot)) return true;
    }
    return false;
}

std::vector<EquipModel::MenuRow> EquipModel::checkOpenMenu() const {
    std::vector<MenuRow> out;
    for (const auto& row : menuList()) {
        // A row without a condition is always open. The order of menuList is kept, and
        // runRedPoint's flags depend on it.
        if (!row.condition || (this->*row.condition)()) out.push_back(row);
    }
    return out;
}

void EquipModel::checkShowRedPoint() {
    if (!strongOpen()) return;
    // A refresh is already waiting, so this request joins it: many calls in a burst cost one run
    // over all worn pieces.
    if (!cb_->isIdle()) return;
    cb_->start(kRedPointDelay, [this](float) {
        runRedPoint();
        // Ends the timer after its run, so that the next request finds it idle and can start
        // again.
        cb_->cancel();
    });
}

bool EquipModel::redPointPending() const { return !cb_->isIdle(); }

// The flags follow the position among the open pages, not the page id: if page 2 is hidden, the
// second flag belongs to page 3.
std::vector<bool> EquipModel::runRedPoint() {
    std::vector<bool> flags;
    bool any = false;
    for (const auto& row : checkOpenMenu()) {
        // A row without a red dot check still adds a false, which keeps the later flags in place.
        const bool on = row.redPoint && (this->*row.redPoint)();
        flags.push_back(on);
        any = any || on;
    }
    // The main menu mark is set even when the growth window is closed; the flags for each page go
    // to an open window.
    MenuItemWin::setSysNoticeState(winnames::equipBaseWin, any);
    if (auto win = EquipBaseWin::find()) win->showRedPoint(flags);
    return flags;
}
