/*
 * Keeps an entity's node tree, map and scene position, head labels and removal in step. The
 * constructor builds root, model root and head root; onCreateFinish adds name and shadow, and a
 * loaded model sets the size that places the head root. Label code reads through heads(), which
 * may be all empty, and writes through labels(), which creates the set. The init methods make the
 * labels, and the update methods fill them and re-place their neighbours. Removal runs through
 * takeOutOfScene, after which isValid is false and the root no longer points back here.
 */
#include "gamecore/entity/Entity.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "engine/base/BlockPool.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/XianMoModel.h"

namespace {

constexpr const char* kLabelFont = "font0.ttf";
constexpr float kLabelSize = 18.0f;
constexpr const char* kCampSheet = "ui/common_2/0.plist";
constexpr engine::Color4B kOutlineBlack{0, 0, 0, 255};
constexpr engine::Color3B kNpcNameColour{255, 191, 0};
constexpr engine::Color3B kGuildColour{226, 216, 48};
constexpr float kJingjieY = 35.0f;
constexpr float kHeadTitleWidth = 66.0f;
constexpr float kHeadTitleHeight = 28.0f;
constexpr float kRideHeight = 35.0f;
constexpr float kTransformTwoHeight = 80.0f;

std::shared_ptr<engine::Label> makeLabel(engine::Color3B colour) {
    auto label = engine::Label::createWithTTF("", kLabelFont, kLabelSize);
    label->setTextColor(engine::Color4B(colour, 255));
    label->enableOutline(kOutlineBlack, 1);
    // A head label is a part of the name plate: its changes count as moves.
    label->setReportsMoves(true);
    return label;
}

// A label that was never made measures as an empty size, so the placing code needs no null checks.
engine::Size sizeOf(const std::shared_ptr<engine::Label>& label) {
    return label ? label->getContentSize() : engine::Size{};
}

// The camp marks' sheet, added once; a missing sheet is reported once.
void addCampSheet() {
    static bool missing = false;
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (missing || frames.isSpriteFramesWithFileLoaded(kCampSheet)) return;
    missing = !frames.addSpriteFramesWithFile(kCampSheet);
}

}  // namespace

Entity::Entity(std::int64_t handle, int entityType)
    : // Made and dropped with every entity: from the node pools.
      root_(engine::makePooled<XEntityNode>()),
      handle_(handle),
      entityType_(entityType),
      modelRoot_(engine::makePooled<engine::Node>()),
      headRoot_(engine::makePooled<engine::Node>()) {
    // The name plates follow the moves of the figure's nodes, the grid of
    // the registry those of the root.
    root_->setOwner(this);
    root_->setReportsMoves(true);
    root_->setCullsSubtree(true);
    modelRoot_->setReportsMoves(true);
    headRoot_->setReportsMoves(true);
    root_->addChild(modelRoot_);
    headRoot_->setPosition(headRootAt_.x, headRootAt_.y);
    modelRoot_->addChild(headRoot_, 10);
}

Entity::~Entity() {
    // Others may still hold the root node, so its raw pointer back to this entity is cleared.
    if (root_) root_->setOwner(nullptr);
}

void Entity::rootMoved() {
    // An entity that the grid does not hold has no cell, and its moves are ignored here.
    if (gridPlace_.cell) EntityManager::instance().places().move(*this);
}

void Entity::groupChanged() {
    if (gridPlace_.cell) EntityManager::instance().places().place(*this);
}

void XEntityNode::movedItself() {
    // The owner is null once the entity has let go of its root, so late moves of the node go
    // nowhere.
    if (owner_) owner_->rootMoved();
}

// ---- life ----

void Entity::onCreateFinish() {
    // The label comes before the name: without a label setName only stores the text and shows
    // nothing.
    initName();
    setName(name_.value_or(std::string()));
    if (!shadowNode_ && root_) {
        shadowNode_ = engine::Sprite::create("shadow.png");
        // The negative z-order draws the shadow behind the model root, which was added with the
        // default order.
        root_->addChild(shadowNode_, -5);
    }
    isCreateFinish_ = true;
}

void Entity::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    // The model is stored first, because updateModelSize below returns at once without one.
    model_ = std::move(model);
    const std::string action = currentModelAction();
    if (!action.empty()) doModelAction(action);
    updateModelSize();
}

void Entity::setEntityModelSize(float width, float height) {
    entityModelSize_ = {width, height, false};
}

void Entity::updateModelSize() {
    if (!model_) return;
    // The model's size is taken once: clearing the flag keeps it through later models, and a size
    // given by setEntityModelSize is never replaced here.
    if (entityModelSize_.isDefault) {
        const engine::Size size = model_->getContentSize();
        entityModelSize_ = {size.width, size.height, false};
    }
    float ride = 0.0f;
    if (isRiding()) ride = kRideHeight;
    // A transformation decides over riding.
    if (const int transform = getTransformId(); transform > 0) {
        // With a body 100 high the head root stands at 180 for transformation 2 and at 135 for
        // another one or a mount. Riding while in transformation 2 still gives 180, as the two
        // heights do not add up.
        ride = transform == 2 ? kTransformTwoHeight : kRideHeight;
    }
    setHeadRootAt(0.0f, entityModelSize_.height + ride);
}

bool Entity::isDelayDestroyPending() const {
    return delayDestroyTimer_ && !delayDestroyTimer_->isIdle();
}

void Entity::delayDestroy() {
    if (isDelayDestroyPending()) return;
    delayDestroyTimer_ = std::make_unique<Timer>();
    // The entity owns the timer, so the callback holds it weakly; a strong pointer would keep the
    // entity alive for the whole wait.
    std::weak_ptr<Entity> weak = weak_from_this();
    delayDestroyTimer_->start(kDelayDestroySeconds, [weak](float) {
        if (auto self = weak.lock()) self->onDelayDestroy();
    });
}

void Entity::onDelayDestroy() {
    // The registry may drop its hold on this entity below.
    auto keep = shared_from_this();
    Log::print("Entity: delayed destroy of handle", handle_);
    delayDestroyTimer_.reset();
    auto& registry = EntityManager::instance();
    // Only this entity: another one may have taken the handle since.
    if (registry.get_entity(handle_).get() == this) registry.destroy_entity(handle_);
    // destroy() empties both pointers, so the usual removal ends here. The rest is for an entity
    // whose handle is gone from the registry or now belongs to another one.
    if (!root_ && !modelRoot_) return;
    Log::logError("Entity: delayed destroy found no registered entity under handle", handle_,
                  "- its nodes are taken out of the scene");
    try {
        takeOutOfScene();
    } catch (const std::exception&) {
        // Nothing more to do for nodes that would not leave.
    }
}

void Entity::takeOutOfScene() {
    // The member is emptied before any node call, so a second run finds no model root to remove.
    std::shared_ptr<engine::Node> model = std::move(modelRoot_);
    if (model) {
        model->stopAllActions();
        // Under the entity's root the model leaves with it, in the one
        // removal below (leaving, cleanup and release cover the subtree).
        if (!root_ || model->getParent() != root_.get()) model->removeFromParent();
    }
    if (root_) {
        root_->stopAllActions();
        root_->removeFromParent();
        // The node may outlive the entity to the end of the frame.
        root_->setOwner(nullptr);
        root_.reset();
    }
    // The model and head roots are released at the end of the frame each
    // after the root, not from inside its release: the director releases a
    // list, reading ahead in it, and a scene left by thousands of figures
    // then waits for the memory once per node rather than once per level.
    if (engine::Director* director = engine::Director::current()) {
        if (model) director->releaseAtFrameEnd(std::move(model));
        if (headRoot_) director->releaseAtFrameEnd(headRoot_);
    }
}

void Entity::destroy() {
    takeOutOfScene();
    delayDestroyTimer_.reset();
}

// ---- identity and fields ----

void Entity::setName(std::string name) {
    // The name is kept even without a label, so it can be shown when initName and setName run
    // later.
    name_ = std::move(name);
    if (!heads().name) return;
    std::string shown = *name_;
    // In the two camp-battle dungeons an entity with a dungeon camp (0
    // included) shows its side; pets do not.
    const int fuben = SceneManager::instance().get_cur_fuben();
    const auto& xianMo = XianMoModel::instance();
    const bool campBattle = fuben == xianMo.getfightFBid() || fuben == xianMo.getQuestfightFBid();
    // Camp 1 gets the first mark, and any other camp, 0 included, the second. The suffix goes into
    // the shown copy only: name_ stays plain, so setting the stored name again does not add a
    // second mark.
    if (const auto camp = getFubenCamp(); camp && campBattle && !EntityManager::isPet(this)) {
        shown += *camp == 1 ? "【仙】" : "【魔】";
    }
    heads().name->setString(shown);
    // The head title stands at the left end of the name, which moves with the text's width.
    resetXiuweiPos();
}

void Entity::setAttri(std::string_view field, Value value) {
    if (!attri_) attri_ = std::make_unique<std::map<std::string, Value, std::less<>>>();
    // The map's comparator accepts a string_view, so a lookup builds no string; one is made only
    // when a field is first stored.
    auto it = attri_->find(field);
    if (it == attri_->end()) {
        attri_->emplace(std::string(field), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

Value Entity::getAttri(std::string_view field) const {
    // A field that was never set reads as a default-built Value, the same as when no map exists
    // yet.
    if (!attri_) return Value();
    auto it = attri_->find(field);
    return it == attri_->end() ? Value() : it->second;
}

Entity::HeadLabels& Entity::labels() {
    // Only code about to set a label may call this, since it allocates; readers use heads() and
    // share one empty set.
    if (!labels_) labels_ = std::make_unique<HeadLabels>();
    return *labels_;
}

// ---- position ----

void Entity::setMapPos(float mapX, float mapY) {
    mapX_ = mapX;
    mapY_ = mapY;
    const engine::Vec2 scene = SceneManager::instance().mapPosToGLPos(mapX, mapY);
    setPos(scene.x, scene.y);
}

void Entity::setPos(float x, float y) {
    // The position is stored beside the node so that getPos can still answer once the root is
    // gone.
    pos_ = engine::Vec2{x, y};
    if (root_) root_->setPosition(x, y);
}

std::optional<engine::Vec2> Entity::getPos() const {
    // While the root exists its own position counts, including moves made on the node without
    // setPos.
    if (root_) return root_->getPosition();
    return pos_;
}

// ---- head labels ----

void Entity::setHeadRootAt(float x, float y) {
    headRootAt_ = {x, y};
    // The place is stored without the lift: at y 120 with a lift of 30 the node stands at 150,
    // while getHeadRootAt still gives 120.
    if (headRoot_) headRoot_->setPosition(x, y + headLift_);
}

void Entity::setHeadLift(float lift) {
    // An unchanged lift leaves the node alone, so repeated calls report no move.
    if (lift == headLift_) return;
    headLift_ = lift;
    if (headRoot_) headRoot_->setPosition(headRootAt_.x, headRootAt_.y + headLift_);
}

void Entity::collectShownLabels(std::vector<const engine::Node*>& out) const {
    const auto shownText = [](const std::shared_ptr<engine::Label>& label) {
        return label && label->isVisible() && !label->getString().empty();
    };
    const HeadLabels& h = heads();
    if (shownText(h.name)) out.push_back(h.name.get());
    if (shownText(h.guild)) out.push_back(h.guild.get());
    if (shownText(h.jingjie)) out.push_back(h.jingjie.get());
    // The title box is made before its content, so it counts only once a title node stands in it.
    if (h.title && h.titleLayout && h.titleLayout->isVisible()) out.push_back(h.titleLayout.get());
}

void Entity::initName() {
    HeadLabels& h = labels();
    // Calling this again replaces the label with an empty one, so setName has to follow, as in
    // onCreateFinish.
    if (h.name) h.name->removeFromParent();
    h.name = makeLabel(EntityManager::isNPC(this) ? kNpcNameColour : engine::Color3B::WHITE);
    hasHeadLabels_ = true;
    h.name->setAnchorPoint({0.5f, 0.0f});
    h.name->setPosition(0.0f, 12.0f);
    h.name->setName("nameLabel");
    if (headRoot_) headRoot_->addChild(h.name);
}

void Entity::initGuildTitle() {
    HeadLabels& h = labels();
    if (h.guild) h.guild->removeFromParent();
    // The place is worked out from the name label as it is now, so the name should be made and set
    // first.
    const engine::Size name = sizeOf(h.name);
    h.guild = makeLabel(kGuildColour);
    hasHeadLabels_ = true;
    h.guild->setAnchorPoint({0.0f, 0.0f});
    // The name is centred on x 0, so the line starts 52 left of the name's left end: a name 60
    // wide and 22 high puts it at -82, 37.
    h.guild->setPosition(-52.0f - name.width / 2, name.height + 15.0f);
    h.guild->setName("guildLabel");
    if (headRoot_) headRoot_->addChild(h.guild);

    // The sheet has to be in the frame cache before updateGuildTitle loads a camp mark by its
    // frame name.
    addCampSheet();
    h.guildCamp = engine::ImageView::create();
    h.guildCamp->setName("guildCampImg");
    h.guildCamp->setAnchorPoint({0.0f, 0.0f});
    h.guildCamp->setPosition(-30.0f, -7.0f);
    h.guildCamp->setScale(0.6f);
    // As a child of the sect label the mark moves and leaves with it, and its position counts from
    // the label's corner.
    h.guild->addChild(h.guildCamp);
    updateChenghaoPos();
}

void Entity::updateGuildTitle(std::string_view title, std::optional<int> camp) {
    // Nothing shows until initGuildTitle has made the label; a title given earlier is not
    // remembered.
    if (title.empty() || !heads().guild) return;
    const bool cross = EntityManager::instance().isCrossPlayer(this);
    heads().guild->setString(std::string(cross ? "[外服]  " : "[仙宗]  ") + std::string(title));
    if (heads().guildCamp) {
        heads().guildCamp->loadTexture(fmt::format("ui/common_2/guildCamp{}.png", camp.value_or(0)),
                                       engine::TextureResType::Frame);
    }
    // The text has a new size, so the marks placed above this line are set again; plain entities
    // do nothing here.
    updateChenghaoPos();
}

void Entity::initHeadTitle() {
    HeadLabels& h = labels();
    if (h.titleLayout) h.titleLayout->removeFromParent();
    // The old title node belonged to the old box; dropping it makes updateHeadTitle build one for
    // the new box.
    h.title.reset();
    h.titleLayout = engine::Layout::create();
    hasHeadLabels_ = true;
    h.titleLayout->setReportsMoves(true);
    h.titleLayout->setContentSize({kHeadTitleWidth, kHeadTitleHeight});
    h.titleLayout->setAnchorPoint({1.0f, 0.0f});
    h.titleLayout->setName("headTitleLayout");
    if (headRoot_) headRoot_->addChild(h.titleLayout);
    resetXiuweiPos();
}

void Entity::resetXiuweiPos() {
    if (!heads().titleLayout) return;
    // The box is anchored at its lower right corner, so it grows leftwards from the name: a name
    // 60 wide puts the box from -96 to -30.
    heads().titleLayout->setPosition(-sizeOf(heads().name).width / 2, 14.0f);
}

void Entity::updateHeadTitle(std::optional<int> level) {
    if (!level || *level <= 0 || !heads().titleLayout) return;
    // The title node is made with the first valid level and kept; later levels only change its
    // picture.
    if (!heads().title) {
        const auto* looks = FigureLooks::port.get();
        // Without a port nothing is stored, so the next call tries again.
        if (!looks) return;
        labels().title = looks->titleNode(*heads().titleLayout, *level);
        // Its coming makes the head title a part of the plate.
        if (heads().title) heads().title->setReportsMoves(true);
        // The box itself did not move, yet collectShownLabels lists it only from now on, so the
        // change is counted by hand.
        engine::Node::countMove();
    }
    if (!heads().title) return;
    // The title node may be the image itself or a parent that holds it under this name.
    auto image = heads().title->getName() == "contentImage"
                     ? std::dynamic_pointer_cast<engine::ImageView>(heads().title)
                     : heads().title->findByName<engine::ImageView>("contentImage");
    if (!image) return;
    // Three levels share a frame, by whole-number division: 1 to 3 give 1, and 4 gives 6 / 3 = 2.
    const int frame = (*level + 2) / 3;
    image->loadTexture(fmt::format("ui/common_/{}.png", frame), engine::TextureResType::Frame);
}

void Entity::initHeadJingjie() {
    // Unlike the other init methods this one keeps an existing label, together with its text.
    if (heads().jingjie) return;
    HeadLabels& h = labels();
    h.jingjie = makeLabel(engine::Color3B::WHITE);
    hasHeadLabels_ = true;
    // This replaces the black outline from makeLabel until updateHeadJingjie sets the colour of
    // the real level.
    h.jingjie->enableOutline(engine::Color4B(JingjieConfig::getColor(1).value_or(engine::Color3B::WHITE), 255), 1);
    h.jingjie->setAnchorPoint({0.5f, 0.0f});
    h.jingjie->setPosition(0.0f, kJingjieY);
    h.jingjie->setName("headJingjie");
    if (headRoot_) headRoot_->addChild(h.jingjie);
}

void Entity::resetHeadJingjiePosition() {
    if (!heads().jingjie) return;
    const engine::Size guild = sizeOf(heads().guild);
    // A sect label without text can exist; with a height of at most 1 it counts as no line, and
    // the realm line takes its usual place.
    if (!heads().guild || guild.height <= 1.0f) {
        heads().jingjie->setPositionY(kJingjieY);
    } else {
        // Otherwise the realm line stands 5 above the sect line: a sect line at 37 with height 22
        // puts it at 64.
        heads().jingjie->setPositionY(heads().guild->getPositionY() + guild.height + 5.0f);
    }
    updateChenghaoPos();
}

void Entity::updateHeadJingjie(int level) {
    if (level <= 0) return;
    const auto realm = JingjieConfig::getName(level);
    // A level without a configured name leaves the line as it was.
    if (!realm) return;
    const std::string text = "【" + *realm + "】";
    const int index = JingjieConfig::colorIndex(level);
    const engine::Color3B colour =
        JingjieConfig::getColor(index).value_or(JingjieConfig::getColor(1).value_or(engine::Color3B::WHITE));
    if (heads().jingjie) {
        heads().jingjie->setString(text);
        resetHeadJingjiePosition();
    } else {
        initHeadJingjie();
        heads().jingjie->setString(text);
    }
    // The outline is set last, because a label just made by initHeadJingjie carries colour 1.
    heads().jingjie->enableOutline(engine::Color4B(colour, 255), 1);
}
