/*
 * Fills the preview window for one feature id. showStartCharge hands the rebirth id to
 * showZhuanSheng and turns another id into a table row number; the row picks the model, while the
 * id itself picks the background picture. Both paths end in showSaidTitleRewards, which writes the
 * texts and builds the reward cells through ShowItemsPos. The window can be filled more than once,
 * so model_, ringId_, chenghaoEffect_ and slots_ hold what the last fill left, and each is emptied
 * before it is set anew.
 */
#include "gamecore/systems/systemtrailer/SystemStartWin.h"

#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/systemtrailer/systemstart.h"
#include "outside/zhuanshengconf.h"

namespace {

// Rows 1 to 9 with a show model of an advancement type: the type, the model
// id and the x position (y 0); rows 5 and 6 have none of it.
struct ShowRow {
    int row;
    int upstepType;
    int modelId;
    float x;
};
// Row numbers follow systemReward, while upstepType has an order of its own: feature 9 is row 2
// but type 3, and feature 7 is row 7 but type 2.
constexpr ShowRow kShowRows[] = {
    {1, 1, 1000, 70}, {2, 3, 1001, 70}, {3, 4, 1000, 90}, {4, 5, 1000, 90},
    {7, 2, 1000, 90}, {8, 6, 1000, 90}, {9, 7, 1000, 90},
};

// These rows are positions in systemstart::systemReward counted from 1, so they must move with
// that list: id 0 stands at index 4, hence row 5, and id 42 at index 10, hence row 11.
constexpr int kFabaoRow = 5;
constexpr int kSectRow = 6;
constexpr int kMarriageRow = 11;
constexpr int kArtifactRow = 12;
constexpr int kFabaoModel = 1000;
constexpr int kArtifactModel = 1001;
constexpr int kRing = 1001;
constexpr int kRingForSex1 = 2001;
constexpr int kFabaoSys = 0;
constexpr int kSectSys = 1;
constexpr int kMarriageSys = 42;
constexpr float kChenghaoX = 10.0f;
constexpr float kChenghaoY = -140.0f;

}  // namespace

SystemStartWin::SystemStartWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      close_(requiredWidget<engine::Button>("btnClose")),
      reward_(requiredWidget<engine::Widget>("Panel_reward")),
      said_(requiredWidget<engine::Text>("textSaid")),
      title_(requiredWidget<engine::Text>("textTitle")),
      animal_(requiredWidget<engine::Widget>("panelAnimal")),
      picture_(requiredWidget<engine::ImageView>("Image_4")),
      fightImage_(requiredWidget<engine::Widget>("Image_fight")),
      fightText_(requiredWidget<engine::Text>("Text_fight")) {
    close_->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hideWindow(kWindowName); });
    said_->setString("");
}

void SystemStartWin::destroy() {
    // Model and title effect hang on this window's widgets, so they go before the base class runs
    // its own destroy.
    clearModel();
    if (chenghaoEffect_) chenghaoEffect_->remove();
    chenghaoEffect_.reset();
    GUIWindow::destroy();
}

void SystemStartWin::clearModel() {
    // Null is normal here, as the sect preview sets no model. The ring id is zeroed along with the
    // model, so a new one must be set after this call, not before it.
    if (model_) model_->removeFromParent();
    model_.reset();
    ringId_ = 0;
}

void SystemStartWin::showStartCharge(int sysID, const std::string& sysName) {
    if (sysID == kRebirth) {
        showZhuanSheng(sysID, sysName);
        return;
    }
    const auto row = systemstart::levelReward(sysID);
    const systemstart::Row* data = row ? systemstart::row(*row) : nullptr;
    if (!data) {
        // Only the features of the preview table come here.
        Log::logError("SystemStartWin: no preview for feature", sysID);
        // No widget has been touched yet, so the window keeps its former content.
        return;
    }
    const bool fight = data->fight != 0;
    fightImage_->setVisible(fight);
    fightText_->setVisible(fight);
    if (fight) fightText_->setString(std::to_string(data->fight));

    clearModel();
    auto& entities = EntityManager::instance();
    if (*row == kFabaoRow) {
        model_ = Fabao::createShowModel(animal_.get(), kFabaoModel);
        model_->setPosition(90, 50);
    } else if (*row == kMarriageRow) {
        const auto hero = entities.get_player_avatar();
        // Without a player avatar the choice falls to kRing, as for a sex value other than 1.
        ringId_ = hero && hero->getSex() == 1 ? kRingForSex1 : kRing;
        const auto size = animal_->getContentSize();
        auto ring = EffectManage::playJieZhiEffectForEver(animal_.get(), ringId_, size.width / 2, size.height / 2, 1);
        // Only the effect's node is kept, so clearModel takes a ring down the same way as a model.
        if (ring) model_ = ring->getNode();
    } else if (*row == kArtifactRow) {
        const auto size = animal_->getContentSize();
        model_ = entities.displayModels().createArtifactShowModel(animal_.get(), kArtifactModel, size.width / 3 + 20,
                                                                  size.height / 3 - 20);
    } else if (*row != kSectRow) {
        // A row that is not listed gets no model; the listed rows are unique, so one model at most
        // is made.
        for (const auto& s : kShowRows) {
            if (s.row != *row) continue;
            model_ = entities.displayModels().createShowModel(animal_.get(), s.upstepType, s.modelId);
            model_->setPosition(s.x, 0);
        }
    }

    // Chosen by id, not by row: id 203 gets the artifact model through row 12, yet the mount
    // picture from the last branch.
    if (sysID == kFabaoSys || sysID == kMarriageSys) {
        picture_->loadTexture(kFabaoPicture);
    } else if (sysID == kSectSys) {
        picture_->loadTexture(kSectPicture);
        animal_->setVisible(false);
    } else {
        picture_->loadTexture(kMountPicture);
        animal_->setVisible(true);
    }
    showSaidTitleRewards(*row, sysName);
}

void SystemStartWin::showZhuanSheng(int sysID, const std::string& sysName) {
    const auto& first = zhuanshengconf::firstRow();
    // Without a first rebirth row the value reads 0 and no title effect is played.
    fightText_->setString(std::to_string(first ? ItemModel::countFightValue(first->attrs) : 0));
    // The effect plays on until it is removed, so the old one goes first; otherwise two would
    // overlap on the fight text.
    if (chenghaoEffect_) chenghaoEffect_->remove();
    chenghaoEffect_.reset();
    if (first) {
        chenghaoEffect_ =
            EffectManage::playChenghaoEffectForEver(fightText_.get(), first->titleId, kChenghaoX, kChenghaoY);
    }
    if (const auto row = systemstart::levelReward(sysID)) showSaidTitleRewards(*row, sysName);
}

void SystemStartWin::showSaidTitleRewards(int row, const std::string& sysName) {
    // Looked up again because the rebirth path passes a row number it has not checked against the
    // table.
    const systemstart::Row* data = systemstart::row(row);
    if (!data) return;
    said_->setString(data->said);
    title_->setString(sysName + "开启");
    // The old layout has to leave first, or each refill would stack another row of slots on the
    // panel.
    reward_->removeAllChildren();
    reward_->addChild(ShowItemsPos(data->items));
}

std::shared_ptr<engine::Layout> SystemStartWin::ShowItemsPos(const std::vector<AwardRecord>& items) {
    auto layout = engine::Layout::create();
    // The width is 82 * 3 + 3 * 2 = 252, and the cells start at x 0, 85 and 170.
    layout->setContentSize({_Grid_width * _RowNum + _Grid_disX * (_RowNum - 1), _Grid_height});
    layout->setTouchEnabled(false);
    slots_.clear();
    for (int i = 1; i <= _RowNum; ++i) {
        auto slot = BagSlot::create();
        slot->setPosition((_Grid_width + _Grid_disX) * static_cast<float>(i - 1), 0);
        // With two records the third slot is still added, only without an award; a fourth record
        // would be ignored.
        if (static_cast<std::size_t>(i) <= items.size()) slot->setAwardData(items[static_cast<std::size_t>(i - 1)]);
        layout->addChild(slot->view);
        slots_.push_back(slot);
    }
    return layout;
}
