/*
 * Fills a ranking window with one text line per row and shows the player's own rank and amount
 * beside it. The two list updates differ only in the title they hand to fill, which replaces the
 * whole list. The own rank is set separately, so neither update touches the other's widgets.
 */
#include "outside/KfActRankWin.h"

#include <fmt/format.h>

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kLineFont = 20.0f;

std::string titleOf(int activityId) {
    switch (activityId) {
        case 96: return "护花榜";
        case 97: return "魅力榜";
        default: return "排行榜";
    }
}

}  // namespace

KfActRankWin::KfActRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param, const char* windowName)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      windowName_(windowName),
      list_(requiredWidget<engine::ListView>("ListView_rank")),
      title_(requiredWidget<engine::Text>("Text_title")),
      myRank_(requiredWidget<engine::Text>("Text_myRank")),
      myAmount_(requiredWidget<engine::Text>("Text_myAmount")) {
    auto close = requiredWidget<engine::Button>("closeBtn");
    // Hides the window by the name given at construction, so KfActRankWin2 closes itself and not
    // the base window. Only the pointer is stored, so the name must outlive the window.
    close->addClickEventListener([this](engine::Widget*) { UIManager::instance().hide_window(windowName_); });
}

void KfActRankWin::updateFlowerRankList(int activityId, const std::vector<Row>& rows) { fill(titleOf(activityId), rows); }

void KfActRankWin::updateRankList(const std::vector<Row>& rows) { fill("充值排行", rows); }

void KfActRankWin::fill(const std::string& title, const std::vector<Row>& rows) {
    title_->setString(title);
    // Without this, each update would append to the previous ranking. Places are counted from the
    // rows' order, so the caller must pass them sorted, first place first.
    list_->removeAllItems();
    int place = 0;
    for (const auto& row : rows) {
        ++place;
        // Names go into plain labels: no markup is read from them.
        auto line = engine::Text::create(
            fmt::format("{:>3}  {}  {}  Lv.{}  {}", place, row.name, row.guildName.empty() ? "-" : row.guildName,
                        row.level, row.amount),
            {}, kLineFont);
        list_->pushBackCustomItem(line);
    }
}

void KfActRankWin::updateMyRank(std::optional<int> rank, std::int32_t amount) {
    // No rank and rank 0 both show the not-ranked text.
    myRank_->setString(!rank || *rank == 0 ? std::string(kNotRanked) : std::to_string(*rank));
    myAmount_->setString(std::to_string(amount));
}

std::vector<std::string> KfActRankWin::lines() const {
    std::vector<std::string> out;
    // Reads the texts back from the list widget itself, so the result is what fill last put there;
    // items that are no Text are passed over.
    for (const auto& item : list_->getItems()) {
        if (auto t = std::dynamic_pointer_cast<engine::Text>(item)) out.push_back(t->getString());
    }
    return out;
}
