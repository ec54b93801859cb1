/*
 * Turns a scene's monster, NPC and teleport tables into sprites and name labels on a map picture.
 * addSceneMarks walks the tables, the map model gives the map pixel of an entry, and addMark
 * places the sprite and its label through picturePoint. That conversion asks SceneManager about
 * the current scene, so the scene whose tables are read has to be the current one.
 */
#include "gamecore/systems/map/view/MapMarks.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "common/helpers/ReadableColour.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/map/model/MapModel.h"

namespace mapmarks {

void loadMarkFrames() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    const std::string sheet = std::string(kMarkSheet) + ".plist";
    if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet, std::string(kMarkSheet) + ".png");
}

namespace {

// Each name gets the edge it stands out from more.
constexpr engine::Color4B kPaleEdge{255, 248, 230, 255};
constexpr engine::Color4B kDarkEdge{0, 0, 0, 255};

void addMark(engine::Node& picture, const char* frame, engine::Vec2 mapPixel, double rate, const std::string* name,
             ColorRGB nameColour, bool teleport) {
    auto mark = engine::Sprite::createWithSpriteFrameName(frame);
    // The anchor puts 17% of the sign's height below the point, so most of it stands above the
    // teleport.
    if (teleport) mark->setAnchorPoint(kTeleportAnchor);
    const engine::Vec2 at = picturePoint(mapPixel.x, mapPixel.y, rate);
    mark->setPosition(at.x, at.y);
    picture.addChild(mark);
    if (!name) return;
    auto label = engine::Label::createWithTTF(*name, "font0.ttf", kNameFontSize);
    engine::Color4B ink = color(nameColour);
    // The names lie on the map's own picture (grass, roads, water): an edge
    // of the opposite lightness lets each of their colours read on all of it.
    // A dark edge melts into dark ground, so a colour given one is lightened
    // in its hue until it reads on dark ground by itself.
    const engine::Color3B rgb(ink.r, ink.g, ink.b);
    // The choice is made on the table's own colour, before any lightening below; equal contrast
    // gives the dark edge.
    const bool pale = readable::contrast(rgb, {kPaleEdge.r, kPaleEdge.g, kPaleEdge.b}) >
                      readable::contrast(rgb, {kDarkEdge.r, kDarkEdge.g, kDarkEdge.b});
    if (!pale) ink = readable::onDark(ink, kNameFontSize);
    label->setTextColor(ink);
    label->enableOutline(pale ? kPaleEdge : kDarkEdge, 1);
    label->setAnchorPoint({0.0f, 0.5f});
    // Half the mark's width to the right of its point: a mark 20 wide at x 100 puts the label's
    // left edge at 110.
    label->setPosition(at.x + mark->getContentSize().width / 2.0f, at.y);
    picture.addChild(label);
}

}  // namespace

engine::Vec2 picturePoint(float mapX, float mapY, double rate) {
    const engine::Vec2 gl = SceneManager::instance().mapPosToGLPos(mapX, mapY);
    return {static_cast<float>(gl.x / rate), static_cast<float>(gl.y / rate)};
}

std::string tileText(float glX, float glY, std::string_view format) {
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(glX, glY);
    // Flooring before the cast matters left of the origin: -0.5 tiles gives -1, where a bare cast
    // would give 0.
    const auto tileX = static_cast<int>(std::floor(map.x / SceneConfig::LOGIC_TILE_WIDTH));
    const auto tileY = static_cast<int>(std::floor(map.y / SceneConfig::LOGIC_TILE_HEIGHT));
    // The format is known only at run time, hence vformat; a malformed one throws
    // fmt::format_error.
    return fmt::vformat(format, fmt::make_format_args(tileX, tileY));
}

int addSceneMarks(engine::Node& picture, int sceneId, double rate, bool withNames) {
    int added = 0;
    auto& model = MapModel::instance();
    if (const auto* areas = model.getMonsterConfig(sceneId)) {
        for (const SceneRefresh& area : *areas) {
            const MonsterRow* monster = MonsterConfig::getMonsterById(area.entityid);
            // Skipped areas do not count: three areas, one of them collectable, with two NPCs and
            // one teleport give 5.
            if (!monster || monster->entityType == EntityConfig::TYPE_COLLECTABLE) continue;
            const engine::Vec2 centre = MapModel::areaCentre(area);
            // One dot for each area, so a monster with two areas gets two dots.
            addMark(picture, kRedDot, MapModel::npcMarkPixel(centre.x, centre.y), rate,
                    withNames ? &monster->name : nullptr, CommonColor::TEXT_TAB_SELECT_COLOR, false);
            ++added;
        }
    }
    if (const auto* npcs = model.getNPCConfig(sceneId)) {
        for (const SceneNpc& npc : *npcs) {
            addMark(picture, kGreenDot,
                    MapModel::npcMarkPixel(static_cast<float>(npc.pos.x), static_cast<float>(npc.pos.y)), rate,
                    withNames ? &npc.name : nullptr, CommonColor::TEXT_COLOR_GREEN2, false);
            ++added;
        }
    }
    for (const SceneTeleport& teleport : SceneConfig::getTeleport(sceneId)) {
        addMark(picture, kTeleport,
                MapModel::teleportMarkPixel(static_cast<float>(teleport.pos.x), static_cast<float>(teleport.pos.y)),
                rate, withNames ? &teleport.name : nullptr, CommonColor::TEXT_COLOR_GREEN2, true);
        ++added;
    }
    return added;
}

}  // namespace mapmarks
