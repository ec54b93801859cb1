// The start-up screens of engineUIHelper: the flash screen and the launch splash.
#include <charconv>
#include <memory>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Scheduler.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "native/config/CCAppConfig.h"

namespace engineUIHelper {

namespace {

constexpr const char* kFont = "font0.ttf";
// Positions given in percent and the background's size both rest on this size, so changing it
// moves the flash layer's texts along with its background. Children of the frame and the bar use
// fixed offsets and do not follow.
constexpr engine::Size kLayerSize{1136, 640};

// A position given in percent of the flash layer, from its lower-left corner.
engine::Vec2 atPercent(float x, float y) {
    // For example, atPercent(50, 17) gives x = 1136 * 50 / 100 = 568 and y = 640 * 17 / 100 =
    // 108.8.
    return {kLayerSize.width * x / 100, kLayerSize.height * y / 100};
}

std::shared_ptr<engine::Text> emptyText(const char* name, float size) {
    auto text = engine::Text::create("", kFont, size);
    text->setName(name);
    text->setAnchorPoint({0.5f, 0.5f});
    return text;
}

// The owner of the splash's scheduled end: not the splash layer, so that the
// end still comes when the layer was taken off the screen early.
const char kLaunchOwner = 0;

// The next dotted part of a version as a number (a part that is no number counts as 0).
long long nextPart(std::string_view& rest) {
    // Takes the text before the first dot and moves `rest` past it: "1.10.3" gives 1 and leaves
    // "10.3". Without a dot the whole text is the part and `rest` becomes empty, which is what
    // lets CompareVersion's loop end.
    const std::size_t dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    long long value = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end pointer is checked as well because from_chars stops at the first foreign character:
    // "3b" would otherwise count as 3. An empty part and a number too large for long long also
    // give 0.
    if (ec != std::errc() || ptr != part.data() + part.size()) return 0;
    return value;
}

}  // namespace

// Gives 1 when a is newer, -1 when b is newer and 0 when they are equal. Parts compare as numbers,
// so "1.10" is above "1.9", which a text comparison would get wrong.
int CompareVersion(std::string_view a, std::string_view b) {
    // Runs until both are used up; the shorter version supplies zeros. "1.2" therefore equals
    // "1.2.0", and is below "1.2.1" in the third round (0 against 1).
    while (!a.empty() || !b.empty()) {
        const long long x = nextPart(a);
        const long long y = nextPart(b);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

// Builds the whole tree and returns it without a parent, so the caller has to add it to the scene.
// The names set here are what tells the children apart afterwards.
std::shared_ptr<engine::Layout> createFlashWin() {
    auto layer = engine::Layout::create();
    layer->setName(kFlashLayerName);
    layer->setContentSize(kLayerSize);

    auto background = engine::ImageView::create("agentres/loading_bg.jpg");
    background->setName("Image_Bg");
    background->ignoreContentAdaptWithSize(false);
    background->setContentSize(kLayerSize);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(atPercent(50, 50));
    layer->addChild(background);

    auto state = emptyText("state", 20);
    state->setPosition(atPercent(50, 17));
    layer->addChild(state);
    auto speed = emptyText("speed", 20);
    speed->setPosition(atPercent(50, 7));
    layer->addChild(speed);
    auto version = emptyText("version", 20);
    // Replaces the centre anchor from emptyText, so the version text grows rightwards from its
    // position whatever its length.
    version->setAnchorPoint({0.0f, 0.5f});
    version->setPosition(atPercent(2, 95));
    layer->addChild(version);

    auto tip = engine::Text::create(kHealthAdvice, kFont, 16);
    tip->setName("tip_0");
    tip->setTextColor(engine::Color4B(184, 200, 220, 255));
    tip->enableOutline(engine::Color4B::BLACK, 1);
    tip->setTextAreaSize({891, 20});
    tip->setTextHorizontalAlignment(engine::TextAlign::Center);
    tip->setAnchorPoint({0.5f, 0.5f});
    tip->setPosition(atPercent(50, 2));
    layer->addChild(tip);

    auto frame = engine::ImageView::create("agentres/loadingbar_bg.jpg");
    frame->setName("Image");
    frame->setScale9Enabled(true);
    frame->setCapInsets({21, 5, 24, 22});
    frame->setContentSize({1000, 32});
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(atPercent(50, 10));
    // The bar hangs below this frame and the percent text below the bar, so both stay hidden until
    // the frame is made visible.
    frame->setVisible(false);
    layer->addChild(frame);

    auto bar = engine::LoadingBar::create("agentres/loadingbar.jpg");
    bar->setName("LoadingBar");
    bar->setScale9Enabled(true);
    bar->setContentSize({1000, 95});
    bar->setPercent(0);
    bar->setAnchorPoint({0.0f, 0.5f});
    bar->setPosition(12, 17.5f);
    frame->addChild(bar);

    auto percent = emptyText("percent_0", 18);
    // In the bar's own coordinates: the middle of its 1000 by 95 box.
    percent->setPosition(500, 47.5f);
    bar->addChild(percent);

    if (getResolutionPolicy() == engine::ResolutionPolicy::FixedHeight) {
        layer->setScale(GameScaleFactors.viewPort_scale.value_or(1.0f));
    }
    return layer;
}

// The end function runs on both paths: inside this call when no splash is shown, otherwise from
// the scheduler after kLaunchSeconds. Callers must therefore be ready for it before showLaunch
// returns.
void showLaunch(engine::Node* node_root, engine::Size winSize, std::function<void()> launch_end_func) {
    auto finish = [end = std::move(launch_end_func)] {
        if (end) end();
    };
    const TargetPlatform platform = engineHelper::getTargetPlatform();
    const std::string version = native::CCAppConfig::sharedAppConfig().getStringForKey("apk_version");
    // All conditions must hold. The version must be strictly above kLaunchMinVersion, so an equal
    // one gets no splash, and neither does a missing apk_version.
    const bool shown = platform != TargetPlatform::iPhone && platform != TargetPlatform::iPad &&
                       engine::ResourceFiles::exists(kLaunchImage) && !version.empty() &&
                       CompareVersion(version, kLaunchMinVersion) > 0 && node_root != nullptr;
    if (!shown) {
        finish();
        return;
    }
    Log::release_print("showLaunch begin");
    auto layer = engine::Layout::create();
    layer->setName(kLaunchLayerName);
    layer->setContentSize(kLayerSize);
    auto sprite = engine::Sprite::create(kLaunchImage);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(winSize.width / 2, winSize.height / 2);
    sprite->setScale(GameScaleFactors.viewPort_scale.value_or(1.0f));
    layer->addChild(sprite);
    // Replaces the size set at creation with the window's, the space in which the sprite was
    // centred.
    layer->setContentSize(winSize);
    layer->updateSizeAndPosition();
    node_root->addChild(layer);
    // The fade lasts as long as the wait for the scheduled end, so the layer is removed once its
    // image has faded out.
    sprite->runAction(engine::FadeOut::create(kLaunchSeconds));

    // A weak pointer keeps the scheduled call from holding a layer that was removed early. In that
    // case only the removal is skipped; finish still runs.
    std::weak_ptr<engine::Layout> weakLayer = layer;
    sharedScheduler().scheduleOnce(
        [weakLayer, finish](float) {
            Log::release_print("showLaunch end: removing the splash");
            if (auto splash = weakLayer.lock()) splash->removeFromParent();
            finish();
            Log::release_print("showLaunch end: start-up goes on");
        },
        &kLaunchOwner, kLaunchSeconds);
    Log::release_print("showLaunch shown");
}

}  // namespace engineUIHelper
