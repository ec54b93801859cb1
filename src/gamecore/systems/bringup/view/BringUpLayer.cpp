/*
 * Builds the child-rearing page and keeps it in step with BringUpModel. The constructor wires both
 * the adoption panel and the child panel, shows one of them by the adopt flag, and then asks the
 * model for data. Taps mostly end in a model request and do not redraw the result themselves; the
 * flush methods redraw one part each from the model or from their arguments. childGrade_ remembers
 * the grade last drawn, so a repeated grade costs nothing, and skillId_ remembers the look's skill
 * for its tip. The manual and the automatic advance share advanceOnce(), so both pass the same
 * checks.
 */
#include "gamecore/systems/bringup/view/BringUpLayer.h"

#include <fmt/format.h>

#include <cmath>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttrTypes.h"
#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpClothesWin.h"
#include "gamecore/systems/bringup/view/ChildGearSlots.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "outside/GUIRichText.h"
#include "engine/ui/RichText.h"

namespace {

// Colours of the owned material count: the first once the owned amount reaches the needed one, the
// second while it is below.
constexpr engine::Color4B kRearEnough{0x85, 0xF4, 0x8A, 255};
constexpr engine::Color4B kRearShort{255, 0, 0, 255};

std::string childAttrText(const Attribute& a) { return tipstext::displayText(getAttributeValue(a.type, a.value)); }

}  // namespace

// The order matters: the init calls create the slots and store the digit positions that the flush
// methods use, so they come before the first refresh and before any request whose reply could
// trigger one.
BringUpLayer::BringUpLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("image_bg"), "async_ui/bring_up/bring_up_bg.png");
    GUIWindow::setUITextureAsync(widget("image_bg_2"), "async_ui/bring_up/clothes_bg.png");
    initNoChildPanel();
    initChildPanel();
    flushChildPanelShow();
    auto& model = BringUpModel::instance();
    model.requestBringUpWinData();
    model.requestBlessData();
}

BringUpLayer::~BringUpLayer() {
    // Stopped here as well as in destroy(), so the timer ends whichever way the page goes. The
    // bound callback captures this and must not run once the page is gone.
    auto_.stopTimer();
}

void BringUpLayer::destroy() {
    auto_.stopTimer();
}

// ---- building ----

void BringUpLayer::initNoChildPanel() {
    // Model 1000 stands for the son and 2000 for the daughter; flushChildModel() applies the same
    // offset of 1000 when the adopt flag is 2.
    for (const auto& [panelName, modelId] : {std::pair{"panel_son_model", 1000}, std::pair{"panel_girl_model", 2000}}) {
        auto panel = widget(panelName);
        auto figure = EntityManager::instance().displayModels().createShowChildModel(panel.get(), modelId);
        if (figure) {
            figure->setPosition(panel->getContentSize().width / 2, 0);
            figure->setScale(1.5f);
        }
    }
    // Row 0 of the adoption table holds the bond grade and row 1 the price. A row that is absent
    // counts as 0, and clickAdopt() reads the table the same way, so text and check agree.
    const auto& adopt = BringUpConfig::getAdoptConf();
    const int bond = adopt.size() > 0 ? adopt[0].value : 0;
    const int price = adopt.size() > 1 ? adopt[1].value : 0;
    auto tip1 = widget("panel_tip_1");
    // In a fmt string a doubled brace prints a single one: {{c=32373b}} reaches the rich text as
    // the colour tag {c=32373b}, while the plain {} takes the bond grade.
    auto rich1 = GUIRichText::create(
        fmt::format("{{c=32373b}}结为仙侣后， 情缘等级达到{}级{{c=2669a8}}【执子之手，与子偕老】{{c=32373b}}可立即领养", bond),
        tip1->getContentSize().width, 20, {0x32, 0x37, 0x3b});
    rich1->view()->setAnchorPoint({0, 0});
    tip1->addChild(rich1->view());
    auto tip2 = widget("panel_tip_2");
    auto rich2 = GUIRichText::create(fmt::format("{{c=32373b}}也可花费{{c=2669a8}}{}元{{c=32373b}}宝进行领养", price),
                                     tip2->getContentSize().width * 2, 20, {0x32, 0x37, 0x3b});
    rich2->view()->setAnchorPoint({0, 0});
    tip2->addChild(rich2->view());
    // The argument is sent on as the sex of the child: 1 for the son, 2 for the daughter.
    widget("btn_get_son")->addClickEventListener([this](engine::Widget*) { clickAdopt(1); });
    widget("btn_get_girl")->addClickEventListener([this](engine::Widget*) { clickAdopt(2); });
}

void BringUpLayer::initChildPanel() {
    auto joint = widget<engine::ImageView>("skillbg");
    // The id is optional; without one the icon keeps the texture it has from the layout, and
    // clickJointSkill() does nothing.
    if (const auto id = BringUpConfig::getTogetherSkillId()) joint->loadTexture(SkillConfig::get_skill_icon(*id));
    joint->setTouchEnabled(true);
    joint->addClickEventListener([this](engine::Widget*) { clickJointSkill(); });
    auto look = widget<engine::ImageView>("image_skill");
    // Hidden until flushClothesSkill() brings a skill id other than 0.
    look->setVisible(false);
    look->setTouchEnabled(true);
    look->addClickEventListener([this](engine::Widget*) { clickLookSkill(); });
    widget("btn_clothes")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(BringUpClothesWin::kWindowName); });
    widget("btn_go_fight")->addClickEventListener([this](engine::Widget*) { clickGoFight(); });
    // The layout positions of the second and third digit are saved before any grade is drawn,
    // because flushWinDataByChildGrade() moves these images and works out each new place from the
    // saved ones.
    agePos_[0] = widget("image_age_2")->getPosition();
    agePos_[1] = widget("image_age_3")->getPosition();
    // flushEquipList() dereferences these slots without a check, so they have to exist before the
    // first equipment refresh.
    equipSlots_ = childgear::buildSlots(
        *this, "ui/jpg/mount/8_", [this](int i) { clickEquipSlot(i); }, [this](int i) { clickWearArrow(i); });
    initUpStepPanel();
}

// Sets up the blessing bar, the growth material slot and the two advance buttons. The values shown
// here are starting ones: an empty bar, a count in the "short" colour and no auto-buy mark, which
// matches isAutoBuy_ being false.
void BringUpLayer::initUpStepPanel() {
    auto bar = widget<engine::LoadingBar>("blessLoadingBar");
    bar->setScale9Enabled(true);
    bar->setContentSize({278, 27});
    bar->setPercent(0);
    materialSlot_ = BagSlot::create();
    materialSlot_->view->setAnchorPoint({0, 0});
    widget("materialSlot")->addChild(materialSlot_->view);
    widget<engine::Text>("matiralNum")->setTextColor(kRearShort);
    widget("autoBuy")->setVisible(false);
    auto box = widget("select_buy_bg");
    box->setTouchEnabled(true);
    box->addClickEventListener([this](engine::Widget*) { clickAutoBuy(); });
    widget("btn_bring_up")->addClickEventListener([this](engine::Widget*) { advanceOnce(); });
    // The automatic run repeats the same step as the manual button, so the checks for the top
    // grade and for missing material, which also stop the run, live in one place.
    auto_.bind(widget<engine::Button>("btn_auto_bring_up"), [this] { advanceOnce(); });
    widget("btn_auto_bring_up")->addClickEventListener([this](engine::Widget*) { clickAutoBringUp(); });
    updateYuanbao();
}

// ---- refreshes ----

void BringUpLayer::flushChildPanelShow() {
    // An adopt flag that has not arrived yet counts as 0, so the page shows the adoption panel
    // until the model knows of a child.
    const bool child = BringUpModel::instance().getAdoptFlag().value_or(0) != 0;
    widget("panel_no_child")->setVisible(!child);
    widget("panel_child")->setVisible(child);
    // Without a child the rest is skipped. With one, this refreshes the arrows, material, red
    // points and fight button; the grade view, the worn gear and the blessing bar have flush
    // methods of their own and are not redrawn here.
    if (!child) return;
    BringUpModel::instance().searchEquip();
    flushHeihgtEquipList();
    flushMaterialCountAndRedPoint();
    flushClothesRedPoint();
    flushGoFightBtn();
}

// Redraws what depends on the grade: digits, attributes with their gains, fight value, material,
// stars and figure. A grade of 0 or less, or the one already drawn, is ignored, and a grade above
// the table's top is drawn as the top one.
void BringUpLayer::flushWinDataByChildGrade(int grade) {
    if (grade <= 0 || grade == childGrade_) return;
    const int top = BringUpConfig::getMaxStage();
    grade = std::min(grade, top);
    // At the top grade next equals grade, so the gains would come out as 0; atTop hides them
    // instead.
    const int next = std::min(grade + 1, top);
    // Sits after the early return, so a reply that repeats the drawn grade lets the automatic run
    // go on, while a change of grade ends it.
    stopAutoBringUp();
    const auto* row = BringUpConfig::getStageConfByGrade(grade);
    // Without a row the attributes, fight value and material keep their old content, but digits,
    // stars and figure are still drawn, since they come from the grade alone.
    if (!row) Log::logError("BringUpLayer: no stage row for grade", grade, "; the grade view keeps its rows");
    const auto* nextRow = BringUpConfig::getStageConfByGrade(next);
    const bool atTop = grade >= top;
    const auto [age, period] = BringUpConfig::getAgeAndPeriodByGrade(grade);
    // Each age has four periods and the number shown counts them through: age 1 period 1 gives 1,
    // age 2 period 1 gives 5, and age 3 period 2 gives (3 - 1) * 4 + 2 = 10.
    const int shown = (age - 1) * 4 + period;
    auto d1 = widget<engine::ImageView>("image_age_1");
    auto d2 = widget<engine::ImageView>("image_age_2");
    auto d3 = widget<engine::ImageView>("image_age_3");
    const auto digit = [](engine::ImageView& img, int n) {
        img.loadTexture(fmt::format("ui/up_step/{}.png", n), engine::TextureResType::Frame);
        img.setVisible(true);
    };
    // Back to the layout positions first: a two-digit number shifts both images, and the one-digit
    // and three-digit cases would otherwise inherit that shift.
    d2->setPosition(agePos_[0]);
    d3->setPosition(agePos_[1]);
    if (shown < 10) {
        d1->setVisible(false);
        d3->setVisible(false);
        digit(*d2, shown);
    } else if (shown < 100) {
        d1->setVisible(false);
        // Two digits use the second and third image, moved 10 to the left: 37 puts 3 in the second
        // and 7 in the third.
        digit(*d2, shown / 10);
        digit(*d3, shown % 10);
        d2->setPosition(agePos_[0].x - 10, agePos_[0].y);
        d3->setPosition(agePos_[1].x - 10, agePos_[1].y);
    } else {
        // Three digits use all three images: for 124, 124 / 100 = 1, 124 / 10 % 10 = 2 and 124 %
        // 10 = 4.
        digit(*d1, shown / 100);
        digit(*d2, shown / 10 % 10);
        digit(*d3, shown % 10);
    }
    if (row) {
        for (int i = 1; i <= 3; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            const bool has = k < row->attrs.size();
            // A row may have fewer than three attributes; an empty Attribute then fills the line,
            // so the index is never out of range and values of the former grade do not stay
            // behind.
            const Attribute a = has ? row->attrs[k] : Attribute{};
            widget<engine::Text>(fmt::format("text_attr_{}", i))
                ->setString(std::string(getAttributeTypeText(a.type).value_or("")));
            widget<engine::Text>(fmt::format("text_attr_value_{}", i))->setString(stringEX::numberText(a.value));
            if (const auto icon = SetAttributeTypeTexture(a.type)) {
                widget<engine::ImageView>(fmt::format("image_attr_{}", i))->loadTexture(*icon, engine::TextureResType::Frame);
            }
            // A gain is shown when there is a higher grade whose row has an attribute at this
            // position. The difference is taken by position, so both rows need the same attribute
            // order.
            const bool gain = !atTop && nextRow && k < nextRow->attrs.size();
            widget(fmt::format("upFlag_{}", i))->setVisible(gain);
            auto temp = widget<engine::Text>(fmt::format("text_attr_temp_{}", i));
            temp->setVisible(gain);
            if (gain) temp->setString(stringEX::numberText(nextRow->attrs[k].value - a.value));
        }
        // This value covers the stage attributes alone. flushEquipList() writes the same label
        // with the worn gear added, so the later of the two calls decides what is seen.
        const long long fight = ItemModel::countFightValue(row->attrs);
        widget<engine::Text>("AtlasLabel_4")->setString(std::to_string(fight));
        const bool gain = !atTop && nextRow;
        widget("upFlag")->setVisible(gain);
        auto total = widget<engine::Text>("tempTotalAddValue");
        total->setVisible(gain);
        if (gain) total->setString(std::to_string(ItemModel::countFightValue(nextRow->attrs) - fight));
        auto critName = widget<engine::Text>("criticalTxt");
        auto critValue = widget<engine::Text>("criticalValue");
        // The fourth attribute has its own pair of labels outside the loop and is hidden for rows
        // with three attributes or fewer.
        const bool fourth = row->attrs.size() > 3;
        critName->setVisible(fourth);
        critValue->setVisible(fourth);
        if (fourth) {
            critName->setString(std::string(getAttributeTypeText(row->attrs[3].type).value_or("")));
            critValue->setString("+ " + childAttrText(row->attrs[3]));
        }
        if (!row->item.ids.empty()) {
            materialSlot_->setIconByItemId(row->item.ids.front());
            materialSlot_->setClickToOpenTips();
        }
        widget<engine::Text>("totalJinjiedan")->setString(std::to_string(row->item.count));
    }
    // Six grades make one round of 0 to 5 stars: grade 1 gives 0, grade 5 gives 4, grade 6 gives 0
    // - 1 = -1 and so 5, and grade 7 starts again at 0. litStars() repeats this sum and has to
    // change with it.
    int stars = grade % 6 - 1;
    if (stars < 0) stars = 5;
    for (int i = 1; i <= 5; ++i) {
        widget<engine::ImageView>(fmt::format("Image_stars{}", i))
            ->loadTexture(i <= stars ? "ui/up_step/stars.png" : "ui/up_step/starsGrey.png", engine::TextureResType::Frame);
    }
    showInfant(age);
    // Stored last and after clamping, so it holds the grade really drawn; the early return above
    // and litStars() rely on it.
    childGrade_ = grade;
}

// Ages 1 and 2 show a looping effect in the infancy panel, and from age 3 on the model panel takes
// its place. The figure itself is put there by flushChildModel(), not here. The infancy panel is
// emptied in both cases, so an effect from an earlier age does not remain.
void BringUpLayer::showInfant(int age) {
    auto modelPanel = widget("panel_child_model");
    auto infancy = widget("panel_child_infancy");
    emptyPanel(infancy);
    if (age >= 3) {
        modelPanel->setVisible(true);
        infancy->setVisible(false);
        return;
    }
    modelPanel->setVisible(false);
    infancy->setVisible(true);
    const int adopt = BringUpModel::instance().getAdoptFlag().value_or(0);
    const auto size = infancy->getContentSize();
    const bool baby = age == 1;
    // The effect id is a base for the age plus the adopt flag: at age 1 a flag of 1 gives 302 and
    // 2 gives 303, at age 2 they give 304 and 305.
    keepEffect(infancy.get(), EffectManage::playUIEffectForEver(infancy.get(), (baby ? 301 : 303) + adopt,
                                                                size.width / 2, baby ? size.height / 2 : size.height * 0.7f,
                                                                99, {}, true));
}

void BringUpLayer::flushChildModel(int modelId) {
    auto panel = widget("panel_child_model");
    emptyPanel(panel);
    // The id passed in is that of the son's figure; a flag of 2 moves it to the daughter's, so
    // 1000 becomes 2000.
    if (BringUpModel::instance().getAdoptFlag().value_or(0) == 2) modelId += 1000;
    auto figure = EntityManager::instance().displayModels().createShowChildModel(panel.get(), modelId);
    if (figure) {
        figure->setPosition(panel->getContentSize().width / 2, 0);
        figure->setScale(1.5f);
    }
}

// Redraws the three worn pieces and adds their static attributes to the stage's fight value. An
// unknown or negative grade leaves everything as it is; a grade without a row contributes 0, and
// so does an empty slot or an item missing from the table.
void BringUpLayer::flushEquipList() {
    const auto grade = BringUpModel::instance().getChildGrade();
    if (!grade || *grade < 0) return;
    long long fight = 0;
    if (const auto* row = BringUpConfig::getStageConfByGrade(*grade)) fight = ItemModel::countFightValue(row->attrs);
    for (int i = 1; i <= 3; ++i) {
        const auto item = BringUpModel::instance().getItemByType(BringUpModel::kChildEquipType[i - 1]);
        // showWorn runs before the check for an empty slot, so a piece that was taken off also
        // gets its slot redrawn.
        childgear::showWorn(*equipSlots_[static_cast<std::size_t>(i - 1)], item);
        if (!item) continue;
        if (const auto* t = ItemConfig::getItemById(item->itemId)) fight += ItemModel::countFightValue(t->staitcAttrs);
    }
    widget<engine::Text>("AtlasLabel_4")->setString(std::to_string(fight));
}

void BringUpLayer::flushGoFightBtn() {
    // The title names what a tap will do, not the present state: flag 0 offers to fight, flag 1
    // offers to rest. With a flag of neither value the title stays.
    const auto flag = BringUpModel::instance().getChildGoFightFlag();
    auto btn = widget<engine::Button>("btn_go_fight");
    if (flag == 0) btn->setTitleText("出战");
    if (flag == 1) btn->setTitleText("休息");
}

void BringUpLayer::flushCurBless(int curBless, std::optional<int> /*addBless*/, std::optional<int> state) {
    const auto grade = BringUpModel::instance().getChildGrade();
    if (!grade || *grade < 0) return;
    // A state of 2 ends the automatic run; an absent state compares unequal to 2 and lets it
    // continue.
    if (state == 2) stopAutoBringUp();
    auto cur = widget<engine::Text>("curBlessNum");
    auto need = widget<engine::Text>("needBlessNum");
    auto bar = widget<engine::LoadingBar>("blessLoadingBar");
    cur->setString(std::to_string(curBless));
    const bool atTop = *grade >= BringUpConfig::getMaxStage();
    if (const auto* row = BringUpConfig::getBlessConfByGrade(*grade)) {
        // Both numbers are cast to float first, because an integer division would give 0 for a
        // part-filled bar: 50 of 200 becomes 0.25 * 100 = 25.
        need->setString(std::to_string(row->needBless));
        // A threshold of 0 has no fraction: the bar is full at the top grade, empty below it.
        bar->setPercent(row->needBless > 0 ? static_cast<float>(curBless) / static_cast<float>(row->needBless) * 100.0f
                                           : (atTop ? 100.0f : 0.0f));
    }
    // Runs after the row's own numbers and overrides them: at the top grade the bar is full
    // whatever the threshold, and a text replaces the two figures.
    if (atTop) {
        cur->setVisible(false);
        need->setVisible(false);
        auto middle = widget<engine::Text>("text11");
        middle->setString("已满级");
        middle->setFontSize(18);
        bar->setPercent(100);
    }
    updateYuanbao();
}

void BringUpLayer::flushClothesSkill(int skillId, int /*skillLevel*/) {
    // Kept for clickLookSkill(); an id of 0 means there is no skill, which hides the icon.
    skillId_ = skillId;
    auto icon = widget<engine::ImageView>("image_skill");
    icon->setVisible(skillId != 0);
    if (skillId != 0) icon->loadTexture(SkillConfig::get_skill_icon(skillId));
}

void BringUpLayer::flushHeihgtEquipList() {
    childgear::showArrows(BringUpModel::instance(), BringUpModel::kChildEquipType,
                          [this](int slot, bool shown) { widget(fmt::format("equip_btn_{}", slot))->setVisible(shown); });
}

void BringUpLayer::flushMaterialCountAndRedPoint() {
    const auto [owned, needed] = BringUpModel::instance().getHaveItemAndNeedItem();
    auto count = widget<engine::Text>("matiralNum");
    count->setString(std::to_string(owned));
    // Having exactly the needed amount already counts as enough.
    count->setTextColor(owned >= needed ? kRearEnough : kRearShort);
    widget("btn_bring_up")->setNoticeVisibleState(BringUpModel::instance().getAdvancedRedPoint().value_or(false));
}

void BringUpLayer::flushClothesRedPoint() {
    widget("btn_clothes")->setNoticeVisibleState(BringUpModel::instance().getClothesRedPoint().value_or(false));
}

void BringUpLayer::updateYuanbao() {
    auto hero = EntityManager::instance().get_player_avatar();
    // Without an avatar there is no purse to read, so the labels keep their last text.
    if (!hero) return;
    widget<engine::Text>("YuanbaoNum_0")->setString(std::to_string(hero->purse().getMoneyByType(2).value_or(0)));
    widget<engine::Text>("YuanbaoNum")->setString(std::to_string(hero->purse().getMoneyByType(3).value_or(0)));
}

// ---- taps ----

void BringUpLayer::clickAdopt(int sex) {
    // When the bond grade suffices the request goes out at once; otherwise the player is asked to
    // pay. With a needed grade of 30, a bond grade of 30 is enough and 29 leads to the question.
    const auto& adopt = BringUpConfig::getAdoptConf();
    const int needBond = adopt.size() > 0 ? adopt[0].value : 0;
    const int price = adopt.size() > 1 ? adopt[1].value : 0;
    const int bond = MarryConfig::getQingYuanGradeByFriendLy(MarryModel::instance().getFriendLy());
    if (bond >= needBond) {
        BringUpModel::instance().requestAdoptChild(sex);
        return;
    }
    popup::create(
        fmt::format("你的情缘等级不够{}级，是否用{}元宝领养", needBond, price),
        [sex, price] {
            auto hero = EntityManager::instance().get_player_avatar();
            if (hero && hero->purse().checkMoneyEnough(3, price)) BringUpModel::instance().requestAdoptChild(sex);
        },
        2, {"确定", "取消"}, "提示", 220.0f);
}

// One step of the advance, for a tap and for each tick of the automatic run. It sends a request at
// most; the new grade and blessing are drawn when the flush methods are called.
void BringUpLayer::advanceOnce() {
    const int autoBuy = isAutoBuy_ ? 1 : 0;
    const auto grade = BringUpModel::instance().getChildGrade();
    if (grade.value_or(0) >= BringUpConfig::getMaxStage()) {
        ChatModel::instance().showText("已达到满级");
        stopAutoBringUp();
        return;
    }
    const auto* row = BringUpConfig::getStageConfByGrade(grade);
    if (!row || row->item.ids.empty()) return;
    const int item = row->item.ids.front();
    const int owned = ItemModel::instance().getItemCountById(item);
    // With auto-buy on the shortage is left to the request. With it off the buy window opens for
    // the missing part, so 10 needed and 4 owned asks for 6, and the run stops, or the next tick
    // would open the window again.
    if (autoBuy == 0 && owned < row->item.count) {
        DrugBuyWin::showByItem(item, row->item.count - owned);
        stopAutoBringUp();
        return;
    }
    BringUpModel::instance().requestAdvanced(autoBuy);
}

void BringUpLayer::clickAutoBringUp() { auto_.toggle(); }

void BringUpLayer::stopAutoBringUp() { auto_.stop(); }

void BringUpLayer::clickAutoBuy() {
    // advanceOnce() reads this flag at every step, so a change during an automatic run applies
    // from the next step.
    isAutoBuy_ = !isAutoBuy_;
    widget("autoBuy")->setVisible(isAutoBuy_);
}

void BringUpLayer::clickGoFight() {
    auto& model = BringUpModel::instance();
    // A grade not yet known counts as 0.
    if (model.getChildGrade().value_or(0) < BringUpConfig::getBattleNeed()) {
        ChatModel::instance().showText("养育至5级可协同作战");
        return;
    }
    // The flag is read once into a local, so one tap sends at most one request; 0 asks for 1 and 1
    // asks for 0. The button title follows in flushGoFightBtn().
    const auto flag = model.getChildGoFightFlag();
    if (flag == 0) model.requestGoFight(1);
    if (flag == 1) model.requestGoFight(0);
}

void BringUpLayer::clickEquipSlot(int slot) {
    childgear::openWornTip(BringUpModel::instance(), BringUpModel::kChildEquipType, slot);
}

void BringUpLayer::clickWearArrow(int slot) {
    childgear::wearBetter(BringUpModel::instance(), BringUpModel::kChildEquipType, slot);
}

void BringUpLayer::clickJointSkill() {
    const auto id = BringUpConfig::getTogetherSkillId();
    if (!id) return;
    // The cast gives null when no window comes back or it is of another type, so the tip is filled
    // only after the check.
    auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().showWindow(SkillTips::kWindowName));
    if (!tips) return;
    UserSkill skill;
    skill.skillId = *id;
    // The level follows from the child's grade, with 0 used while the grade is unknown.
    tips->initView(skill, BringUpConfig::getTogetherSkillLevelByGrade(BringUpModel::instance().getChildGrade().value_or(0)),
                   true, true, true);
}

void BringUpLayer::clickLookSkill() {
    if (skillId_ == 0) return;
    auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().showWindow(SkillTips::kWindowName));
    if (tips) tips->showthisLevel(skillId_, false, true);
}

int BringUpLayer::litStars() const {
    int stars = childGrade_ % 6 - 1;
    // Before any grade is drawn childGrade_ is 0 and the sum gives -1, which would count as 5
    // stars; the first test turns that into 0.
    return childGrade_ <= 0 ? 0 : (stars < 0 ? 5 : stars);
}
