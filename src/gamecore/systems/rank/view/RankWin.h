// The ranking window "rankWin": a tree menu of rank types on the left, pages
// of six ranked players (or sects) with rank, name, sect and ranked value,
// the hero's own rank, and the look of the selected entry; a second tap on
// the selected row opens its pop-up (view details, add as friend).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rank/view/RankViews.h"

namespace engine {
class ImageView;
class Text;
class Widget;
}  // namespace engine

class RankWin : public GUIWindow, public RankViews {
public:
    static constexpr const char* kLayout = "rank/rankWin";
    static constexpr int kRankCountOnePage = 6;
    static constexpr float kMenuHeight = 514.0f;
    static constexpr int kDefaultWeapon = 1000;

    RankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);

    // The menu tree: 1 战力, 2 等级, 21 进阶 (3 to 9), 22 装备 (10 to 12),
    // 13 法宝, 14 仙宗, 15 图鉴; ids above 20 are group headers.
    static std::vector<std::pair<int, std::vector<int>>> menuTree();
    static std::string menuText(int id);
    // "[无]", "[神]" or "[魔]".
    static std::string campPrefix(int camp);
    // The head-title icon of a title: ceil(t / 3); nothing for 0 or below.
    static std::optional<int> headTitleIcon(int headTitle);
    // The value name of a rank type: 等级, 威望, 等阶 or 战力.
    static std::string valueName(int rankType);

    void createRankMenu(int menuIndex, int subIndex) override;
    void onMenuClick(int id) override;
    void updateRankList(int rankPage, int totalPage, int rankCount, const std::vector<RankEntry>& list) override;
    void updateMyRank(int rank, std::int64_t rankValue) override;
    void updateDisplay(int rankType, int moduleId, int wingId, int shenBingId) override;
    void updateDisplayUpsetp(int rankType, int moduleId) override;
    void onPrePageClick();
    void onNextPageClick();
    void onPlayerSelect(int index);
    void seeMore();
    void addFriend();
    void clear();

    int currentType() const { return type_; }
    int currentPage() const { return page_; }
    bool subMenuOpen() const;

private:
    void clearFigure();

    struct Row {
        std::shared_ptr<engine::Widget> panel;
        std::shared_ptr<engine::Text> name, rank, guild, value;
        std::shared_ptr<engine::ImageView> title, medal;
    };
    std::array<Row, kRankCountOnePage> rows_;
    std::shared_ptr<engine::Widget> menuPanel_, selectBg_, hero_, subMenu_, subMenuBottom_;
    std::shared_ptr<engine::Text> pageText_, pname_, heroValue_, heroValueName_, operation_, attr_, gang_, intimacy_,
        myRank_, myValue_;
    std::shared_ptr<engine::Widget> menuList_;
    int type_ = RankMenuType::FightPower;
    int page_ = 1;
    std::optional<int> totalPage_;
    std::optional<std::vector<RankEntry>> list_;
    std::optional<int> myRank_n_;
    std::optional<RankEntry> selected_;
    std::shared_ptr<engine::Node> figure_;
};
