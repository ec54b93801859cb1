// An entity of the world: anything the server shows on a map under a 64-bit
// handle (the hero, other players, mirrors, monsters, NPCs, pets, children,
// collectables and drops).
//
// An entity owns a small node tree: `root` (an XEntityNode, placed at the
// entity's scene position and added by the registry to the scene's entity
// layer), `modelRoot` below it for the body model and its attachments, and
// `headRoot` below that (z-order 10) for everything over the head: the name,
// the sect line, the cultivation head title and the realm line of this class,
// and the HP bar, head marks and floating numbers of the actor classes.
//
// Only the entity registry (EntityManager) creates and destroys entities. The
// scene model sets their fields from the server's messages and then calls
// onCreateFinish. Code that keeps an entity across a delay tests isValid (or
// the registry's isEntityExist) before touching it again.
//
// Positions: the server speaks in map pixels (origin top-left, y down); the
// entity stands at scene pixels (y up): scene y = map height - map y.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "engine/base/Types.h"
#include "gamecore/entity/EntityGrid.h"

namespace engine {
class ImageView;
class Label;
class Layout;
class Node;
class Sprite;
}  // namespace engine

class Actor;
class CsbFileAction;
class Timer;
class XEntityNode;

class Entity : public std::enable_shared_from_this<Entity> {
public:
    // The body's size in pixels; while isDefault is set, the first loaded
    // model's content size replaces it.
    struct ModelSize {
        float width = 80.0f;
        float height = 100.0f;
        bool isDefault = true;
    };

    // Seconds between the server's removal notice and the destroy of an
    // entity that nobody destroyed earlier.
    static constexpr float kDelayDestroySeconds = 6.0f;
    // The head anchor's place before the model size is known.
    static constexpr float kHeadRootStartY = 120.0f;

    Entity(std::int64_t handle, int entityType);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- life ----

    // Completes creation once the scene model has set the fields: name label,
    // name, foot shadow, created flag.
    virtual void onCreateFinish();
    bool getIsCreateFinish() const { return isCreateFinish_; }
    // The body model is ready: keep it, play the current action, update the
    // size.
    virtual void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model);
    const ModelSize& getEntityModelSize() const { return entityModelSize_; }
    // The middle of the body model in the model's own space (its feet at 0, 0).
    engine::Vec2 getCenterPoint() const { return {0.0f, entityModelSize_.height / 2}; }
    // A size known before the model (the size table of monsters); no longer default.
    void setEntityModelSize(float width, float height);
    // Takes the model's size while the size is the default one and places the
    // head anchor above the body (higher on a ground mount or transformed).
    void updateModelSize();
    // True while the node tree exists: false after destroy.
    bool isValid() const { return root_ != nullptr; }
    void notifyDestroyEntity() { notifyyDestory_ = true; }
    bool isNotifyDestroy() const { return notifyyDestory_; }
    // Destroys the entity through the registry 6 s from now, once; a second
    // call while the first waits does nothing.
    void delayDestroy();
    bool isDelayDestroyPending() const;
    // Takes the nodes out of the scene and stops the delayed destroy. Only
    // the registry calls it.
    virtual void destroy();
    virtual bool isDead() const { return false; }

    // ---- identity and fields ----

    std::int64_t getHandle() const { return handle_; }
    // Changes the field only; the registry re-keys the hero by itself.
    void setHandle(std::int64_t handle) { handle_ = handle; }
    int getEntityType() const { return entityType_; }
    // The registry's grid notes the group the type gives (Actor::getCollisionGroup).
    void setEntityType(int type) {
        entityType_ = type;
        groupChanged();
    }
    // The config id: the monster or NPC id, the role id of a player.
    std::int32_t getID() const { return id_; }
    virtual void setID(std::int32_t id) { id_ = id; }
    int getModelId() const { return modelId_; }
    const std::optional<std::string>& getName() const { return name_; }
    // Stores the name and shows it (with the camp suffix in the camp battles).
    void setName(std::string name);
    // Fields by name, for the callers that read the hero's values by name.
    virtual void setAttri(std::string_view field, Value value);
    Value getAttri(std::string_view field) const;

    // ---- position ----

    // Stores the map position and moves to the matching scene position.
    void setMapPos(float mapX, float mapY);
    // One map coordinate only; the entity does not move.
    void setMapX(float mapX) { mapX_ = mapX; }
    void setMapY(float mapY) { mapY_ = mapY; }
    float getMapX() const { return mapX_; }
    float getMapY() const { return mapY_; }
    void setPos(float x, float y);
    // The root's position; once destroyed the last stored position, nothing
    // when none was ever set.
    virtual std::optional<engine::Vec2> getPos() const;
    // The facing (an OBJECT_DIR value), unset until an actor gets one.
    virtual std::optional<int> getDir() const { return dir_; }

    // ---- nodes ----

    const std::shared_ptr<XEntityNode>& getRoot() const { return root_; }
    // The root moved, joined or left the entity layer, or was shown or
    // hidden: the registry's grid takes its place anew.
    void rootMoved();
    // The entity's collision group may have changed: the registry's grid
    // takes its place and group anew.
    void groupChanged();
    // Where the registry's grid holds the entity (EntityGrid keeps it): its
    // cell (none while it is not in the grid), the cell's key and collision
    // group, its slot there.
    struct GridPlace {
        std::vector<EntityGrid::Slot>* cell = nullptr;
        std::int64_t key = 0;
        int group = 0;
        std::uint32_t slot = 0;
    };
    GridPlace& gridPlace() { return gridPlace_; }
    const std::shared_ptr<engine::Node>& getModelRoot() const { return modelRoot_; }
    const std::shared_ptr<engine::Node>& getHeadRoot() const { return headRoot_; }
    const std::shared_ptr<CsbFileAction>& getModel() const { return model_; }
    const std::shared_ptr<engine::Sprite>& getShadowNode() const { return shadowNode_; }

    // ---- head labels ----

    void initName();
    const std::shared_ptr<engine::Label>& getNameLabel() const { return heads().name; }
    // The sect line above the name, with its camp mark.
    void initGuildTitle();
    // "[仙宗]  " (or "[外服]  " for a player of another server) and the
    // title; the camp mark of that camp (0 when none). An empty title
    // changes nothing.
    void updateGuildTitle(std::string_view title, std::optional<int> camp = std::nullopt);
    const std::shared_ptr<engine::Label>& getGuildLabel() const { return heads().guild; }
    const std::shared_ptr<engine::ImageView>& getGuildCampImg() const { return heads().guildCamp; }
    // The 66 x 28 cultivation head-title box left of the name.
    void initHeadTitle();
    void resetXiuweiPos();
    // Shows the head-title frame of the level (none or 0: nothing).
    void updateHeadTitle(std::optional<int> level);
    const std::shared_ptr<engine::Layout>& getHeadTitleLayout() const { return heads().titleLayout; }
    const std::shared_ptr<engine::Node>& getTitleNode() const { return heads().title; }
    void initHeadJingjie();
    void resetHeadJingjiePosition();
    // "【<realm name>】" outlined in the realm colour (0: nothing).
    void updateHeadJingjie(int level);
    const std::shared_ptr<engine::Label>& getHeadJingjie() const { return heads().jingjie; }

    // ---- where the head root stands ----

    // Puts the head root at its place on the figure (its head), under the
    // lift the name plates keep apart with (NamePlates).
    void setHeadRootAt(float x, float y);
    // Raises the head root this far (model-root units) above its place, so
    // that its name plate clears the plate of a figure standing in front; 0
    // puts it back.
    void setHeadLift(float lift);
    float getHeadLift() const { return headLift_; }
    // Where the head root stands unraised (model-root units).
    const engine::Vec2& getHeadRootAt() const { return headRootAt_; }
    // The shown head labels that make up the name plate (name, sect line,
    // head title, realm line). A figure that never made one (most monsters
    // of a field) answers from its own first lines, without reading them.
    void collectPlateNodes(std::vector<const engine::Node*>& out) const {
        if (hasHeadLabels_) collectShownLabels(out);
    }

    // ---- what derived classes provide ----

    virtual Actor* asActor() { return nullptr; }
    virtual const Actor* asActor() const { return nullptr; }
    // Plays an animation on the body model (actors).
    virtual void doModelAction(std::string_view name) {}
    // The animation the model plays on load: the current action, "_" and
    // the direction suffix (actors); empty for plain entities.
    virtual std::string currentModelAction() const { return {}; }
    // Re-places the title marks above the sect line (players).
    virtual void updateChenghaoPos() {}
    // On a ground mount (players).
    virtual bool isRiding() const { return false; }
    // The transformation id, 0 when none (players).
    virtual int getTransformId() const { return 0; }
    // The dungeon camp, unset when the server never sent one (actors).
    virtual std::optional<int> getFubenCamp() const { return std::nullopt; }

private:
    // The root, with the entity's place in the grid, on the object's first
    // line (a frame's tick and a step of a walk read them, and the control
    // counts before the object): among thousands of figures each line is a
    // wait for memory.
    std::shared_ptr<XEntityNode> root_;
    GridPlace gridPlace_;

protected:
    std::int64_t handle_;
    int entityType_;
    int modelId_ = 0;
    std::int32_t id_ = 0;
    std::optional<int> dir_;
    std::shared_ptr<CsbFileAction> model_;

private:
    void takeOutOfScene();
    void onDelayDestroy();
    // Adds the shown head labels (collectPlateNodes, once any was made).
    void collectShownLabels(std::vector<const engine::Node*>& out) const;

    // What a frame reads of a figure in a crowd lies together: its root and
    // its place in the registry's grid (a walk reports every step there),
    // then its other nodes, its head lift and whether it has head labels at
    // all (the name plates look at every figure).
    std::shared_ptr<engine::Node> modelRoot_;
    std::shared_ptr<engine::Node> headRoot_;
    float headLift_ = 0.0f;
    // Set once the name, the sect line, the head title or the realm line is made.
    bool hasHeadLabels_ = false;
    bool isCreateFinish_ = false;
    bool notifyyDestory_ = false;
    ModelSize entityModelSize_;
    std::optional<std::string> name_;
    float mapX_ = 0.0f;
    float mapY_ = 0.0f;
    std::optional<engine::Vec2> pos_;
    std::shared_ptr<engine::Sprite> shadowNode_;
    // The head labels, made with the first of them (most monsters of a
    // field never show one).
    struct HeadLabels {
        std::shared_ptr<engine::Label> name;
        std::shared_ptr<engine::Label> guild;
        std::shared_ptr<engine::ImageView> guildCamp;
        std::shared_ptr<engine::Layout> titleLayout;
        std::shared_ptr<engine::Node> title;
        std::shared_ptr<engine::Label> jingjie;
    };
    static inline const HeadLabels s_noHeadLabels{};
    // The labels to read (all empty while none was made); those to set.
    const HeadLabels& heads() const { return labels_ ? *labels_ : s_noHeadLabels; }
    HeadLabels& labels();
    std::unique_ptr<HeadLabels> labels_;
    engine::Vec2 headRootAt_{0.0f, kHeadRootStartY};
    std::unique_ptr<Timer> delayDestroyTimer_;
    // Made with the first field set by name.
    std::unique_ptr<std::map<std::string, Value, std::less<>>> attri_;
};
