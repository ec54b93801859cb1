/*
 * Builds one card cell from its layout and draws a card into it in two steps. setCard() fixes the
 * identity, and showStar() then draws everything that depends on the star, looking up the row by
 * the id stored before. Creation hands out only cells with all their widgets, so the drawing
 * methods use them unchecked.
 */
#include "gamecore/systems/hunduncard/view/HundunCardCell.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardLook.h"

namespace {

constexpr const char* kStar = "ui/hunduncard/star.png";

// Null for a missing widget and for one of another type; create() tests all results together.
template <typename T>
std::shared_ptr<T> child(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
}

}  // namespace

std::shared_ptr<HundunCardCell> HundunCardCell::create() {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kLayout);
    auto panel = tree ? child<engine::Layout>(tree, "Panel_cell") : nullptr;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<HundunCardCell> cell(new HundunCardCell());
    if (panel) {
        cell->view_ = panel;
        cell->frame_ = child<engine::ImageView>(panel, "Image_frame");
        cell->icon_ = child<engine::ImageView>(panel, "Image_icon");
        cell->name_ = child<engine::Text>(panel, "Text_name");
        cell->level_ = child<engine::Text>(panel, "Text_level");
        cell->fight_ = child<engine::Text>(panel, "Text_fight");
        for (std::size_t i = 0; i < cell->stars_.size(); ++i) {
            cell->stars_[i] = child<engine::ImageView>(panel, "Image_star" + std::to_string(i + 1));
        }
    }
    bool complete = cell->view_ && cell->frame_ && cell->icon_ && cell->name_ && cell->level_ && cell->fight_;
    for (const auto& star : cell->stars_) complete = complete && star;
    if (!complete) {
        Log::logError("HundunCardCell: the layout", kLayout, "cannot be used");
        return nullptr;
    }
    // The panel is taken out of the loaded tree so that the caller can add it to a parent of its
    // own; view_ keeps it alive meanwhile.
    panel->removeFromParent();
    // Needed for the click listener that the owner of the cell adds to the view.
    panel->setTouchEnabled(true);
    for (const auto& star : cell->stars_) star->loadTexture(kStar);
    // The quality colours are outlined: the card is dark.
    cell->name_->enableOutline(engine::Color4B::BLACK, 1);
    return cell;
}

// Call before showStar(), which reads cardId_. An id not in the table gives an empty name and
// colour 1.
void HundunCardCell::setCard(int cardId) {
    cardId_ = cardId;
    const auto& conf = HundunCardModel::instance().getConfByCardId(cardId);
    frame_->loadTexture(hunduncardlook::itemFramePath(conf.color));
    icon_->loadTexture(hunduncardlook::iconPath(cardId));
    name_->setString(conf.name);
    name_->setTextColor(hunduncardlook::qualityColor(conf.color));
}

// Can be called again on the same cell: the grey states are set both ways, so a card drawn as not
// owned regains its colours once it has a star.
void HundunCardCell::showStar(int star) {
    const auto& model = HundunCardModel::instance();
    const auto& row = model.getStarConfByCardId(cardId_, star);
    level_->setString(std::to_string(star == 0 ? 1 : row.level));
    grey_ = star < 0;
    engineUIHelper::setIsGray(grey_, icon_.get());
    if (star < 0) {
        fight_->setString("0");
    } else if (!row.attrs.empty()) {
        fight_->setString(std::to_string(ItemModel::countFightValue(row.attrs)));
    }
    lit_ = hunduncardlook::litMarks(star);
    // At star 8, 8 mod 6 = 2: marks 0 and 1 are coloured, 2 to 4 grey.
    for (int i = 0; i < static_cast<int>(stars_.size()); ++i) {
        engineUIHelper::setIsGray(i >= lit_, stars_[static_cast<std::size_t>(i)].get());
    }
}

// The dot's state lives in the view alone, and isRed() reads it back from there.
void HundunCardCell::setRed(bool red) { view_->setNoticeVisibleState(red); }

bool HundunCardCell::isRed() const { return view_->getNoticeVisibleState(); }

std::string HundunCardCell::levelText() const { return level_->getString(); }
std::string HundunCardCell::fightText() const { return fight_->getString(); }
std::string HundunCardCell::nameText() const { return name_->getString(); }
