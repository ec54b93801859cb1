/*
 * Queues, shows and closes the reveals for opened features, new looks and yuling stages. Each
 * create function loads its sheets, puts a Reveal in the shared list and starts its delay; show()
 * then lays it out, starts the countdown and registers the areas that must stay readable. A press
 * or the end of the countdown goes through closeView, which takes the reveal out of the list, and
 * the follow-up depends on its kind. The list holds the owning references, while the delay and
 * button callbacks hold weak ones and do nothing once a reveal is gone.
 */
#include "gamecore/systems/systemopen/SystemOpenDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/ShownControls.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/MountModel.h"
#include "outside/UpStepWin.h"
#include "outside/YuLingModel.h"
#include "outside/YuLingPetModel.h"
#include "outside/ZhishengWin.h"
#include "gamecore/systems/upstep/config/zhishengtipcond.h"

namespace {

using Reveal = SystemOpenDialog::Reveal;

constexpr std::array<SystemOpenDialog::Line, 7> kLines = {{
    {6, 1, "mount", "player", "player", "idle_4", 0.0f, 50.0f},
    {7, 2, "wing", "uishow", "uishow", "show_0", 100.0f, 150.0f},
    {9, 3, "weapon", "uishow", "uishow", "show_0", 0.0f, 0.0f},
    {8, 4, "pet", "player", "uishow", "show_0", 0.0f, 90.0f},
    {10, 5, "flyingmount", "player", "player", "idle_0", 70.0f, 110.0f},
    {11, 6, "zhanqi", "player", "player", "show_0", 70.0f, 110.0f},
    {12, 7, "yingji", "player", "player", "idle_0", 70.0f, 110.0f},
}};

constexpr int kNewLookEffect = 19;
constexpr int kPetLine = 4;
constexpr int kPetYuLingEffect = 38;
constexpr int kYuLingEffect = 3;
constexpr float kYuLingScale = 0.8f;
constexpr float kSkillRowShare = 0.23f;
constexpr float kSkillKindShare = 0.45f;
constexpr float kSkillFrameShare = 0.56f;
constexpr float kSkillFrameScale = 0.9f;
constexpr float kSkillIconScale = 0.8f;
constexpr float kSkillIconSize = 80.0f;
constexpr int kDivineWeaponModel = 1001;
constexpr int kFirstModel = 1000;

// Owns the reveals from their creation, including those still waiting for their delay. Taking one
// out of this list can destroy it.
std::vector<std::shared_ptr<Reveal>>& reveals() {
    static std::vector<std::shared_ptr<Reveal>> list;
    return list;
}

// Collects the sysIDs passed to create(), in call order and with repeats; clear() empties it.
std::vector<int>& history() {
    static std::vector<int> list;
    return list;
}

// Null when the widget is missing or is of another type than T; show() tests both cases with one
// check.
template <typename T>
std::shared_ptr<T> seek(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engine::seekWidgetByName(root.get(), name));
}

// A sheet already in the cache is not loaded again, so each create call can ask for it.
void loadSheet(const char* sheet, const char* texture) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet, texture);
}

// For "player", "mount" and 1000 this gives frame_res/csb/player/mount/1000/act_all.csb.
std::string modelFile(const char* root, const char* folder, int modelId) {
    return fmt::format("frame_res/csb/{}/{}/{}/act_all.csb", root, folder, modelId);
}

}  // namespace

// Null for a sysID outside the table. The create functions refuse such an id before they make a
// Reveal, and the later steps rely on this when they dereference the result unchecked. Keep that
// check in any new way of creating one.
const SystemOpenDialog::Line* SystemOpenDialog::lineOf(int sysID) {
    for (const auto& l : kLines) {
        if (l.sysID == sysID) return &l;
    }
    return nullptr;
}

std::string SystemOpenDialog::buttonTitle(int count) {
    return fmt::format("领取({})", count);
}

// Having a model object is not enough: its node must exist and hang under a parent.
bool SystemOpenDialog::Reveal::hasModel() const {
    return model_ && model_->getNode() && model_->getNode()->getParent() != nullptr;
}

// Does nothing before show() has set the view or after the reveal has closed. It searches the list
// for its own entry because closeByButton takes a shared pointer.
void SystemOpenDialog::Reveal::press() {
    if (!open_ || !view_) return;
    for (const auto& r : reveals()) {
        if (r.get() == this) {
            closeByButton(r);
            // The loop has to end here, since closing may have erased an entry from the list being
            // walked.
            return;
        }
    }
}

// Both timers stop even when the reveal is already closed. Only the first close returns true,
// which callers use to run the follow-up once. forget() comes last because it drops the list's
// reference, and no member is touched after it.
bool SystemOpenDialog::Reveal::closeView() {
    countdown_.stop();
    delay_.cancel();
    if (!open_) return false;
    open_ = false;
    if (view_) view_->removeFromParent();
    forget(this);
    return true;
}

// Each one-second tick lowers the number and redraws the title while it is above 0. The tick that
// reaches 0 closes the reveal, so the title ends at 1.
void SystemOpenDialog::Reveal::startCountdown() {
    count_ = kCountdown;
    button_->setTitleText(buttonTitle(count_));
    countdown_.start(1.0f, [this](float) {
        --count_;
        if (count_ > 0) {
            button_->setTitleText(buttonTitle(count_));
            return;
        }
        for (const auto& r : reveals()) {
            if (r.get() == this) {
                closeByCountdown(r);
                return;
            }
        }
    });
}

// Compares object addresses, so two reveals of the same feature stay distinct; a pointer not in
// the list changes nothing.
void SystemOpenDialog::forget(const Reveal* reveal) {
    auto& list = reveals();
    list.erase(std::remove_if(list.begin(), list.end(), [reveal](const auto& r) { return r.get() == reveal; }),
               list.end());
}

// Returns a copy that also contains reveals still waiting for their delay; the caller's copy keeps
// them alive.
std::vector<std::shared_ptr<SystemOpenDialog::Reveal>> SystemOpenDialog::openReveals() {
    return reveals();
}

const std::vector<int>& SystemOpenDialog::created() {
    return history();
}

void SystemOpenDialog::clear() {
    // Walks a copy because closeView erases from the list itself. Closing this way runs no
    // follow-up: no quit request and no pill check.
    const auto list = reveals();
    for (const auto& r : list) r->closeView();
    reveals().clear();
    history().clear();
}

void SystemOpenDialog::create(int sysID) {
    // Recorded before the table check, so created() also lists ids that led to no reveal.
    history().push_back(sysID);
    if (!lineOf(sysID)) {
        Log::logError("SystemOpenDialog:create: no advancement line for feature", sysID);
        return;
    }
    loadSheet(kSheet, kSheetTexture);
    auto reveal = std::make_shared<Reveal>(Kind::Opened, sysID);
    reveals().push_back(reveal);
    // The reveal owns its delay, so a strong reference in the callback would make it hold itself;
    // with a weak one, a reveal dropped during the delay is simply not shown.
    std::weak_ptr<Reveal> weak = reveal;
    reveal->delay_.start(kDelay, [weak](float) {
        if (auto r = weak.lock()) show(r, 0, {});
    });
}

void SystemOpenDialog::createDisplayAvatar(int sysID, int modelId, int curStage) {
    if (!lineOf(sysID)) {
        Log::logError("SystemOpenDialog:createDisplayAvatar: no advancement line for feature", sysID);
        return;
    }
    loadSheet(kSheet, kSheetTexture);
    auto reveal = std::make_shared<Reveal>(Kind::NewLook, sysID);
    // Kept on the reveal because closing needs the model and stage again, after show() has used
    // them.
    reveal->modelId_ = modelId;
    reveal->curStage_ = curStage;
    reveals().push_back(reveal);
    std::weak_ptr<Reveal> weak = reveal;
    reveal->delay_.start(kDelay, [weak](float) {
        if (auto r = weak.lock()) show(r, 0, {});
    });
}

void SystemOpenDialog::createYuLingDisplayAvatar(int sysID, int jieshu, std::vector<SkillRecord> data) {
    if (!lineOf(sysID)) {
        Log::logError("SystemOpenDialog:createYuLingDisplayAvatar: no advancement line for feature", sysID);
        return;
    }
    loadSheet(kSheet, kSheetTexture);
    loadSheet(kUpStepSheet, kUpStepTexture);
    auto reveal = std::make_shared<Reveal>(Kind::YuLing, sysID);
    reveals().push_back(reveal);
    std::weak_ptr<Reveal> weak = reveal;
    // The stage number and skills travel in the callback, as only show() needs them; closing this
    // kind has no follow-up that would read them.
    reveal->delay_.start(kDelay, [weak, jieshu, data = std::move(data)](float) {
        if (auto r = weak.lock()) show(r, jieshu, data);
    });
}

// Builds the view in a fixed order: find the widgets, size and attach the root, fill in the kind's
// content, then connect the button and start the countdown. The early exit comes before anything
// is attached, so a failed layout leaves nothing on screen.
void SystemOpenDialog::show(const std::shared_ptr<Reveal>& reveal, int jieshu, const std::vector<SkillRecord>& data) {
    const Line& line = *lineOf(reveal->sysID_);
    auto* uiRoot = UIManager::instance().get_ui_root();
    auto root = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    auto panel = root ? seek<engine::Widget>(root, "Panel_1") : nullptr;
    auto backdrop = root ? seek<engine::Widget>(root, "Panel_2") : nullptr;
    auto button = root ? seek<engine::Button>(root, "Button_1") : nullptr;
    auto caption = root ? seek<engine::ImageView>(root, "getTypeImage") : nullptr;
    auto name = root ? seek<engine::Text>(root, "Text_1") : nullptr;
    if (!uiRoot || !panel || !backdrop || !button || !caption || !name) {
        // Nothing to show it on: the reveal ends without its close action.
        Log::logError("SystemOpenDialog: the reveal cannot be laid out", reveal->sysID_);
        reveal->closeView();
        return;
    }
    const auto size = engine::Director::instance().getWinSize();
    // The root takes the window's size and is laid out before any content is placed, because the
    // skill row further down is positioned by shares of the panel's size.
    root->setContentSize(size);
    if (auto layout = std::dynamic_pointer_cast<engine::Layout>(root)) layout->forceDoLayout();
    uiRoot->addChild(root, reveal->kind_ == Kind::YuLing ? kYuLingZOrder : kZOrder);
    reveal->view_ = root;
    reveal->panel_ = panel;
    reveal->button_ = button;
    reveal->caption_ = caption;
    reveal->name_ = name;

    const float w = size.width;
    const float h = size.height;
    const auto& mount = MountModel::instance();
    // The line's model from the given folder, at half the window's width and
    // 0.3 of its height plus the offset, playing the line's animation in a loop.
    const auto showModel = [&](const char* folderRoot, int modelId, float offset) {
        reveal->modelFile_ = modelFile(folderRoot, line.modelStr, modelId);
        // In a window 640 high, an offset of 50 gives 192 + 50 = 242.
        const float y = 0.3f * h + offset;
        // Copied so that the model's callback does not depend on this function's locals when it
        // runs.
        const std::string animation = line.animation;
        reveal->model_ =
            CsbFileAction::create(panel.get(), reveal->modelFile_,
                                  [w, y, animation](const std::shared_ptr<CsbFileAction>& f, int, std::optional<int>) {
                                      f->setPosition(w / 2, y);
                                      f->playByName(animation, true);
                                      EffectManage::keepFightValueClear();
                                  });
    };
    if (reveal->kind_ == Kind::Opened) {
        backdrop->setContentSize(size);
        caption->loadTexture(kOpenedCaption, engine::TextureResType::Frame);
        name->setString(mount.getName(line.line, 1));
        showModel(line.createRoot, line.line == 3 ? kDivineWeaponModel : kFirstModel, line.createOffset);
    } else if (reveal->kind_ == Kind::NewLook) {
        caption->loadTexture(kNewLookCaption, engine::TextureResType::Frame);
        EffectManage::playUIEffect(panel.get(), kNewLookEffect, w / 2, 0.7f * h, 1);
        backdrop->setContentSize(size);
        name->setString(mount.getName(line.line, reveal->curStage_));
        showModel(line.displayRoot, reveal->modelId_, line.displayOffset);
        // Remembered for closeByButton, which asks for the used stages only when this equals the
        // current stage.
        reveal->needStep_ = mount.getZhishengStep(line.line, reveal->curStage_);
    } else {
        const bool pet = line.line == kPetLine;
        caption->loadTexture(kNewLookCaption, engine::TextureResType::Frame);
        EffectManage::playUIEffect(panel.get(), kNewLookEffect, w / 2, 0.7f * h, 1);
        name->setString(pet ? YuLingPetModel::getYuLingNameByJieshu(jieshu) : YuLingModel::getYuLingNameByJieshu(jieshu));
        auto bg = engine::ImageView::create();
        bg->setScale(kYuLingScale);
        bg->setPosition(w / 2, h / 2);
        panel->addChild(bg);
        GUIWindow::setUITextureAsync(bg, fmt::format("async_ui/yuling/bg{}.png", line.line));
        // Stages count from 1, so stage 1 plays the base effect itself: 38 for the pet line and 3
        // for the others. Stage 3 plays 40 or 5.
        const int effect = (pet ? kPetYuLingEffect : kYuLingEffect) - 1 + jieshu;
        EffectManage::playUIEffectForEver(
            panel.get(), effect, w / 2 + 5, h / 2 + 10, 1,
            [](const std::shared_ptr<CsbFileEffect>& e) { e->setScale(kYuLingScale); }, true);
        // Only the first record is drawn. With no records skillBtn_ stays unset, and the cover
        // list below skips it.
        if (!data.empty()) {
            const auto skill = data.front();
            const auto ps = panel->getContentSize();
            // In a panel 1000 wide the kind image is centred at 450, and the frame and icon both
            // at 560. The icon is added after the frame and so lies on top of it.
            const float y = ps.height * kSkillRowShare;
            auto kind = engine::ImageView::create(fmt::format("ui/sysopen/new_skill{}.png", skill.type),
                                                  engine::TextureResType::Frame);
            kind->setPosition(ps.width * kSkillKindShare, y);
            panel->addChild(kind);
            auto frame = engine::ImageView::create("ui/up_step/skill_bg.png", engine::TextureResType::Frame);
            frame->setPosition(ps.width * kSkillFrameShare, y);
            frame->setScale(kSkillFrameScale);
            panel->addChild(frame);
            auto icon = engine::Button::create(pet ? YuLingPetModel::getSkillIconById(skill.id)
                                                   : YuLingModel::getSkillIconById(skill.id));
            // Skill icons are 80 px squares; the button takes that box before its image arrives.
            icon->setContentSize({kSkillIconSize, kSkillIconSize});
            icon->setPosition(ps.width * kSkillFrameShare, y);
            // The 80-pixel box is drawn at 64.
            icon->setScale(kSkillIconScale);
            const int sysID = reveal->sysID_;
            icon->addClickEventListenerEx([skill, sysID](engine::Widget*) {
                if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
                    tips->showYuLingSkill(skill.id, skill.level, true, sysID);
                }
            });
            panel->addChild(icon);
            reveal->skillBtn_ = icon;
        }
    }

    std::weak_ptr<Reveal> weak = reveal;
    button->addClickEventListenerEx([weak](engine::Widget*) {
        if (auto r = weak.lock()) r->press();
    });
    reveal->startCountdown();
    // What floats over the screen meanwhile (the fight-value banner) leaves
    // the reveal's caption, figure, name and button readable.
    shownControls::addCover(root, [weak] {
        std::vector<engine::Rect> parts;
        auto r = weak.lock();
        // A closed or destroyed reveal reports no boxes, so it no longer reserves any screen area.
        if (!r || !r->open_) return parts;
        const auto add = [&parts](const engine::Node* node) {
            if (node && node->isVisible()) parts.push_back(shownControls::drawnBox(*node));
        };
        add(r->caption_.get());
        add(r->name_ ? r->name_->getParent() : nullptr);
        add(r->button_.get());
        add(r->skillBtn_.get());
        if (r->model_) add(r->model_->getNode().get());
        return parts;
    });
    EffectManage::keepFightValueClear();
}

// An opened feature closes and asks the task model to quit, a yuling reveal just closes, and a new
// look may first have to ask the server which stages are used.
void SystemOpenDialog::closeByButton(const std::shared_ptr<Reveal>& reveal) {
    switch (reveal->kind_) {
        case Kind::Opened:
            if (reveal->closeView()) TaskModel::instance().requestQuit();
            return;
        case Kind::YuLing:
            reveal->closeView();
            return;
        case Kind::NewLook:
            break;
    }
    const Line& line = *lineOf(reveal->sysID_);
    // Copied before closing, since that drops the list's reference, and because the reply may
    // arrive when the reveal no longer exists.
    const int sysID = reveal->sysID_;
    const int modelId = reveal->modelId_;
    const int stage = reveal->curStage_;
    const auto needStep = reveal->needStep_;
    // Also true when there is no needed step. The reveal then closes at once, and the missing list
    // of used stages keeps afterNewLook from offering a pill.
    if (needStep != stage) {
        if (reveal->closeView()) afterNewLook(sysID, modelId, stage, needStep, std::nullopt);
        return;
    }
    // The reveal stays up until the reply; the reply runs the pill check even
    // when the countdown has closed the reveal meanwhile.
    if (reveal->asked_) return;
    // Set before the request goes out, so further presses while the reply is pending send no
    // second one.
    reveal->asked_ = true;
    std::weak_ptr<Reveal> weak = reveal;
    MiscCC::instance().reqZhishengInfo(
        MountModel::getServerType(line.line),
        [weak, sysID, modelId, stage, needStep](const std::vector<MiscCC::ZhishengStage>& used) {
            if (auto r = weak.lock()) r->closeView();
            afterNewLook(sysID, modelId, stage, needStep, used);
        });
}

void SystemOpenDialog::closeByCountdown(const std::shared_ptr<Reveal>& reveal) {
    if (!reveal->closeView()) return;
    switch (reveal->kind_) {
        case Kind::Opened:
            TaskModel::instance().requestQuit();
            break;
        case Kind::NewLook:
            afterNewLook(reveal->sysID_, reveal->modelId_, reveal->curStage_, std::nullopt, std::nullopt);
            break;
        case Kind::YuLing:
            break;
    }
}

// Refreshes the advancement window if it is open, then decides on one pill offer at most. A pill
// in the bag opens ZhishengTipWin; otherwise ZhishengWin opens only on the line's offer day.
void SystemOpenDialog::afterNewLook(int sysID, int modelId, int curStage, std::optional<int> needStep,
                                    const std::optional<std::vector<MiscCC::ZhishengStage>>& used) {
    if (auto win = std::dynamic_pointer_cast<UpStepWin>(UIManager::instance().find_window(UpStepWin::kWindowName))) {
        win->updateBtnState();
    }
    // An empty needStep differs from every stage, so past this point both optionals hold a value
    // and can be dereferenced.
    if (needStep != curStage || !used) return;
    for (const auto& entry : *used) {
        // The pill for this stage has been used already, so there is nothing to offer.
        if (entry.stage == *needStep) return;
    }
    const int line = lineOf(sysID)->line;
    const auto pills = MountModel::instance().getNeedZhisheng(line, curStage);
    // Only the day offer uses this id: the first pill in the list, or kDefaultPill when the list
    // is empty and the loop below has nothing to check.
    const int first = pills.empty() ? kDefaultPill : pills.front();
    for (const int id : pills) {
        // The list's order decides: if the bag holds the second and third pills, the second is
        // offered.
        if (ItemModel::instance().getItemCountById(id) > 0) {
            ZhishengTipWin::open(sysID, modelId, curStage, id, line);
            return;
        }
    }
    // Only a known day matches: no offer before the server has sent its day
    // or for a line the table lacks.
    const auto today = FuliModel::instance().getServerOpenDay();
    const auto offerDay = zhishengtipcond::openDay(line);
    if (today && offerDay && *today == *offerDay) ZhishengWin::open(sysID, modelId, curStage, first, line);
}
