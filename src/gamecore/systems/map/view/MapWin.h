// The map window "mapWin". Its "当前地图" tab shows the current scene's
// picture at scale 1 with the marks and names of the scene's monster areas,
// NPCs and teleports, the hero's circle, a destination flag, the map name
// written top to bottom, the hero's tile and the current line with the
// button to the line chooser, and a list with the heads "NPC" and "怪物"
// whose entries walk the hero there. A tap on the picture walks the hero to
// the tapped point and switches the HUD to auto-fight on arrival. Its
// "世界地图" tab shows a draggable world picture with up to 15 scene slots;
// a slot teleports the hero to its scene when the hero's level allows it.
//
// The page and the lists follow the current scene: when a scene entry
// completes while the window is open, both are rebuilt for the new scene (a
// list entry of the old scene would walk to tiles that mean nothing here).
//
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/scene/SceneConfig.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Sprite;
class Text;
class Widget;
}  // namespace engine

class MapWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::mapWin;
    static constexpr const char* kLayout = "map/mapWin";
    static constexpr const char* kWorldConfigFile = "res/data/config/scene/worldmapConfig.json";
    static constexpr const char* kLevelConfigFile = "res/data/config/scene/sceneLevelConf.json";

    // The picture's centre on the current-map page, and the design size.
    static constexpr engine::Vec2 kPictureCentre{420.0f, 261.0f};
    static constexpr engine::Size kDesignSize{1136.0f, 640.0f};
    // A list head and a child are 62 high; the list view is 480 high.
    static constexpr engine::Size kHeadSize{166.0f, 62.0f};
    static constexpr float kListHeight = 480.0f;
    static constexpr int kWorldSlots = 15;
    static constexpr engine::Vec2 kWorldStart{0.0f, -90.0f};
    static constexpr float kPressedScale = 1.25f;

    MapWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame, std::any param);
    // Opens the window.
    static void open();

    // ---- class-level: each acts on the open window, nothing without it ----
    // The page (and the lists) follow the current scene.
    static void updateCurrentMap();
    // The hero's picture point and GL position, from the mini map.
    static void updatePlayerPos(float px, float py, float heroX, float heroY);
    // The hero's move has ended: the flag hides.
    static void onMoveFinish();
    // "当前线路:%d线".
    static void updateLineText(int line);

    // The picture point of a tap's end point (window coordinates) for a page
    // at `page`, a picture of `picture` and a window of `window`.
    static engine::Vec2 tapToPicturePoint(engine::Vec2 touch, engine::Vec2 page, engine::Size picture,
                                          engine::Size window);
    // The tile a picture point walks to, at ratio `rate` in a map `mapHeight` pixels high.
    static TilePos tapTargetTile(engine::Vec2 point, double rate, float mapHeight);
    // The map name one character per line.
    static std::string verticalText(const std::string& text);
    // The rows of the list: the height of a head with `children` children
    // expanded, and the y of child j (from 1) in it.
    static float expandedHeight(int children) { return static_cast<float>(children + 1) * kHeadSize.height; }
    static float childY(int children, int j) {
        return expandedHeight(children) - static_cast<float>(j) * kHeadSize.height - kHeadSize.height / 2.0f;
    }

    void destroy() override;

    // Instance operations (the class-level ones above reach these).
    void refreshCurrentMap();
    void setCurrPos(float x, float y);
    void updateWroldMap();
    // A tap on the picture at a picture point.
    void walkToPicturePoint(engine::Vec2 point);
    // A click on head i (0 NPC, 1 monsters).
    void clickHead(int index);
    // A world slot's release.
    void releaseSlot(int slot);
    // The tabs: 0 current map, 1 world map.
    void selectTab(int index);

    // What the window shows.
    int sceneId() const { return sceneID_; }
    int selectedTab() const { return tab_; }
    std::string lineText() const;
    std::string positionText() const;
    engine::ImageView* picture() const { return picture_.get(); }
    engine::Sprite* flag() const { return flag_.get(); }
    engine::Sprite* heroCircle() const { return heroCircle_.get(); }
    const std::vector<std::shared_ptr<engine::Layout>>& heads() const { return heads_; }
    const std::vector<std::shared_ptr<engine::Button>>& headChildren(int head) const;
    int expandedHead() const { return expanded_; }
    std::optional<int> slotScene(int slot) const { return slots_[static_cast<std::size_t>(slot)].scene; }

private:
    struct Slot {
        std::optional<int> scene;
        int level = 0;
        engine::WidgetPtr widget;
    };

    void initTabs();
    void createListView();
    void layoutHeads(std::optional<int> scrollTo);
    void addNpcChildren();
    void addMonsterChildren();
    std::shared_ptr<engine::Button> addChild(int head, const std::string& label, float tileX, float tileY);
    void showFlagAtMapPixel(float mapX, float mapY);
    void clearPicture();
    void buildSlot(int slot);
    void dragWorld(engine::Widget* picture, int phase);

    int sceneID_ = 0;
    std::optional<double> rate_;
    std::shared_ptr<engine::Text> position_, line_;
    std::shared_ptr<engine::ImageView> picture_;
    std::shared_ptr<engine::Sprite> flag_, heroCircle_;
    std::shared_ptr<engine::ListView> list_;
    std::vector<std::shared_ptr<engine::Layout>> heads_;
    std::array<std::shared_ptr<engine::Button>, 2> tabs_{};
    bool isInitWorldMap_ = false;
    std::shared_ptr<engine::Sprite> currentMarker_;
    std::array<Slot, kWorldSlots> slots_{};
    std::array<bool, kWorldSlots> slotShowsLevel_{};
    std::array<std::vector<std::shared_ptr<engine::Button>>, 2> children_{};
    int expanded_ = -1;
    int tab_ = 0;
    engine::Vec2 dragStart_, dragFrom_;
};
