// SceneState: the desktop keyboard and mouse of the game scene.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/ui/DebugNodes.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Node.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

#ifndef NDEBUG
#include "gamecore/systems/gm/GMConfig.h"
#endif

namespace {

// The direction of a movement key, NONE for any other key.
int directionOf(engine::KeyCode key) {
    switch (key) {
        case engine::KeyCode::A:
            return SceneState::LEFT;
        case engine::KeyCode::D:
            return SceneState::RIGHT;
        case engine::KeyCode::W:
            return SceneState::TOP;
        case engine::KeyCode::S:
            return SceneState::BOTTOM;
        default:
            return SceneState::NONE;
    }
}

// The skill-button slot (1 to 4) of a digit key, 0 for any other key.
int skillSlotOf(engine::KeyCode key) {
    switch (key) {
        case engine::KeyCode::Digit1:
            return 1;
        case engine::KeyCode::Digit2:
            return 2;
        case engine::KeyCode::Digit3:
            return 3;
        case engine::KeyCode::Digit4:
            return 4;
        default:
            return 0;
    }
}

// The hero, while the player may command it and it may take an action.
std::shared_ptr<PlayerAvatar> commandableHero() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->getCanControl() || !hero->canAddAction()) return nullptr;
    return hero;
}

// The next step of the normal-attack combo.
void useNormalAttack() {
    if (auto hero = commandableHero()) hero->useNormalAttackCombo();
}

// The hero's skill of a skill-button slot, approached and cast when it is ready.
void useSlotSkill(int slot) {
    auto hero = commandableHero();
    if (!hero) return;
    const UserSkill* skill = SkillModel::instance().getSkillBySkillIndex(slot);
    if (!skill || !hero->skills().canUseSkillById(skill->skillId)) return;
    if (const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skill->skillId)) {
        ActionCommond::ApproachAndUseSkill(hero, *record);
    }
}

// The stick pressed at an offset from the pad's centre, as a finger would
// press it: its knob step measures from where the pad stands, in the
// coordinates of the pad's parent.
void pressStick(Joystick& stick, engine::Vec2 offset) {
    if (const auto pad = stick.getBg()) stick.move_center_img(pad->getPosition() + offset, true);
}

// The HUD's fight button: auto fight on, or back to manual fighting.
void toggleAutoFight() {
    MainPanel::pressFightKey();
}

// The desktop's back key: closes the topmost window above the HUD. A window
// opened from the system menu brings the menu back; the menu itself closes as
// its close button does, bringing the HUD back. The dungeon's battle info is
// the HUD's part in a dungeon (its exit is the way out): the key passes it by.
void closeTopWindow() {
    // A question box is modal over every window: the back key answers it as
    // its cancel button does, or closes a one-button box as its corner close
    // button does (a box with neither waits for its button), and never
    // closes the window the question is about under it.
    // Only a box on the running scene is before the player.
    const auto boxes = Popup::openPopups();
    const auto onScreen = std::find_if(boxes.rbegin(), boxes.rend(), [](const auto& b) { return b->onRunningScene(); });
    if (onScreen != boxes.rend()) {
        const auto& box = *onScreen;
        if (box->buttonCount() == 2) {
            box->clickCancel();
        } else {
            box->clickClose();
        }
        return;
    }
    // An item comparison lies over every window: it goes first.
    if (TipsModel::instance().closeOpenOverlays()) return;
    auto& ui = UIManager::instance();
    const auto names = ui.getCurAllActiveWinNameByOrder();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        auto window = ui.find_window(*it);
        if (!window || window->windowType == WINDOW_TYPE::MAIN || *it == winnames::battleInfoNode) continue;
        if (*it == MenuItemWin::kWindowName) {
            MenuItemWin::closeMenu();
        } else {
            ui.hide_window(*it);
        }
        return;
    }
}

}  // namespace

std::optional<engine::Vec2> SceneState::keyDirPoint(int dir) {
    switch (dir) {
        case TOP:
            return engine::Vec2{117, 186};
        case BOTTOM:
            return engine::Vec2{117, 32};
        case LEFT:
            return engine::Vec2{32, 106};
        case RIGHT:
            return engine::Vec2{178, 106};
        default:
            return std::nullopt;
    }
}

Joystick* SceneState::findJoystick() {
    return MainPanel::findJoystick();
}

void SceneState::addKeybordEvent() {
    if (keyPressed_) return;
    // The state is one object for the run: the listeners may reach it at any time.
    keyPressed_ = engineEventHelper::listenKeyboardEvent(
        engineEventHelper::KeyEvent::Pressed,
        [](engine::KeyCode key, engine::EventKeyboard*) { SceneState::instance().onKeyPressed(key); });
    keyReleased_ = engineEventHelper::listenKeyboardEvent(
        engineEventHelper::KeyEvent::Released,
        [](engine::KeyCode key, engine::EventKeyboard*) { SceneState::instance().onKeyReleased(key); });
    mouseDown_ =
        engineEventHelper::listenMouseEvent(engine::EventMouse::MouseEventType::Down, [](engine::EventMouse* event) {
            if (event) SceneState::instance().onMouseDown(event->getLocation());
        });
}

void SceneState::removeKeybordEvent() {
    engineEventHelper::removeEventListener(keyPressed_);
    engineEventHelper::removeEventListener(keyReleased_);
    engineEventHelper::removeEventListener(mouseDown_);
    keyPressed_.reset();
    keyReleased_.reset();
    mouseDown_.reset();
    stopKeyMove();
}

// ---- movement keys ----

void SceneState::startKeyMove(int dir) {
    const auto point = keyDirPoint(dir);
    Joystick* joystick = findJoystick();
    if (!point || joystick == nullptr) return;
    keyMoveTimer_.stop();
    const engine::Vec2 offset = *point - kKeyPadCentre;
    joystick->onTouchBegan();
    pressStick(*joystick, offset);
    keyDir_ = dir;
    // The hero keeps walking while the key is held.
    keyMoveTimer_.start(kKeyMoveInterval, [offset](float) {
        Joystick* stick = findJoystick();
        if (stick == nullptr) {
            SceneState::instance().stopKeyMove();
            return;
        }
        pressStick(*stick, offset);
    });
}

void SceneState::stopKeyMove() {
    keyMoveTimer_.stop();
    keyDir_ = NONE;
}

void SceneState::onKeyReleased(engine::KeyCode key) {
    const int dir = directionOf(key);
    if (dir == NONE || dir != keyDir_) return;
    if (Joystick* joystick = findJoystick()) joystick->stop_player();
    stopKeyMove();
}

// ---- other keys ----

void SceneState::changeGameSpeed(float delta) {
    auto& scene = SceneManager::instance();
    // In tenths, so that repeated steps land on 0.1, 0.2, ... exactly.
    const float tenths = std::round((scene.getGameSpeed() + delta) * 10.0f);
    float speed = tenths / 10.0f;
    if (speed < kMinGameSpeed) speed = kMinGameSpeed;
    if (speed > kMaxGameSpeed) speed = kMaxGameSpeed;
    scene.setGameSpeed(speed);
}

#ifndef NDEBUG
void SceneState::sendGMHotkey(const char* keyName) {
    if (auto command = GMConfig::command(keyName)) ChatModel::instance().sendGMChatInfo(std::string(*command));
}

void SceneState::sendLevelUp() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    const auto level = hero->getLevel();
    if (!level) {
        Log::logWarn("SceneState: the hero's level is not known yet; no level command");
        return;
    }
    ChatModel::instance().sendGMChatInfo("@level " + std::to_string(*level + 1));
}
#endif

void SceneState::onKeyPressed(engine::KeyCode key) {
    if (const int dir = directionOf(key); dir != NONE) {
        startKeyMove(dir);
        return;
    }
    if (const int slot = skillSlotOf(key); slot != 0) {
        useSlotSkill(slot);
        return;
    }
    switch (key) {
        case engine::KeyCode::J:
            useNormalAttack();
            break;
        case engine::KeyCode::F:
            toggleAutoFight();
            break;
        case engine::KeyCode::M:
            // The desktop's stand-in for a tap on the HUD's head portrait.
            MainPanel::openSystemMenu();
            break;
        case engine::KeyCode::Escape:
            closeTopWindow();
            break;
#ifndef NDEBUG
        case engine::KeyCode::F1:
            sendGMHotkey("KEY_F1");
            break;
        case engine::KeyCode::F2:
            sendGMHotkey("KEY_F2");
            break;
        case engine::KeyCode::F11:
            sendLevelUp();
            break;
#endif
        case engine::KeyCode::Space:
            if (auto hero = EntityManager::instance().get_player_avatar()) hero->jumps().trySkillJump(false);
            break;
        case engine::KeyCode::F3:
            MiscCC::instance().send_relive(kF3SettingIndex, kF3SettingValue);
            break;
        case engine::KeyCode::F6:
            UIManager::instance().showWindow(winnames::xingyundazhuanpan_win);
            break;
        case engine::KeyCode::F7:
            changeGameSpeed(-kGameSpeedStep);
            break;
        case engine::KeyCode::F8:
            changeGameSpeed(kGameSpeedStep);
            break;
        case engine::KeyCode::F10:
            SceneManager::instance().toggleTileShow();
            break;
        case engine::KeyCode::F12:
            printAllNode();
#ifndef NDEBUG
            ChatModel::instance().sendGMChatInfo("@printOtherPos");
#endif
            break;
        default:
            break;
    }
}

// ---- mouse ----

void SceneState::onMouseDown(engine::Vec2 cursor) {
    auto& scene = SceneManager::instance();
    // The scene root carries the camera's offset: the cursor in its space is
    // the scene point under the cursor.
    const auto root = scene.getSceneRoot();
    const engine::Vec2 scenePoint = root ? root->convertToNodeSpace(cursor) : cursor;
    const engine::Vec2 mapPoint = scene.GLPosToMapPos(scenePoint.x, scenePoint.y);
    Log::print("当前地图坐标", mapPoint.x, mapPoint.y,
               static_cast<int>(std::floor(mapPoint.x / SceneConfig::LOGIC_TILE_WIDTH)),
               static_cast<int>(std::floor(mapPoint.y / SceneConfig::LOGIC_TILE_HEIGHT)));
    MainModel::instance().recodeTouchTime();
}
