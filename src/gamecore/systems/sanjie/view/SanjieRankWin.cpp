/*
 * Shows the team ranking by cloning one of three row templates for each team. Opening the window
 * binds the widgets, blanks the two personal labels and sends the request; updateRank() then fills
 * everything from the list it is given. The personal best is not in that list but comes from
 * SanjieModel, so it is as fresh as the model's last value.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

// Gives null both when the name is not found and when the widget is of another type, so callers
// test the result before using it.
template <typename T>
std::shared_ptr<T> child(engine::Widget* parent, const std::string& name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(parent, name));
}

}  // namespace

SanjieRankWin::SanjieRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("listView");
    bestTime_ = requiredWidget<engine::Text>("bestTime");
    myRank_ = requiredWidget<engine::Text>("myRank");
    // The templates are named from 1 but stored from 0: model_1 is models_[0].
    for (int i = 0; i < 3; ++i) {
        models_[i] = requiredWidget<engine::Widget>(fmt::format("model_{}", i + 1));
    }
    if (auto close = seekWidgetByName("closeBtn")) {
        close->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(winnames::sanjieRankWin); });
    }
    bestTime_->setString("");
    myRank_->setString("");
    // Sent last, when the list, labels and templates are bound and the labels are blank.
    SanjieModel::instance().reqSanjieRank();
}

std::shared_ptr<SanjieRankWin> SanjieRankWin::find() {
    return std::dynamic_pointer_cast<SanjieRankWin>(UIManager::instance().find_window(winnames::sanjieRankWin));
}

std::string SanjieRankWin::placeText(std::optional<int> place) {
    // The last place counts as ranked: 50 gives "第50名", while 51 or no place gives the unranked
    // text.
    if (!place || *place > SanjieModel::kLastPlace) return SanjieModel::kUnranked;
    return fmt::format("第{}名", *place);
}

const std::vector<engine::WidgetPtr>& SanjieRankWin::rows() const { return list_->getItems(); }

void SanjieRankWin::updateRank(const std::vector<SanjieRankInfo>& list) {
    // Empty until the model has a best pass; the time then goes to the formatter as nullopt and
    // the place reads as unranked.
    const auto best = SanjieModel::instance().getBestPassInfo();
    bestTime_->setString(Utils::second_to_24time_str2(best ? std::optional<double>(best->first) : std::nullopt, true));
    myRank_->setString(placeText(best ? std::optional<int>(best->second) : std::nullopt));
    // Each ranking replaces the rows: the main window's reply may come after this one.
    list_->removeAllItems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& team = list[i];
        // The template follows the position in the list, not rankNum: five teams take templates 0,
        // 1, 1, 2, 2.
        const std::size_t model = i == 0 ? 0 : (i < 3 ? 1 : 2);
        auto row = std::dynamic_pointer_cast<engine::Widget>(models_[model]->clone());
        if (!row) continue;
        row->setVisible(true);
        for (std::size_t j = 0; j < 3; ++j) {
            // Three slots are filled per row. A team of two leaves member null for the third,
            // which is then hidden; members after the third are not shown.
            const auto* member = j < team.members.size() ? &team.members[j] : nullptr;
            if (model < 2) {
                auto block = child<engine::Widget>(row.get(), fmt::format("playerInfo_{}", j + 1));
                if (!block) continue;
                block->setVisible(member != nullptr);
                if (!member) continue;
                if (auto head = child<engine::ImageView>(block.get(), "headIcon")) {
                    // The picture is chosen by icon and sex: iconId 2 with sex 1 loads
                    // head_2_1.png.
                    head->loadTexture(fmt::format("icon/head/head_{}_{}.png", member->iconId, member->sex));
                }
                if (auto name = child<engine::Text>(block.get(), "playName")) name->setString(member->name);
                if (auto mark = child<engine::Widget>(block.get(), "best")) mark->setVisible(member->isMvp);
            } else {
                // The third template has no player blocks; its names and marks sit directly in the
                // row, numbered from 1.
                auto name = child<engine::Text>(row.get(), fmt::format("name_{}", j + 1));
                auto mark = child<engine::Widget>(row.get(), fmt::format("best_{}", j + 1));
                if (name) {
                    name->setVisible(member != nullptr);
                    name->setString(member ? member->name : "");
                }
                if (mark) mark->setVisible(member && member->isMvp);
            }
        }
        if (auto time = child<engine::Text>(row.get(), "passTime")) {
            time->setString(Utils::second_to_24time_str2(team.passTime, true));
        }
        // "rankNum" is a picture in the first two templates and a text in the third, so the cast
        // must match the template.
        if (model < 2) {
            if (auto medal = child<engine::ImageView>(row.get(), "rankNum")) {
                medal->loadTexture(fmt::format("ui/common_/rank_{}.png", team.rankNum));
            }
        } else if (auto place = child<engine::Text>(row.get(), "rankNum")) {
            place->setString(std::to_string(team.rankNum));
        }
        list_->pushBackCustomItem(row);
    }
}
