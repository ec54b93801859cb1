#include "DemoScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

engine::ScenePtr makeDemoScene() {
    using namespace engine;
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(demo::kBackground, 255)), -10);

    auto image = Sprite::create("test/red.png");
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(demo::kImageCentre);
    image->setScale(2.0f);
    scene->addChild(image);

    auto button = Sprite::create("test/button.png");
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(demo::kButtonCentre);
    scene->addChild(button);
    auto caption = Label::createWithTTF("开始游戏", "", 28);
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f);
    button->addChild(caption);
    // A gentle pulse, so the window shows that frames run.
    button->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.6f, 1.05f), ScaleTo::create(0.6f, 1.0f)})));

    auto label = Label::createWithTTF(demo::kLabelText, "", demo::kLabelSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(demo::kLabelCentre);
    label->setTextColor(Color4B::WHITE);
    scene->addChild(label);
    return scene;
}
