#include "gamecore/systems/headtitle/model/HeadTitleModel.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

constexpr engine::Vec2 kLightStart{-8.0f, -5.0f};

}  // namespace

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
