// The game scene state: the player is in the game world.
//
// The login road sets it when the game server accepts the enter request.
// Entering starts the scene manager and the entity registry, loads the guide
// (once per run), sends the first data requests of the feature models in a
// fixed order, opens the main HUD "mainWin", starts the latency check and the
// game tick and starts the voice service; the hero arrives later through the
// scene messages. Leaving (back to loginState, or on quit to finalizeState)
// stops the checks, destroys the windows, the entities and the scene (both
// kept when quitting), resets every feature model, ends the session's scene
// part and removes the desktop input.
//
// Desktop input, only between enter and leave and only off the phones:
//   A D W S    walk left, right, up, down through the HUD's joystick while held
//   F1 F2      the GM commands of GMConfig ("KEY_F1", "KEY_F2")     debug build
//   F3         the setting flag 1 set: (139, 1) with index 1 and value 1
//   F6         the lucky-wheel window "xingyundazhuanpan_win"
//   F7 F8      game speed down / up by 0.1, kept within 0.1 and 1
//   F10        the map's tile grid shown or hidden
//   F11        the GM command "@level " with the hero's level + 1    debug build
//   F12        the node counts and entity positions (printAllNode), then the
//              GM command "@printOtherPos" (debug build)
//   mouse down the map point and tile under the cursor logged; the HUD model
//              notes the touch (auto-fight clock)
//   Space      the hero's skill jump in its facing (PlayerAvatar::trySkillJump)
//
// One object for the run; game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/state/baseState.h"


class SceneState : public baseState {
public:
    static SceneState& instance();

    // The key directions are the joystick's eight direction codes (TOP,
    // RIGHT, ...); NONE for no key.
    using enum Joystick::DIRECTION;
    static constexpr int NONE = 0;
    // The point a key direction moves the stick to, laid out around the pad's
    // centre kKeyPadCentre: TOP (117, 186), BOTTOM (117, 32), LEFT (32, 106),
    // RIGHT (178, 106). The diagonals (no key uses them) and NONE have none.
    // A key presses the stick at the same offset from wherever the pad stands.
    static std::optional<engine::Vec2> keyDirPoint(int dir);
    static constexpr engine::Vec2 kKeyPadCentre{117.0f, 106.0f};

    static constexpr float kKeyMoveInterval = 0.1f;
    static constexpr float kGameSpeedStep = 0.1f;
    static constexpr float kMinGameSpeed = 0.1f;
    static constexpr float kMaxGameSpeed = 1.0f;
    // The setting flag F3 sets (a sect setting).
    static constexpr int kF3SettingIndex = 1;
    static constexpr int kF3SettingValue = 1;
    static constexpr const char* kFontWidthTable = "font0.json";
    static constexpr const char* kDefaultFont = "font0.ttf";
    static constexpr int kDefaultFontSize = 20;

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // The rich-text creator's defaults: the font width table "font0.json",
    // font size 20, font "font0.ttf".
    void init_system_control();
    // Registers the desktop key-pressed, key-released and mouse-down
    // listeners; nothing when they are registered already.
    void addKeybordEvent();
    void onTimeline();
    // Does nothing.
    void startGame(int serverId);

    // What the desktop listeners call.
    void onKeyPressed(engine::KeyCode key);
    void onKeyReleased(engine::KeyCode key);
    // `cursor` in design space (y up).
    void onMouseDown(engine::Vec2 cursor);

    bool hasDesktopListeners() const { return keyPressed_ != nullptr; }
    // The direction a held movement key drives, NONE without one.
    int currentKeyDir() const { return keyDir_; }
    bool isKeyMoving() const { return !keyMoveTimer_.isIdle(); }

    // Back to before the first enter: no listeners, no key movement.
    void reset();

private:
    SceneState() : baseState("SceneState") {}

    void sendFirstRequests();
    void attachSceneRoot();
    void removeKeybordEvent();
    void startKeyMove(int dir);
    void stopKeyMove();
    void changeGameSpeed(float delta);
#ifndef NDEBUG
    void sendGMHotkey(const char* keyName);
    void sendLevelUp();
#endif
    // The joystick of the open "mainWin", or none.
    static Joystick* findJoystick();

    std::shared_ptr<engine::EventListenerKeyboard> keyPressed_;
    std::shared_ptr<engine::EventListenerKeyboard> keyReleased_;
    std::shared_ptr<engine::EventListenerMouse> mouseDown_;
    Timer keyMoveTimer_;
    int keyDir_ = NONE;
    bool fontTableReported_ = false;
};
