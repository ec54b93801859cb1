// The scene title card "poemWin": at each entry into a field scene it shows
// the scene's background picture and reveals the scene's title and then two
// lines of verse, each a picture, by growing the panels that hold them; a
// little after the second line is complete the card closes itself (136
// ticks of 0.03 s, the first at once: 4.05 s from opening to closing).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class Timer;
namespace engine {
class EventListenerCustom;
class ImageView;
}  // namespace engine

class PoemWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::poemWin;
    static constexpr const char* kLayoutPath = "poem/poemWin";
    static constexpr float kTickSeconds = 0.03f;
    static constexpr float kTitleWidth = 80.0f;
    static constexpr int kTitleHeight = 176;
    static constexpr int kTitleStep = 4;
    static constexpr float kVerseWidth = 30.0f;
    static constexpr int kVerseHeight = 180;
    static constexpr int kVerseStep = 5;
    // Both lines stay complete until the verse count passes this.
    static constexpr int kVerseEnd = 450;

    PoemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);

    // The picture prefix of a scene; none for a scene without a card.
    static std::optional<std::string> ScenePathPre(int sceneId);
    // The scene-entry step: in a field scene (dungeon id 0) the card opens,
    // or is used again, with the current scene's pictures.
    static void openForCurrentScene();
    // Listens to the end of scene loads for the scene-entry step (once; again
    // after the listener was removed).
    static void listenSceneEntries();

    // Loads the scene's pictures and starts the reveal. A scene without a
    // prefix is logged and closes the card: nothing would close it otherwise.
    void loadPoem(int sceneId);
    void destroy() override;

    // The number of ticks so far in the running reveal.
    int ticks() const { return ticks_; }
    bool isRevealing() const { return effectTimer_ != nullptr; }

private:
    void tick();
    void stopTimer();

    std::shared_ptr<engine::ImageView> bg_;
    engine::WidgetPtr titlePanel_;
    std::shared_ptr<engine::ImageView> title_;
    engine::WidgetPtr versePanel1_;
    std::shared_ptr<engine::ImageView> verse1_;
    engine::WidgetPtr versePanel2_;
    std::shared_ptr<engine::ImageView> verse2_;
    std::shared_ptr<Timer> effectTimer_;
    int title_t_ = 0;
    int verse_v_ = 0;
    bool titleDone_ = false;
    int ticks_ = 0;
};
