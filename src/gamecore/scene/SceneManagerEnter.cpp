// Entering scenes and dungeons: the map load and what surrounds it, the end
// of a scene load, the scene music and the safe areas.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneEffectManager.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/scene/config/fbAutoFightConf.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "native/downloader/XDownloader.h"
#include "native/scene/SceneHelper.h"
#include "outside/MountModel.h"

namespace {

// Dungeons whose music is the player-versus-player tune.
constexpr std::array kPvpMusicFubens = {3, 5, 18, 20, 21, 24, 33, 34, 35, 36, 37, 38, 44, 45};
// Scenes that play one of the login tunes.
constexpr std::array kLoginMusicScenes = {5, 9};

template <std::size_t N>
bool listed(const std::array<int, N>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void SceneManager::loadSharedSheets() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSharedSheets) {
        const std::string base(sheet);
        frames.addSpriteFramesWithFile(base + ".plist", base + ".png");
        // Pictures are built from them by name at any time (a critical hit's
        // word and digits): the purges of unused frames while the scene runs
        // (a monster past the shown cap) leave them.
        frames.keepSheetResident(base + ".plist");
    }
}

void SceneManager::freeSceneMemory() {
    CsbFile::clearAll();
    resourceHelper::removeAllMonsterAndNpc();
    // Frames no longer in use go on every platform here.
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    native::XDownloader::getInstance().flushMD5File();
}

void SceneManager::enter_scene(int tollId, int sceneId, float x, float y, int /*enterType*/, bool hideMap) {
    jumpPointCache_.clear();
    if (isFirst_) {
        isFirst_ = false;
    } else {
        freeSceneMemory();
    }
    // A sheet dropped since (the frame cache emptied) is there again.
    loadSharedSheets();

    const int oldFuben = curFuben_;
    curFuben_ = tollId;
    curScene_ = sceneId;

    if (sceneId == kSectTerritoryScene) {
        if (auto* hud = HeroHud::port.get()) hud->stopAutoFight();
    }
    auto* steps = SceneSteps::port.get();

    if (game_) {
        if (const SceneVisual* visual = SceneConfig::getSceneVisualBySceneID(sceneId)) {
            const bool desktop = !engineHelper::isPhonePlatform(engineHelper::getTargetPlatform());
            game_->initWithMapFile(visual->mmap, visual->layer, visual->url, desktop);
        } else {
            // The lookup has logged the missing row; the old map must not stay.
            game_->leaveMap();
        }
        const std::string preview = fmt::format("scene/mini_map/{}.jpg", sceneId);
        if (engine::ResourceFiles::exists(preview)) game_->getTileLayer().setMiniMap(preview);
    }

    if (!hideMap) {
        const auto name = tollId != 0 ? SceneConfig::getFuBenName(tollId) : SceneConfig::getSceneName(sceneId);
        if (steps) steps->mapShown(sceneId, name.value_or(""));
    }

    const engine::Vec2 at = mapPosToGLPos(x, y);
    SceneCamera::instance().lookAt(at.x, at.y + DEFAULT_MODEL_HALF_HEIGHT);
    if (!hideMap && steps) steps->miniMapLookAt(at.x, at.y + DEFAULT_MODEL_HALF_HEIGHT, at.x, at.y);

    if (steps) steps->hideBossStatistics();

    auto& registry = EntityManager::instance();
    if (auto hero = registry.get_player_avatar()) {
        if (needHideIdentityByFBID(tollId)) {
            registry.useMaskModel(hero);
        } else if (needHideIdentityByFBID(oldFuben)) {
            registry.useOldModel(hero);
        }
    }

    updateSafeArea();
    SceneEffectManager::instance().changeScene(fmt::format("{}.mmap", sceneId));

    if (tollId > 0) {
        enterFuben(tollId);
    } else if (oldFuben > 0) {
        quiteFuben(oldFuben);
    }

    if (steps) steps->hudMapChanged();
}

void SceneManager::enterFuben(int /*fubenId*/) {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::npcDialog)) ui.hide_window(winnames::npcDialog);
}

void SceneManager::quiteFuben(int fubenId) {
    if (auto* steps = SceneSteps::port.get()) steps->dungeonLeft(fubenId);
}

bool SceneManager::greetingDue() const {
    return !startGameCB_.isIdle();
}

void SceneManager::doEnterSceneCB() {
    // The path search's records of the new map are filled now, at the end of
    // the load, rather than at the hero's first walk.
    if (game_) {
        if (const native::MapData* map = game_->currentMap()) native::SceneHelper::shared().prepareFor(map->grid);
    }

    auto& game = GameModel::instance();
    if (game.isFirstEnterGame()) {
        game.setFirstEnterGame(false);
        if (auto hero = EntityManager::instance().get_player_avatar()) hero->setCanControl(false);
        startGameCB_.start(kStartGameDialogDelay, [](float) {
            if (auto* steps = SceneSteps::port.get()) steps->showStartDialog();
            if (auto hero = EntityManager::instance().get_player_avatar()) hero->setCanControl(true);
        });
    }

    if (fbAutoFightConf::isAutoFight(curFuben_)) {
        if (auto* hud = HeroHud::port.get()) hud->startAutoFight();
        auto hero = EntityManager::instance().get_player_avatar();
        const auto* gates = FeatureGates::port.get();
        if (hero && hero->isRiding() && gates && gates->isOpen(SystemIDS::siZunBao)) {
            MountModel::instance().sendMountState(EntityConfig::MOUNT_STATE_FLYING);
        }
    }

    playSceneMusic();

    if (auto* steps = SceneSteps::port.get()) steps->settled();
}

void SceneManager::playSceneMusic() {
    const auto* switches = DisplaySwitches::port.get();
    if (!switches || !switches->playMusic()) return;
    auto& sound = SoundManager::instance();
    if (auto* steps = SceneSteps::port.get(); steps && steps->anchorLive()) {
        sound.stopMusic();
        steps->unmuteAnchor();
        return;
    }
    const char* music = nullptr;
    if (isFuben()) {
        music = listed(kPvpMusicFubens, curFuben_) ? SoundConfig::pvp : SoundConfig::pve;
    } else if (listed(kLoginMusicScenes, curScene_)) {
        music = SoundConfig::getLoginMusic();
    } else {
        music = SoundConfig::scene;
    }
    sound.preloadMusic(music);
    sound.playMusic(music, true);
}

// ---- safe areas ----

void SceneManager::updateSafeArea() {
    safeAreas_ = SceneConfig::getSafeAreaRanges(curScene_);
}

bool SceneManager::isTileInSafeArea(TilePos tile) const {
    for (const auto& r : safeAreas_) {
        // Left, right, top and bottom edges: the first, third, second and
        // eighth numbers of the corners.
        if (r[0] <= tile.x && tile.x <= r[2] && r[1] <= tile.y && tile.y <= r[7]) return true;
    }
    return false;
}

bool SceneManager::isInSafeArea(const Entity& entity) const {
    if (safeAreas_.empty()) return false;
    const auto pos = entity.getPos();
    if (!pos) return false;
    const engine::Vec2 map = GLPosToMapPos(pos->x, pos->y);
    return isTileInSafeArea(pixels_to_tile(map.x, map.y));
}
