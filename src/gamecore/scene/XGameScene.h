// The map scene: the node that shows one tile map at a time, with its
// object layers, its walkable and shield grids and its camera.
//
// Node tree (XGameScene is meant to sit untransformed at the origin of
// design space, as the scene layer of the logic scene has it):
//
//   XGameScene
//     XSceneObjectGroup          the layer group (getSceneObjects), moved and
//                                scaled by the camera; its space is layer pixels
//       XTileLayer  z 0          eTileLayerID: the terrain, draws the tile layers
//       XObjectLayer z 10, 11..  one per object layer of the map (ids from 100)
//       tile grid   z 40         the debug display of the logic tiles
//       shadow node z 50         eShadowLayerID (getSceneNode), not in the group
//       XSceneLayer z 100        eEntityLayerID
//       XSceneLayer z 200        eEffectLayerID
//
// Layer pixels: origin at the map's bottom-left, y up (node positions);
// map pixels: origin top-left, y down (files, the server, the path search);
// layer y = map height in pixels - map y, x is shared.
//
// The terrain, entity and effect layers and the shadow node live as long as
// the scene: loading another map or leaving one keeps them and what others
// added to them (the scene manager's effect node, its touch handlers, the
// entities). Only the object layers belong to one map and are replaced.
//
// Drawing: the terrain draws, per tile layer, only the cells that the
// screen shows (the screen's rectangle taken back through the layer's
// transform), as one quad each straight from the map data; objects and the
// tile grid cull the same way. A map of any size costs what the screen shows.
// The tileset image loads asynchronously; until it arrives the terrain shows
// the preview set with setMiniMap (stretched over the map), and a tileset
// image that is missing makes every tile a solid quad of its colour.
//
// Building a map in memory (the tools): fill a native::MapData (see
// native/scene/MapData.h; MapData::makeTileLayer sizes a tile layer) and
// call initWithMapData. It is checked as a file would be (sizes, tile
// numbers, ids); object texts are taken as given.
//
//   native::MapData map;
//   map.grid = native::MapGrid(20, 15);               // all walkable
//   map.grid.fillRect(5, 0, 5, 14, 0);                // a wall
//   map.objectLayers.push_back({100, "objects", {{1, 1, 80, 80, 0, "1,1,2,2,8,8", ""}}});
//   XGameScene::sharedScene()->initWithMapData(std::move(map));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "gamecore/scene/FigurePlaces.h"
#include "native/scene/MapData.h"

// Ids of the layer group and of the scene's fixed layers.
enum XSceneLayerID : int {
    eLayerSceneObjectGroupID = 0,
    eTileLayerID = 1,
    eEntityLayerID = 2,
    eEffectLayerID = 3,
    eShadowLayerID = 4,
};

struct XMapArt;

// A layer of the group.
//
// A layer told where its figures stand (setFigurePlaces) draws, for the
// window, the figures standing within the window widened by how far a
// figure's drawing reaches (figureReach), and all its other children, in
// the order of its child list's sort: a crowd of thousands over a map costs
// what stands near the screen, not a look at every figure. Whether a child
// is a figure placed is asked as it joins and again as the layer draws, so
// a child placed after it joined is drawn once, by its place. The reach is
// kFigureReach at least, and as far as the drawings of the figures seen
// reach beyond it: it shrinks again once such a figure draws less or
// leaves. Any other drawing (a render texture's, a scene visited by hand)
// draws every child as a plain node does.
class XSceneLayer : public engine::Node {
public:
    // Layer pixels a figure's drawing is taken to reach at least from where
    // it stands: the tallest figures with their wings, mounts and plates.
    static constexpr float kFigureReach = 512.0f;

    explicit XSceneLayer(int layerId) : layerId_(layerId) {}
    int getLayerID() const { return layerId_; }
    // The object layer this is, or nullptr for a layer without objects.
    virtual class XObjectLayer* asObjectLayer() { return nullptr; }

    // Nothing: every child is drawn (or culls itself) as below a plain node.
    void setFigurePlaces(const FigurePlaces* places);
    const FigurePlaces* figurePlaces() const { return places_; }
    // A child that its owner took out of the places it is told of while it
    // stays a child: drawn as one of the other children from now on.
    void figureUnplaced(engine::Node& child);
    float figureReach() const { return reach_; }
    // The window's rect taken back into layer pixels, widened by `margin`
    // on every side; nothing while no window draws (or the layer has no
    // size on the screen).
    std::optional<engine::Rect> windowInLayer(float margin) const;

    void visit(engine::Renderer& renderer) override;

protected:
    void childJoined(engine::Node& child) override;
    void childLeaving(engine::Node& child) override;

private:
    // Visits `count` children (childAt(i) gives each, or none) in their
    // order, noting the reach of each figure; `scale` is the layer's on the
    // screen.
    template <typename ChildAt>
    void visitInOrder(engine::Renderer& renderer, std::size_t count, ChildAt&& childAt,
                      const engine::AffineTransform& toWorld, float scale);
    // Notes how far `figure` (drawn just now) reached beyond the least reach.
    void noteReach(const engine::Node& figure, const engine::AffineTransform& toWorld, float scale);
    // Forgets what `figure` reached, the reach following.
    void forgetReach(const engine::Node& figure);
    // The least reach, or the farthest a wide figure reaches.
    void followWide();

    int layerId_;
    const FigurePlaces* places_ = nullptr;
    // The children that were no figure placed as they joined, while places
    // are told (those placed since go as the layer draws).
    std::vector<engine::Node*> others_;
    // What one drawing visits (room kept between frames).
    std::vector<engine::Node*> drawn_;
    // The figures whose drawing was last seen to reach beyond the least
    // reach, and how far (layer pixels).
    struct Wide {
        const engine::Node* figure;
        float reach;
    };
    std::vector<Wide> wide_;
    float reach_ = kFigureReach;
};

// One object of an object layer, placed at its point (layer pixels). Named
// "object_" + id. Draws its look (a tileset tile centred on the point).
class XSceneObject : public engine::Node {
public:
    XSceneObject(const native::MapObject& object, std::shared_ptr<const XMapArt> art, float mapHeight);

    int getObjectID() const { return id_; }
    int getObjectType() const { return type_; }
    const std::string& getObjectData() const { return data_; }
    const std::string& getObjectData2() const { return data2_; }
    // The object's point in map pixels.
    engine::Vec2 getMapPosition() const { return mapPosition_; }
    // Shows the object (and what is attached to it, such as a name label)
    // while its point lies on the screen or within 256 layer pixels of it;
    // hides it otherwise. The scene calls it whenever the camera moves.
    void updateVisible();

    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override;

private:
    int id_;
    int type_;
    int look_;
    std::string data_;
    std::string data2_;
    engine::Vec2 mapPosition_;
    std::shared_ptr<const XMapArt> art_;
};

class XObjectLayer : public XSceneLayer {
public:
    XObjectLayer(int layerId, std::string name) : XSceneLayer(layerId), name_(std::move(name)) {}
    XObjectLayer* asObjectLayer() override { return this; }

    const std::string& getLayerName() const { return name_; }
    // The object ids in the order of the map file.
    const std::vector<int>& getObjectIDs() const { return ids_; }
    // The object of that id, or nullptr.
    XSceneObject* getSceneObject(int id) const;

    void addObject(std::shared_ptr<XSceneObject> object);

private:
    std::string name_;
    std::vector<int> ids_;
    std::map<int, std::shared_ptr<XSceneObject>> objects_;
};

// The terrain: draws the map's tile layers (see the header comment).
class XTileLayer : public XSceneLayer {
public:
    XTileLayer() : XSceneLayer(eTileLayerID) {}

    // A preview image (a blurred picture of the whole map), drawn over the
    // map's area until the tileset has arrived; replaced by the next map.
    // A missing image draws nothing.
    void setMiniMap(const std::string& imagePath);
    bool isShowingMiniMap() const;
    // Whether the tileset image has finished loading (found or not).
    bool tilesArrived() const;

    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override;

private:
    friend class XGameScene;
    std::shared_ptr<XMapArt> art_;
    engine::Texture2DPtr preview_;
};

// The layer group: the node the camera moves; its space is layer pixels.
class XSceneObjectGroup : public engine::Node {
public:
    // The ids of the layers in drawing order: terrain, the object layers in
    // the order of the map file, entities, effects.
    std::vector<int> getLayerIDs() const;
    // The layer of that id, or nullptr.
    XSceneLayer* getLayer(int id) const;

private:
    friend class XGameScene;
    std::vector<std::shared_ptr<XSceneLayer>> layers_;
};

// Sizes of the current map (zero while none is shown).
struct XMapInfo {
    int widthInTiles = 0;
    int heightInTiles = 0;
    int getWidthInPixel() const { return widthInTiles * native::kLogicTileSize; }
    int getHeightInPixel() const { return heightInTiles * native::kLogicTileSize; }
};

class XGameScene : public engine::Node, public native::MapScene {
public:
    // Drawing order of the fixed nodes inside the group.
    static constexpr int kTerrainZ = 0;
    static constexpr int kFirstObjectLayerZ = 10;
    static constexpr int kTileGridZ = 40;
    static constexpr int kShadowZ = 50;
    static constexpr int kEntityZ = 100;
    static constexpr int kEffectZ = 200;
    // The map folder (a resource folder); map files are looked up in it.
    static constexpr const char* kMapFolder = "map/";

    XGameScene();
    ~XGameScene() override;
    static std::shared_ptr<XGameScene> create();
    // The scene of the client, made on first use.
    static std::shared_ptr<XGameScene> sharedScene();
    // Drops the shared scene (leaving the application).
    static void resetSharedScene();

    // ---- maps ----

    // A map file name from outside (a data table): a plain name
    // (engine::ResourceFiles::isPlainName) ending in ".mmap".
    static bool isMapFileName(std::string_view name);
    // Shows the map file `mapFile` of the map folder. The name comes from a
    // data table and is checked (isMapFileName): a
    // refused name, a missing file or a bad file is logged once and leaves
    // the scene without a map (false). `layer` and `url` are those of the
    // scene's visual record: kept (getMapLayer, getMapUrl); tiles are local,
    // nothing is downloaded. `debug` (true on the desktop) logs what the map
    // holds when it loads.
    bool initWithMapFile(const std::string& mapFile, int layer = 0, const std::string& url = {}, bool debug = false);
    // Shows a map built in memory (see the header comment); a map that fails
    // the check is logged and leaves the scene without a map (false).
    bool initWithMapData(native::MapData map, std::string name = "memory");
    // Drops the map: its object layers, its grids, its tiles and preview.
    void leaveMap();
    bool hasMap() const { return map_ != nullptr; }
    const std::string& getMapFile() const { return mapFile_; }
    int getMapLayer() const { return layer_; }
    const std::string& getMapUrl() const { return url_; }
    // The map shown, or nullptr (the path search reads it).
    const native::MapData* currentMap() const override { return map_.get(); }
    // A number that changes with every map shown or left, in any scene: a
    // newly shown map may take the memory of the one before it, the number
    // tells them apart.
    std::uint64_t mapShown() const { return mapShown_; }

    // ---- layers ----

    XSceneObjectGroup& getSceneObjects() { return *group_; }
    XTileLayer& getTileLayer() { return *terrain_; }
    XSceneLayer& getEntityLayer() { return *entity_; }
    // The node of a fixed id (eShadowLayerID, or a layer id of the group);
    // nullptr for another id.
    engine::Node* getSceneNode(int id) const;

    // ---- grids and sizes ----

    // Per logic tile; a tile outside the map, or any tile without a map, is
    // neither walkable nor shield.
    bool canMove(int tileX, int tileY) const;
    bool isShield(int tileX, int tileY) const;
    const XMapInfo& getMapInfo() const { return info_; }
    // Width and height in map pixels.
    engine::Size getMapSize() const;

    // ---- camera and conversions ----

    // Centres the view on a layer-pixel point. The view stays inside the
    // map: a centre closer to an edge than half the view is moved in, and
    // on an axis where the map is smaller than the view the map is centred.
    void setCameraPosition(float x, float y);
    // With the view taken from the parent (the client's logic scene moves and
    // scales its scene layer, see XLogicScene), the group stays at the
    // origin with scale 1, the camera position and view rectangle are read
    // back from the group's place on the screen, and the objects update their
    // visibility every frame. Off by default (the scene moves its own group).
    void setViewFromParent(bool on);
    bool isViewFromParent() const { return viewFromParent_; }
    // Design units per layer pixel (zoom), positive; the view keeps its centre.
    void setViewScale(float scale);
    float getViewScale() const { return scale_; }
    // The view centre in layer pixels (after keeping it inside the map).
    engine::Vec2 getCameraPositionInPixels() const;
    // The layer-pixel rectangle the screen shows.
    engine::Rect getViewRect() const;

    // Screen points are design-space points (origin bottom-left, y up), as
    // touches report them; "GL" points are pixels of the window's frame
    // buffer with the origin at its bottom-left.
    engine::Vec2 screenToMap(float x, float y) const;  // screen -> layer pixels
    engine::Vec2 mapToScreen(float x, float y) const;  // layer pixels -> screen
    engine::Vec2 screenToGLPosition(float x, float y) const;
    engine::Vec2 GLPositionToScreen(float x, float y) const;

    // ---- display settings ----

    // Tile animations (water and the like) on or off. `flag` true (the
    // default) applies the setting now; false keeps it for the next map.
    void enableEffectAnimation(bool on, bool flag = true);
    bool isEffectAnimationEnabled() const;
    // Particle effects of the scene on or off, the same way. The map format
    // has no emitters of its own; the setting is kept for the scene effects.
    void enableParticles(bool on, bool flag = true);
    bool isParticlesEnabled() const { return particles_; }
    // The debug display: the grid of logic tiles, and with the tile
    // properties on, blocked tiles red and shield tiles blue.
    void showTiles();
    void hideTiles();
    void setIsShowTileProp(bool on);
    bool isShowingTiles() const;
    bool isShowingTileProp() const;

    // Lets every map object update its visibility (updateVisible).
    void updateSceneObjects();

    void update(float dt) override;

private:
    bool adoptMap(native::MapData map, std::string name, bool debug);
    void placeGroup();

    std::shared_ptr<XSceneObjectGroup> group_;
    std::shared_ptr<XTileLayer> terrain_;
    std::shared_ptr<XSceneLayer> entity_;
    std::shared_ptr<XSceneLayer> effect_;
    std::shared_ptr<engine::Node> shadow_;
    std::shared_ptr<class XTileGridNode> grid_;
    std::vector<std::shared_ptr<XObjectLayer>> objectLayers_;

    std::unique_ptr<native::MapData> map_;
    std::uint64_t mapShown_ = 0;
    std::shared_ptr<XMapArt> art_;
    std::uint64_t tilesRequest_ = 0;
    std::string mapFile_;
    int layer_ = 0;
    std::string url_;
    XMapInfo info_;

    engine::Vec2 camera_;
    float scale_ = 1.0f;
    bool animate_ = true;
    bool nextAnimate_ = true;
    bool particles_ = true;
    bool nextParticles_ = true;
    bool viewFromParent_ = false;
};
