/*
 * Drives the divine-artifact page: a main panel with a left and a right artifact, and a detail
 * panel for the one opened, swapped by visibility. The constructor binds the layout's widgets and
 * wires the taps; updateData fills the main panel from the model's records. openSide leads to
 * drawSide, which draws the detail panel and remembers the artifact, star and pill items it drew.
 * The taps act on those remembered ids, and updateContent compares them with the new record to
 * notice a star-up. Nothing here changes the records: the train tap sends a request, and the page
 * is redrawn from the model.
 */
#include "gamecore/systems/ancient/view/ShenXuLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/ancient/view/ShenXuTips.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

// Throws instead of returning null, so every member the constructor fills this way is non-null and
// the other methods use it unchecked. Widgets inside a cloned attribute row are looked up directly
// and checked one by one.
template <typename T>
std::shared_ptr<T> shenXuWidget(const engine::Node* root, std::string_view name) {
    auto w = engine::seekWidgetByName<T>(root, name);
    if (!w) throw std::runtime_error(fmt::format("the divine-artifact page lacks {}", name));
    return w;
}

// Only the stage goes into the name. The star count within the stage, the second half of the pair,
// is shown by the star images in drawSide.
std::string shenXuStageName(int id, int star) {
    const auto [stage, shown] = AncientConfig::getSXShenQiShowStarNum(id, star);
    return AncientConfig::getSXShenqiName(id) + Num2Cn(stage) + "阶";
}

// Sides count from 1: side 1 reads entry 0, side 2 entry 1. Side 0 becomes -1, wraps to the
// largest size_t and fails the bound check, so it gives null just as a list that is too short
// does. The pointer refers into the model's own list, so fetch it anew instead of keeping it.
const AncientModel::ShenXuRecord* shenXuRecordAt(int side) {
    auto& list = AncientModel::instance().getShenXuData();
    const auto index = static_cast<std::size_t>(side - 1);
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

ShenXuLayer::ShenXuLayer() {
    // The cast gives null both when nothing was loaded and when the root is not a widget; either
    // case ends in the throw below.
    view = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout, false).getNode());
    if (!view) throw std::runtime_error(std::string("the divine-artifact page layout ") + kLayout + " cannot be loaded");
    const auto* r = view.get();
    mainPanel_ = shenXuWidget<engine::Widget>(r, "Panel_main");
    leftName_ = shenXuWidget<engine::Text>(r, "Text_leftName");
    rightName_ = shenXuWidget<engine::Text>(r, "Text_rightName");
    leftModelPanel_ = shenXuWidget<engine::Widget>(r, "Panel_leftModel");
    rightModelPanel_ = shenXuWidget<engine::Widget>(r, "Panel_rightModel");
    leftRed_ = shenXuWidget<engine::Widget>(r, "Image_left_RedPoint");
    rightRed_ = shenXuWidget<engine::Widget>(r, "Image_right_RedPoint");
    skillPanel_ = shenXuWidget<engine::Widget>(r, "Panel_skill");
    skillIcon_ = shenXuWidget<engine::ImageView>(r, "Image_skillIcon");
    contentPanel_ = shenXuWidget<engine::Widget>(r, "Panel_content");
    return_ = shenXuWidget<engine::Button>(r, "Button_return");
    shenqiName_ = shenXuWidget<engine::Text>(r, "Text_shenqiName");
    shenqiModelPanel_ = shenXuWidget<engine::Widget>(r, "Panel_shenqiModel");
    lingdanPanel_ = shenXuWidget<engine::Widget>(r, "Panel_lingdan");
    lingdanIcon_ = shenXuWidget<engine::ImageView>(r, "Image_lingdan");
    xiandanPanel_ = shenXuWidget<engine::Widget>(r, "Panel_xiandan");
    xiandanIcon_ = shenXuWidget<engine::ImageView>(r, "Image_xiandan");
    fight_ = shenXuWidget<engine::Text>(r, "fightAtlas");
    props_ = shenXuWidget<engine::ListView>(r, "ListView_props");
    propTemplate_ = shenXuWidget<engine::Widget>(r, "Panel_prop");
    starsPanel_ = shenXuWidget<engine::Widget>(r, "Panel_stars");
    materialPanel_ = shenXuWidget<engine::Widget>(r, "Panel_material");
    itemsPanel_ = shenXuWidget<engine::Widget>(r, "Panel_items");
    itemName_ = shenXuWidget<engine::Text>(r, "itemName");
    needCount_ = shenXuWidget<engine::Text>(r, "item_need_count");
    train_ = shenXuWidget<engine::Button>(r, "btn_train");
    effectPanel_ = shenXuWidget<engine::Widget>(r, "Panel_effect");

    // Reset.
    contentPanel_->setVisible(false);
    leftRed_->setVisible(false);
    rightRed_->setVisible(false);
    // The list gets a visible clone as its row model, and the template in the layout is then
    // hidden. Handing over a hidden row would make the rows cloned from it hidden too.
    auto row = propTemplate_->clone();
    row->setVisible(true);
    props_->setItemModel(row);
    propTemplate_->setVisible(false);
    fight_->setString("0");
    itemName_->setString("");
    needCount_->setString("");

    for (auto& panel : {leftModelPanel_, rightModelPanel_, skillPanel_, lingdanPanel_, xiandanPanel_}) {
        panel->setTouchEnabled(true);
    }
    // The listeners capture this, so the layer must stay at its address for as long as its widgets
    // can be tapped.
    leftModelPanel_->addClickEventListener([this](engine::Widget*) { openSide(1); });
    rightModelPanel_->addClickEventListener([this](engine::Widget*) { openSide(2); });
    skillPanel_->addClickEventListener([this](engine::Widget*) { clickSkill(); });
    lingdanPanel_->addClickEventListener([this](engine::Widget*) { clickPill(AncientModel::SHENXU_DAN_TYPE::LINGDAN); });
    xiandanPanel_->addClickEventListener([this](engine::Widget*) { clickPill(AncientModel::SHENXU_DAN_TYPE::XIANDAN); });
    return_->addClickEventListener([this](engine::Widget*) { clickReturn(); });
    train_->addClickEventListener([this](engine::Widget*) { clickTrain(); });
}

void ShenXuLayer::requestData() { AncientModel::instance().requestShenXuUIData(); }

// Places the model at the panel's centre, shifted by the offsets in the artifact's table row: a
// panel 200 wide with modelX -10 puts it at x 90. Returns null for an id without a row, and
// callers must cope with that.
std::shared_ptr<ShowModelNode> ShenXuLayer::makeModel(engine::Widget& panel, int id) {
    const auto* conf = AncientConfig::getSXShenqiConfById(id);
    if (!conf) return nullptr;
    const auto size = panel.getContentSize();
    auto model = EntityManager::instance().displayModels().createArtifactShowModel(
        &panel, conf->modelId, size.width / 2 + static_cast<float>(conf->modelX),
        size.height / 2 + static_cast<float>(conf->modelY));
    if (model) model->setScale(static_cast<float>(conf->modelScale));
    return model;
}

// A side without a record or a table row is skipped and keeps what it showed. The model of a side
// is created once; later calls rewrite only the name.
void ShenXuLayer::updateData() {
    for (int side = 1; side <= 2; ++side) {
        const auto* record = shenXuRecordAt(side);
        if (!record || !AncientConfig::getSXShenqiConfById(record->shenQiId)) continue;
        auto& model = side == 1 ? leftModel_ : rightModel_;
        if (!model) model = makeModel(side == 1 ? *leftModelPanel_ : *rightModelPanel_, record->shenQiId);
        (side == 1 ? leftName_ : rightName_)->setString(shenXuStageName(record->shenQiId, record->starNum));
    }
    const auto [row, active] = AncientConfig::getSXNowSkillConf();
    if (row && row->skillId != 0) skillIcon_->loadTexture(SkillConfig::get_skill_icon(row->skillId));
    checkRedPoint();
}

void ShenXuLayer::openSide(int side) {
    mainPanel_->setVisible(false);
    contentPanel_->setVisible(true);
    drawSide(side);
}

bool ShenXuLayer::detailShown() const { return contentPanel_->isVisible(); }

// lastShowType_ is set before the record is checked, so a side opened before its data has arrived
// is still the one updateContent draws later. Without a record or table row only the red points
// are refreshed.
void ShenXuLayer::drawSide(int side) {
    lastShowType_ = side;
    const auto* record = shenXuRecordAt(side);
    const auto* conf = record ? AncientConfig::getSXShenqiConfById(record->shenQiId) : nullptr;
    if (!record || !conf) {
        checkRedPoint();
        return;
    }
    const int id = record->shenQiId;
    const int star = record->starNum;
    chooseShenQiId_ = id;
    shenqiName_->setString(shenXuStageName(id, star));
    // The model is rebuilt only when another artifact is shown or none is held, so a redraw after
    // a star-up or a pill keeps the running model. The old node must leave the panel first, or two
    // models would overlap.
    if (!sqContentModel_ || contentModelId_ != id) {
        if (sqContentModel_) sqContentModel_->removeFromParent();
        sqContentModel_ = makeModel(*shenqiModelPanel_, id);
        contentModelId_ = id;
    }
    LingDanItemId_ = conf->lingdanItemid;
    XianDanItemId_ = conf->xiandanItemid;
    lingdanIcon_->loadTexture(ItemConfig::getItemIcon(conf->lingdanItemid));
    lingdanIcon_->ignoreContentAdaptWithSize(true);
    xiandanIcon_->loadTexture(ItemConfig::getItemIcon(conf->xiandanItemid));
    xiandanIcon_->ignoreContentAdaptWithSize(true);
    drawAttrs(id, star, record->lingDanUseNum, record->xianDanUseNum);

    if (const auto* cur = AncientConfig::getSXShenQIStarConf(id, star)) {
        const int lastStage = conf->StarConf.empty() ? 0 : conf->StarConf.back().stage;
        // Star numbers run on across stages, so a stage's own stars are its top star minus the top
        // star of the stage before. Every stage but the last shows one slot fewer. If stages
        // topped out at 11 and 22, the second would have 11 stars and 10 slots, or 11 slots if it
        // were the last.
        int slots = AncientConfig::getShenQIStageMaxStarNum(id, cur->stage) -
                    AncientConfig::getShenQIStageMaxStarNum(id, cur->stage - 1);
        if (cur->stage < lastStage) --slots;
        const int shown = AncientConfig::getSXShenQiShowStarNum(id, star).second;
        // The star images form a pool that only grows, placed at x 20, 60, 100 and so on. A stage
        // with fewer slots hides the surplus in the loop below instead of removing it.
        while (static_cast<int>(starImgs_.size()) < slots) {
            auto img = engine::ImageView::create(kStarGrey, engine::TextureResType::Frame);
            img->setAnchorPoint({0.5f, 0.5f});
            img->setPosition({20.0f + 40.0f * static_cast<float>(starImgs_.size()), starsPanel_->getContentSize().height / 2});
            starsPanel_->addChild(img);
            starImgs_.push_back(img);
        }
        for (std::size_t i = 0; i < starImgs_.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            starImgs_[i]->setVisible(n <= slots);
            starImgs_[i]->loadTexture(n <= shown ? kStarLit : kStarGrey, engine::TextureResType::Frame);
        }
        // The material and its count belong to the star after the current one. With no such star
        // the material panel is hidden and the train button goes dark and stops taking touches.
        const auto* next = AncientConfig::getSXShenQIStarConf(id, star + 1);
        if (next) {
            materialPanel_->setVisible(true);
            if (next->needItemId != 0) {
                // The old slot's view is taken out before the new one is added, otherwise each
                // redraw would stack another slot on the panel.
                if (materialSlot_) materialSlot_->view->removeFromParent();
                materialSlot_ = BagSlot::create();
                materialSlot_->setIconByItemId(next->needItemId);
                // The id is copied so that the click handler holds a plain number and not a
                // pointer into the table row.
                const int item = next->needItemId;
                materialSlot_->setClickEvent([item] { TipsModel::instance().openTipsByItemId(item); });
                const auto size = itemsPanel_->getContentSize();
                materialSlot_->view->setAnchorPoint({0.5f, 0.5f});
                materialSlot_->view->setPosition({size.width / 2, size.height / 2});
                itemsPanel_->addChild(materialSlot_->view);
                itemName_->setString(ItemConfig::getItemNameByItemId(item).value_or(""));
                needCount_->setString(
                    fmt::format("{}/{}", ItemModel::instance().getItemCountById(item), next->needItemCnt));
            }
        } else {
            materialPanel_->setVisible(false);
        }
        train_->setTouchEnabled(next != nullptr);
        train_->setBright(next != nullptr);
        // Compares addresses, not values, so it relies on the star lookup returning a pointer into
        // this same StarConf list.
        const bool last = &conf->StarConf.back() == cur;
        // The order of the tests matters: the table's last star also can have all its slots lit,
        // and it must read as full level, not as a breakthrough.
        train_->setTitleText(last ? "已满级" : shown == slots ? "突破" : "修炼");
    }
    // updateContent detects a star-up by these two values, so they are written only after a full
    // draw.
    lastDrawnStar_ = star;
    lastDrawnId_ = id;
    checkRedPoint();
}

// Rebuilds the attribute rows, one per attribute of the current star, with the pills counted in.
// The fight value is computed from these same floored values, so it agrees with the rows on
// screen.
void ShenXuLayer::drawAttrs(int id, int star, int lingDanUseNum, int xianDanUseNum) {
    props_->removeAllItems();
    const auto* conf = AncientConfig::getSXShenqiConfById(id);
    const double prop = conf ? conf->xiandanProp : 0.0;
    const auto cur = AncientConfig::getSXShenQiAttrs(id, star);
    const auto next = AncientConfig::getSXShenQiAttrs(id, star + 1);
    AttributeList shown;
    for (const auto& a : cur) {
        double l = 0;
        if (conf) {
            for (const auto& add : conf->lingdanAdd) {
                if (add.type == a.type) l = add.value * lingDanUseNum;
            }
        }
        // The first pill adds a flat amount per use, and the second raises the sum by prop
        // ten-thousandths per use. With a base of 1000, 50 per use times 2, and prop 2500 used
        // twice: 1100 + 1100 * 0.25 * 2 = 1650.
        const double x = (a.value + l) * prop / 10000 * xianDanUseNum;
        const double value = std::floor(a.value + l + x);
        shown.push_back({a.type, value});
        props_->pushBackDefaultItem();
        auto row = props_->getItems().back();
        const auto* rr = row.get();
        auto icon = engine::seekWidgetByName<engine::ImageView>(rr, "Image_icon");
        if (const auto path = SetAttributeTypeTexture(a.type); icon && path) {
            icon->loadTexture(*path, engine::TextureResType::Frame);
        }
        auto type = engine::seekWidgetByName<engine::Text>(rr, "Text_type");
        auto val = engine::seekWidgetByName<engine::Text>(rr, "Text_value");
        if (type) type->setString(std::string(getAttributeTypeText(a.type).value_or("")));
        if (val) val->setString(std::to_string(static_cast<long long>(value)));
        if (type && val) engineUIHelper::adjustText(type.get(), val.get(), 5);
        auto flag = engine::seekWidgetByName<engine::Widget>(rr, "upFlag");
        auto up = engine::seekWidgetByName<engine::Text>(rr, "text_upValue");
        const Attribute* nextA = nullptr;
        for (const auto& n : next) {
            if (n.type == a.type) nextA = &n;
        }
        // The arrow and the gain are shown only if the next star has the same attribute type.
        if (flag) flag->setVisible(nextA != nullptr);
        if (up) {
            up->setVisible(nextA != nullptr);
            if (nextA) {
                // The flat pill amount is the same at both stars and cancels out, so only the
                // percentage applies: from 1000 to 1200 at 50 percent shows 300. The gain is
                // floored by itself and may differ by one from the difference of two floored rows.
                up->setString(std::to_string(static_cast<long long>(
                    std::floor((nextA->value - a.value) * (1 + prop / 10000 * xianDanUseNum)))));
            }
        }
    }
    fight_->setString(std::to_string(ItemModel::countFightValue(shown)));
}

// Does nothing until a side has been opened, since lastShowType_ is 0 until then. The star
// comparison must come before drawSide, which overwrites the remembered star. The id is compared
// as well, so that switching to another artifact does not count as a star-up.
void ShenXuLayer::updateContent() {
    if (lastShowType_ == 0) return;
    const auto* record = shenXuRecordAt(lastShowType_);
    if (record && record->shenQiId == lastDrawnId_ && record->starNum != lastDrawnStar_) {
        // A star-up: a stage's top star (the table's last included) plays the stage-up effect.
        if (const auto* cur = AncientConfig::getSXShenQIStarConf(record->shenQiId, record->starNum)) {
            if (record->starNum == AncientConfig::getShenQIStageMaxStarNum(record->shenQiId, cur->stage)) {
                EffectManage::playUIEffect(effectPanel_.get(), kStageUpEffect, effectPanel_->getContentSize().width / 2,
                                           effectPanel_->getContentSize().height / 2, 1, {}, true);
            }
        }
        // drawSide redraws only the detail panel; the main panel's name carries the stage and has
        // to be refreshed here.
        updateData();
    }
    drawSide(lastShowType_);
}

// A side's dot lights when a star-up, or either pill, is available for its artifact; a missing
// record gives no dot. The marks on the button and pill icons split the same three checks, but
// only while an artifact is chosen.
void ShenXuLayer::checkRedPoint() {
    auto& model = AncientModel::instance();
    const auto dot = [&model](const AncientModel::ShenXuRecord* r) {
        return r && (model.checkUpStarMaterial(r->shenQiId, r->starNum) || model.checkLingDan(r->shenQiId) ||
                     model.checkXianDan(r->shenQiId));
    };
    leftRed_->setVisible(dot(shenXuRecordAt(1)));
    rightRed_->setVisible(dot(shenXuRecordAt(2)));
    if (chooseShenQiId_) {
        const int id = *chooseShenQiId_;
        train_->setNoticeVisibleState(model.checkUpStarMaterial(id, model.getShenXuShenQiStar(id)));
        lingdanIcon_->setNoticeVisibleState(model.checkLingDan(id));
        xiandanIcon_->setNoticeVisibleState(model.checkXianDan(id));
    }
}

// Clearing the ids makes the pill and train taps do nothing until a side is drawn again. Dropping
// the model and its id makes the next drawSide build a fresh one, and emptying the effect panel
// ends a stage-up effect still playing there.
void ShenXuLayer::clickReturn() {
    chooseShenQiId_.reset();
    LingDanItemId_.reset();
    XianDanItemId_.reset();
    if (sqContentModel_) sqContentModel_->removeFromParent();
    sqContentModel_.reset();
    contentModelId_ = 0;
    effectPanel_->removeAllChildren();
    contentPanel_->setVisible(false);
    mainPanel_->setVisible(true);
}

// Any type other than LINGDAN is handled as the second pill. Without a chosen artifact the tap is
// ignored.
void ShenXuLayer::clickPill(int danType) {
    const bool ling = danType == AncientModel::SHENXU_DAN_TYPE::LINGDAN;
    const auto& item = ling ? LingDanItemId_ : XianDanItemId_;
    if (!chooseShenQiId_ || !item) return;
    auto win = UIManager::instance().showWindow(LingXianDanTips::kWindowName);
    // The cast gives null for a missing window as well as for one of another type, so setInfo runs
    // only on the right tips window.
    if (auto* tips = dynamic_cast<LingXianDanTips*>(win.get())) tips->setInfo(*chooseShenQiId_, *item, danType);
}

// Only sends the request; the star, the material count and the button change when the page is next
// redrawn from the model.
void ShenXuLayer::clickTrain() {
    if (chooseShenQiId_) AncientModel::instance().requestShenXuUpStar(*chooseShenQiId_);
}

void ShenXuLayer::clickSkill() { UIManager::instance().showWindow(ShenXuSkillTips::kWindowName); }

// Checks visibility as well as the texture, because the pool may hold hidden images left from a
// stage with more slots.
int ShenXuLayer::litStars() const {
    int n = 0;
    for (const auto& img : starImgs_) {
        if (img->isVisible() && img->getRenderFile() == kStarLit) ++n;
    }
    return n;
}

// Counts visible images, not the pool's size, which stays at the largest slot count drawn so far.
int ShenXuLayer::starSlots() const {
    int n = 0;
    for (const auto& img : starImgs_) n += img->isVisible() ? 1 : 0;
    return n;
}
