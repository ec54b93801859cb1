/*
 * Builds one list entry per configured look and redraws the detail side for the entry selected. A
 * click on an entry goes to updateShowWin, which fills figure, attributes, skill and material;
 * activation and wearing only send requests through BringUpModel. The selection is a position
 * counted from 1, with 0 for none, so each access to modelIdList_ subtracts 1. modelIdList_ and
 * clothesItems_ run in parallel and must grow together.
 */
#include "gamecore/systems/bringup/view/BringUpClothesWin.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/role/view/SkillTips.h"

BringUpClothesWin::BringUpClothesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    _windowName = kWindowName;
    auto& model = BringUpModel::instance();
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    materialSlot_ = BagSlot::create();
    materialSlot_->view->setAnchorPoint({0, 0});
    requiredWidget<engine::Widget>("materialSlot")->addChild(materialSlot_->view);
    // Sends the look's id and changes nothing on screen itself. The test keeps position 0, nothing
    // selected, from indexing before the start of the list.
    requiredWidget<engine::Button>("activeBtn")->addClickEventListener([this](engine::Widget*) {
        if (selectIndex_ > 0) {
            BringUpModel::instance().requestChildClothesActivate(modelIdList_[static_cast<std::size_t>(selectIndex_ - 1)]);
        }
    });
    auto skill = requiredWidget<engine::ImageView>("image_skill");
    skill->setTouchEnabled(true);
    skill->addClickEventListener([this](engine::Widget*) {
        // Stays 0 until a look with a skill has been shown, so there is nothing to open before
        // that.
        if (skillId_ == 0) return;
        if (auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().showWindow(SkillTips::kWindowName))) {
            tips->showthisLevel(skillId_, false, true);
        }
    });
    auto list = requiredWidget<engine::ListView>("tabList");
    for (const auto& [id, look] : BringUpConfig::getChildClothesCof()) {
        auto root = resourceHelper::loadCSB(kItemLayout).getNode();
        auto item = root ? engine::seekWidgetByName<engine::Widget>(root.get(), "model") : nullptr;
        // A look whose layout or "model" widget is missing is skipped before either vector grows,
        // which keeps the two in step.
        if (!item) continue;
        // The entry must leave its loaded root before the list can become its parent. The shared
        // pointer keeps it alive in between.
        item->removeFromParent();
        if (auto name = engine::seekWidgetByName<engine::Text>(item.get(), "name")) name->setString(look.name);
        if (auto icon = engine::seekWidgetByName<engine::ImageView>(item.get(), "icon")) {
            icon->loadTexture(ItemConfig::getItemIcon(look.needItem));
        }
        modelIdList_.push_back(id);
        clothesItems_.push_back(item);
        // Taken after the push, so it counts from 1: the first look gets position 1 and is found
        // at modelIdList_[0]. The click handler holds it by value.
        const int position = static_cast<int>(modelIdList_.size());
        item->setTouchEnabled(true);
        item->addClickEventListener([this, position](engine::Widget*) { updateShowWin(position); });
        list->pushBackCustomItem(item);
    }
    requiredWidget<engine::Button>("changeBtn")->addClickEventListener([this](engine::Widget*) { clickChange(); });
    // selectIndex_ is still 0 here, so position 1 passes the "already selected" test and gets
    // drawn.
    if (!modelIdList_.empty()) updateShowWin(1);
    flushClothesItemShow();
    // Sent last, when the entries and the first selection already exist for the reply to redraw.
    model.requestChildClothesData();
}

void BringUpClothesWin::clickChange() {
    if (selectIndex_ <= 0) return;
    const int id = modelIdList_[static_cast<std::size_t>(selectIndex_ - 1)];
    auto& model = BringUpModel::instance();
    // Works as a toggle: when the selected look is the one worn, the plain model is requested,
    // otherwise the look itself.
    model.requestTransform(model.getCurModelId() == id ? BringUpModel::kPlainModel : id);
}

void BringUpClothesWin::updateShowWin(int index) {
    // Selecting the shown position again does nothing, so this call cannot be used to refresh the
    // owned material count of the current look.
    if (index == selectIndex_ || index < 1 || index > static_cast<int>(modelIdList_.size())) return;
    const int id = modelIdList_[static_cast<std::size_t>(index - 1)];
    const auto* look = BringUpConfig::getClothesConfByModelId(id);
    // Leaves before anything is drawn, so the earlier selection and its display stay together.
    if (!look) return;
    auto& model = BringUpModel::instance();
    setItemIsActivate(model.getClothesActivate().count(id) > 0);
    auto avatar = requiredWidget<engine::Widget>("avatarBg");
    // The previous figure has to go first, or the new one would be added beside it.
    avatar->removeAllChildren();
    // With adopt flag 2 the figure uses the look's id plus 1000: look 5 is shown as body 1005,
    // otherwise as 5. Requests keep using the plain id.
    const int body = model.getAdoptFlag() == 2 ? id + 1000 : id;
    if (auto figure = EntityManager::instance().displayModels().createShowChildModel(avatar.get(), body)) {
        figure->setPosition(avatar->getContentSize().width / 2, 0);
        figure->setScale(1.5f);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A look with fewer than three attributes fills the remaining rows from a default
        // Attribute, so the texts of the look shown before are overwritten.
        const Attribute a = i < look->attrs.size() ? look->attrs[i] : Attribute{};
        requiredWidget<engine::Text>(fmt::format("text_attr_type_{}", k))
            ->setString(std::string(getAttributeTypeText(a.type).value_or("")));
        requiredWidget<engine::Text>(fmt::format("text_attr_value_{}", k))->setString(stringEX::numberText(a.value));
        if (const auto icon = SetAttributeTypeTexture(a.type)) {
            requiredWidget<engine::ImageView>(fmt::format("image_attr_type_{}", k))
                ->loadTexture(*icon, engine::TextureResType::Frame);
        }
    }
    requiredWidget<engine::Text>("fightAtlas")->setString(std::to_string(ItemModel::countFightValue(look->attrs)));
    auto skillPanel = requiredWidget<engine::Widget>("panel_skill");
    skillPanel->setVisible(look->skillId != 0);
    if (look->skillId != 0) {
        skillId_ = look->skillId;
        requiredWidget<engine::ImageView>("image_skill")->loadTexture(SkillConfig::get_skill_icon(look->skillId));
    }
    materialSlot_->setIconByItemId(look->needItem);
    materialSlot_->setClickToOpenTips();
    const int owned = ItemModel::instance().getItemCountById(look->needItem);
    requiredWidget<engine::Text>("totalJinjiedan")->setString(std::to_string(look->needItemCount));
    requiredWidget<engine::Text>("matiralNum")->setString(std::to_string(owned));
    // Marks the button when the material suffices: with 5 needed, owning 4 gives no mark and
    // owning 5 does.
    requiredWidget<engine::Widget>("activeBtn")->setNoticeVisibleState(owned >= look->needItemCount);
    // Set before updateChangeBtn, which reads the selection to choose its caption.
    selectIndex_ = index;
    updateChangeBtn();
}

// Redraws every entry from the activated set: grey until activated, and marked only when not yet
// activated and the material suffices. It then switches the panels of the selected look, but not
// its figure or texts.
void BringUpClothesWin::flushClothesItemShow() {
    const auto& active = BringUpModel::instance().getClothesActivate();
    for (std::size_t i = 0; i < modelIdList_.size(); ++i) {
        const int id = modelIdList_[i];
        const auto* look = BringUpConfig::getClothesConfByModelId(id);
        const bool on = active.count(id) > 0;
        auto& item = clothesItems_[i];
        for (const char* name : {"icon", "bg"}) {
            if (auto w = engine::seekWidgetByName<engine::Widget>(item.get(), name)) engineUIHelper::setIsGray(!on, w.get());
        }
        item->setNoticeVisibleState(!on && look &&
                                    ItemModel::instance().getItemCountById(look->needItem) >= look->needItemCount);
    }
    if (selectIndex_ > 0) {
        setItemIsActivate(active.count(modelIdList_[static_cast<std::size_t>(selectIndex_ - 1)]) > 0);
    }
}

// The activated panel and the change button are shown together, and the cost panel only in their
// place.
void BringUpClothesWin::setItemIsActivate(bool flag) {
    requiredWidget<engine::Widget>("panel_forever")->setVisible(flag);
    requiredWidget<engine::Widget>("changeBtn")->setVisible(flag);
    requiredWidget<engine::Widget>("panel_consume")->setVisible(!flag);
}

void BringUpClothesWin::updateChangeBtn() {
    if (selectIndex_ <= 0) return;
    const int id = modelIdList_[static_cast<std::size_t>(selectIndex_ - 1)];
    // The same comparison as in clickChange, so the caption names what a click will request.
    requiredWidget<engine::Button>("changeBtn")
        ->setTitleText(BringUpModel::instance().getCurModelId() == id ? "取消幻化" : "幻化");
}
