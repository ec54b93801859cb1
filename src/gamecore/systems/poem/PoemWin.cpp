#include "gamecore/systems/poem/PoemWin.h"

#include <map>
#include <utility>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/input/EventListener.h"
#include "engine/ui/ImageView.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

PoemWin::PoemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bg_ = requiredWidget<engine::ImageView>("Image_bg");
    titlePanel_ = requiredWidget<engine::Widget>("Panel_text_effect_title");
    title_ = requiredWidget<engine::ImageView>("text_title");
    versePanel1_ = requiredWidget<engine::Widget>("Panel_text_effect1");
    verse1_ = requiredWidget<engine::ImageView>("text_desc1");
    versePanel2_ = requiredWidget<engine::Widget>("Panel_text_effect2");
    verse2_ = requiredWidget<engine::ImageView>("text_desc2");
}

std::optional<std::string> PoemWin::ScenePathPre(int sceneId) {
    // The game's scenes, then the field scenes of the development world: its
    // village 青石村 shares scene 2's card, the valley and the wolf wood have their own.
    static const std::map<int, std::string> kPrefixes = {
        {1, "xian"}, {2, "qing"}, {3, "cao"},    {4, "ru"},     {5, "feng"},    {6, "ming"},
        {7, "jin"},  {8, "bing"}, {9, "wu"},     {111, "hai"},  {222, "bu"},    {1001, "qing"},
        {1002, "xia"}, {1005, "lang"}};
    const auto it = kPrefixes.find(sceneId);
    if (it == kPrefixes.end()) return std::nullopt;
    return it->second;
}

void PoemWin::openForCurrentScene() {
    if (SceneManager::instance().get_cur_fuben() != 0) return;
    // In turn with the other windows that open by themselves, and not over
    // a window (the card covers the screen); the scene is read when the turn
    // comes.
    SelfOpenQueue::offerCard(kWindowName, [] {
        auto& scene = SceneManager::instance();
        if (scene.get_cur_fuben() != 0) return false;
        auto win = UIManager::instance().showWindowAs<PoemWin>(kWindowName);
        if (!win) return false;
        win->loadPoem(scene.get_cur_scene());
        return UIManager::instance().find_window(kWindowName) != nullptr;
    });
}

void PoemWin::listenSceneEntries() {
    static EventListenerHandle listener;
    if (listener.isListening()) return;
    listener = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                              [](engine::EventCustom*) { openForCurrentScene(); });
}

void PoemWin::loadPoem(int sceneId) {
    const auto prefix = ScenePathPre(sceneId);
    if (!prefix) {
        Log::logInfo("PoemWin:loadPoem ScenePathPre配置不存在sceneId=" + std::to_string(sceneId));
        // The caller opened the card; with nothing to reveal nothing would
        // ever close it, so it closes now.
        stopTimer();
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    bg_->loadTexture("ui/jpg/poem/" + *prefix + "_bg.png");
    title_->loadTexture("ui/poem/" + *prefix + "_title.png", engine::TextureResType::Frame);
    verse1_->loadTexture("ui/poem/" + *prefix + "_1.png", engine::TextureResType::Frame);
    verse2_->loadTexture("ui/poem/" + *prefix + "_2.png", engine::TextureResType::Frame);
    for (const auto& panel : {titlePanel_, versePanel1_, versePanel2_}) panel->setContentSize({0, 0});
    stopTimer();
    title_t_ = 0;
    verse_v_ = 0;
    titleDone_ = false;
    ticks_ = 0;
    effectTimer_ = Timer::create();
    effectTimer_->start(kTickSeconds, [this](float) { tick(); });
    tick();
}

void PoemWin::tick() {
    ++ticks_;
    if (!titleDone_) {
        title_t_ += kTitleStep;
        if (title_t_ <= kTitleHeight) {
            // The picture rises inside its growing panel; it is placed by the
            // verse height, so the last growing tick leaves it at -4.
            title_->setPositionY(static_cast<float>(title_t_ - kVerseHeight));
            titlePanel_->setContentSize({kTitleWidth, static_cast<float>(title_t_)});
        } else {
            titleDone_ = true;
        }
        return;
    }
    verse_v_ += kVerseStep;
    const int h = ((verse_v_ - 1) % kVerseHeight) + 1;
    if (verse_v_ <= kVerseHeight) {
        verse1_->setPositionY(static_cast<float>(h - kVerseHeight));
        versePanel1_->setContentSize({kVerseWidth, static_cast<float>(h)});
    } else if (verse_v_ <= 2 * kVerseHeight) {
        verse2_->setPositionY(static_cast<float>(h - kVerseHeight));
        versePanel2_->setContentSize({kVerseWidth, static_cast<float>(h)});
    } else if (verse_v_ > kVerseEnd) {
        stopTimer();
        UIManager::instance().hide_window(kWindowName);
    }
}

void PoemWin::stopTimer() {
    if (!effectTimer_) return;
    // The timer may be running this very tick; a timer may be stopped and
    // destroyed from its own function.
    effectTimer_->stop();
    effectTimer_.reset();
}

void PoemWin::destroy() {
    stopTimer();
    GUIWindow::destroy();
}
