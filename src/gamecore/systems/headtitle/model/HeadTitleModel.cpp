/*
 * Sends the head-title upgrade request and applies its answer to the entity, to its avatar and,
 * for the player's own avatar, to the open window. initTitleProtocol() must have run before
 * answers can arrive here. The model also passes purchase notices on to the window and builds the
 * animated title node.
 */
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/headtitle/view/HeadTitleViews.h"
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"

namespace {

constexpr engine::Vec2 kLightStart{-8.0f, -5.0f};

// Null when the window is not open or is of another type, so callers must test it. The pointer
// owns nothing; look the window up anew each time instead of storing it.
HeadTitleWinView* openWindow() {
    return dynamic_cast<HeadTitleWinView*>(UIManager::instance().find_window(HeadTitleWinView::kWindowName).get());
}

}  // namespace

HeadTitleModel::HeadTitleModel() {
    listenPurchases();
}

void HeadTitleModel::listenPurchases() {
    purchases_ = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [](engine::EventCustom*) {
        if (auto* win = openWindow()) win->updateNumberChange();
    });
}

HeadTitleModel::~HeadTitleModel() = default;

void HeadTitleModel::initTitleProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kUpgrade, [](const ProtocolArgs& a) {
        HeadTitleModel::instance().onUpgradeAnswer(a.asInt64(0), a.asInt(1));
    });
}

void HeadTitleModel::requestUpgradeTitle() {
    PacketDispatcher::send_protocol(kSys, kUpgrade);
}

// A negative level is logged and changes no entity, and an unknown handle is passed over silently;
// level 0 is accepted. The menu is refreshed in all these cases.
void HeadTitleModel::onUpgradeAnswer(std::int64_t handle, int level) {
    auto& entities = EntityManager::instance();
    if (level < 0) {
        Log::logError("HeadTitleModel: a head-title level of", level, "for", handle, "is refused");
    } else if (auto entity = entities.get_entity(handle)) {
        entity->updateHeadTitle(level);
        // Entities that are not avatars get only the update above.
        if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) avatar->setHeadTitle(level);
        if (entities.isPlayerAvatar(entity.get())) {
            if (auto* win = openWindow()) win->updateHeadTitle(level, true);
        }
    }
    MenuItemModel::instance().solveXiuwei();
}

// The level does not choose the picture: the node is built with frame 1.png, in a child that can
// be found by the name "contentImage".
std::shared_ptr<engine::Node> HeadTitleModel::_GCreateTitleNode(engine::Node& parent, int /*level*/) {
    auto node = engine::Layout::create();
    node->setContentSize({kTitleWidth, kTitleHeight});
    node->setScale(0.8f);

    auto image = engine::ImageView::create("ui/common_/1.png", engine::TextureResType::Frame);
    image->setName("contentImage");
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(kTitleWidth / 2, kTitleHeight / 2);
    node->addChild(image);

    // The light sweeps 45 to the right in 1.6 s, hides for 2 s and starts again.
    auto light = engine::Sprite::create("ui/headtitle/moveLight.png");
    light->setScaleX(0.8f);
    light->setAnchorPoint({0.0f, 0.0f});
    light->setPosition(kLightStart);
    node->addChild(light);
    // One round takes 3.6 s and moves the light from x = -8 to 37. MoveBy is relative, so without
    // the final Place each round would begin 45 further to the right.
    light->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(1.6f, {45.0f, 0.0f}),
        engine::Hide::create(),
        engine::DelayTime::create(2.0f),
        engine::Show::create(),
        engine::Place::create(kLightStart),
    })));

    parent.addChild(node);
    return node;
}
