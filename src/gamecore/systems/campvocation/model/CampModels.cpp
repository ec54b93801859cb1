/*
 * Moves camp data between the hero, the camp models and whichever window or page is on display.
 * The refreshes look the window or page up at the moment of the call and do nothing when it is not
 * there, so no pointer to a view is kept between calls. A change of post runs through updateWin,
 * which remembers the new post, redraws the page and may open the promotion result.
 */
#include <algorithm>

#include "common/Log.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/campvocation/config/CampConfig.h"
#include "gamecore/systems/campvocation/control/RankLayerCC.h"
#include "gamecore/systems/campvocation/control/ShenMoLuCC.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/campvocation/model/CampViews.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/model/ShenMoLuModel.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"

// ---- CampLayerModel ----

void CampLayerModel::init_protocol_cc() {
    RankLayerCC::instance().registerProtocol();
    ShenMoLuCC::instance().registerProtocol();
}

std::pair<int, int> CampLayerModel::getCurPost() const {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return {0, 0};
    return {hero->getCampVocation().value_or(0), hero->getGuildCamp()};
}

// Post numbers start at 0 and table rows at 1, so row p is the post below p. With post 3, i = 0
// reads row 3 (post 2, just left) and i = 1 reads row 4 (post 3).
CampLayerModel::PostNameAB CampLayerModel::getPostNameAB() const {
    const auto [post, camp] = getCurPost();
    PostNameAB out;
    for (int i = 0; i < 2; ++i) {
        const int row = post + i;
        out.name[static_cast<std::size_t>(i)] = CampConfig::postName(camp, row);
        out.iconId[static_cast<std::size_t>(i)] = CampConfig::getIconId(row).value_or(0);
    }
    return out;
}

void CampLayerModel::updateWin() {
    const auto [post, camp] = getCurPost();
    // The old post is copied out first: the next line overwrites it, and the post page's own
    // update() writes lastPost_ again through notePost. Storing comes before the early returns so
    // that a change made while the hall is closed still counts as seen.
    const auto before = lastPost_;
    lastPost_ = post;
    auto hall = kfBossHallWin::find();
    if (!hall) return;
    auto* page = hall->getCurrentLayer();
    if (!page) return;
    page->update();
    // Only a rise to post 1 or higher by a hero of a camp has a post left and
    // a camp to name the posts by; any other change only refreshes the page.
    const bool rise = camp != 0 && post >= 1 && (!before || post > *before);
    if (!rise) {
        Log::logInfo("CampLayerModel: a post change to", post, "in camp", camp, "shows no promotion");
        return;
    }
    const auto ab = getPostNameAB();
    // Row number post is the row just left, the same row whose awards the post page offered before
    // the rise.
    ResultWin::openCampUpResult(CampConfig::getPromoteAwards(post), {ab.iconId, ab.name});
}

// ---- RankLayerModel ----

void RankLayerModel::init() {
    list_.clear();
    amount_ = 0;
}

void RankLayerModel::updateRankItems(const std::vector<CampRankEntry>& list) {
    if (auto* w = dynamic_cast<CampRankView*>(UIManager::instance().find_window(winnames::RankLayer).get())) {
        w->updateRankItems(list);
    }
}

void RankLayerModel::changeCamp(int) {
    auto& ui = UIManager::instance();
    // Without an open window there is no notice either.
    if (!ui.find_window(winnames::RankLayer)) return;
    ui.hide_window(winnames::RankLayer);
    CenterNotice::addNotice("阵营状态已发生改变");
}

std::string RankLayerModel::getMyRank(const std::vector<CampRankEntry>& list) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return kUnranked;
    const auto id = hero->getID();
    auto it = std::find_if(list.rbegin(), list.rend(), [id](const CampRankEntry& e) { return e.playerId == id; });
    return it == list.rend() ? std::string(kUnranked) : std::to_string(it->rank);
}

// ---- ShenMoLuModel ----

void ShenMoLuModel::updateWin() {
    auto hall = kfBossHallWin::find();
    if (!hall) return;
    if (auto* page = dynamic_cast<ShenMoLu*>(hall->getCurrentLayer())) page->updateInfo();
}
