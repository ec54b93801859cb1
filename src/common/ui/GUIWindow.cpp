#include "common/ui/GUIWindow.h"

#include <stdexcept>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "config/Config.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

// A full-screen layout whose body is a window in the middle: a child that
// holds the design's centre, at least half the design each way, but does
// not span it (the bag's parchment over its own tabs and panels).
bool hasCentredBody(const engine::Node& view, const engine::Size& design) {
    const engine::Vec2 centre{design.width / 2.0f, design.height / 2.0f};
    for (const auto& child : view.getChildren()) {
        if (!child || !child->isVisible()) continue;
        const engine::Rect box = child->getBoundingBox();
        const bool holds = box.containsPoint(centre);
        const bool large = box.size.width >= design.width / 2.0f && box.size.height >= design.height / 2.0f;
        const bool spans = box.size.width >= design.width - 0.5f && box.size.height >= design.height - 0.5f;
        if (holds && large && !spans) return true;
    }
    return false;
}

// Such a window keeps together: every part moves with the middle of the
// window; a part spanning the layout's width or height (a shade) stretches
// over the window's instead.
void moveWithTheMiddle(engine::Node& view, const engine::Size& window) {
    const engine::Size design = view.getContentSize();
    const float extraWidth = window.width - design.width;
    const float extraHeight = window.height - design.height;
    for (const auto& child : view.getChildren()) {
        if (!child) continue;
        engine::Size size = child->getContentSize();
        const engine::Vec2 anchor = child->getAnchorPoint();
        float dx = extraWidth / 2.0f;
        float dy = extraHeight / 2.0f;
        if (extraWidth > 0.0f && child->getScaleX() == 1.0f && size.width >= design.width - 0.5f) {
            size.width += extraWidth;
            dx = extraWidth * anchor.x;
        }
        if (extraHeight > 0.0f && child->getScaleY() == 1.0f && size.height >= design.height - 0.5f) {
            size.height += extraHeight;
            dy = extraHeight * anchor.y;
        }
        if (size.width != child->getContentSize().width || size.height != child->getContentSize().height) {
            child->setContentSize(size);
        }
        const engine::Vec2 at = child->getPosition();
        child->setPosition(at.x + dx, at.y + dy);
    }
    view.setContentSize(window);
}

// A window laid out at the design size in a frame of the fitted window
// (wider on wide screens, taller on 4:3): a full-screen layout spreads over
// the window (engineUIHelper::spreadToWindow); a smaller one, placed in
// design coordinates, moves with the middle of the window.
void fitViewToFrame(const engine::Node& windowView, engine::Node& view) {
    const engine::Size frame = windowView.getContentSize();
    const engine::Size size = view.getContentSize();
    if (frame.width <= 0.0f || frame.height <= 0.0f || (frame.width == size.width && frame.height == size.height)) {
        return;
    }
    const engine::Size design{CC_DESIGN_RESOLUTION.width, CC_DESIGN_RESOLUTION.height};
    if (size.width == design.width && size.height == design.height) {
        if (hasCentredBody(view, design)) {
            moveWithTheMiddle(view, frame);
        } else {
            engineUIHelper::spreadToWindow(view);
        }
        return;
    }
    const engine::Vec2 at = view.getPosition();
    view.setPosition(at.x + (frame.width - design.width) / 2.0f, at.y + (frame.height - design.height) / 2.0f);
}

}  // namespace

GUIWindow::GUIWindow(engine::NodePtr layoutRoot, WINDOW_TYPE type, engine::TimelinePtr timelineArg,
                     engine::NodePtr frameView, std::any paramArg)
    : view(std::move(layoutRoot)), timeline(std::move(timelineArg)), windowType(type), param(std::move(paramArg)) {
    if (!view) {
        // A window without a tree is of no use; the caller gets one clear error.
        throw std::invalid_argument("GUIWindow: no layout root");
    }
    windowView = frameView ? std::move(frameView) : view;
    if (windowView != view && view->getParent() != windowView.get()) {
        if (view->getParent() != nullptr) view->removeFromParent(false);
        windowView->addChild(view);
    }
    // The HUD spreads itself over the window.
    if (windowView != view && windowType != WINDOW_TYPE::MAIN) fitViewToFrame(*windowView, *view);
    if (timeline && !timeline->isRunning()) view->runAction(timeline);
}

GUIWindow::~GUIWindow() {
    // A window that goes without having been closed (one made directly and
    // dropped) takes its tree off the screen all the same: no handler that
    // captured it may outlive it.
    releaseWindow();
}

std::optional<GUIWindow::Parts> GUIWindow::loadParts(std::string_view layoutPath, WINDOW_TYPE type, int flag, int tag) {
    auto loaded = resourceHelper::loadCSB(layoutPath, (flag & kFlagWithTimeline) != 0);
    if (!loaded.ok()) return std::nullopt;
    Parts parts;
    parts.root = loaded.node;
    parts.timeline = loaded.timeline;
    parts.frame = makeFrame(type);
    engine::Node& outer = parts.frame ? *parts.frame : *parts.root;
    if (tag != engine::Node::kInvalidTag) outer.setTag(tag);
    return parts;
}


engine::NodePtr GUIWindow::makeFrame(WINDOW_TYPE type) {
    if (type == WINDOW_TYPE::NONE) return nullptr;
    auto frame = engine::Layout::create();
    frame->setName("windowFrame");
    frame->setContentSize(engine::Director::instance().getWinSize());
    // The HUD lets touches through to the map; the other windows take them.
    frame->setTouchEnabled(type != WINDOW_TYPE::MAIN);
    if (type == WINDOW_TYPE::DIALOG) {
        frame->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        frame->setBackGroundColor(engine::Color3B{0, 0, 0});
        frame->setBackGroundColorOpacity(kDialogBackdropOpacity);
    }
    return frame;
}

void GUIWindow::constructionFailed(std::string_view layoutPath, std::string_view error) {
    Log::logError("GUIWindow: the window over", layoutPath, "could not be built:", error);
}

engine::WidgetPtr GUIWindow::seekWidgetByName(std::string_view name) const {
    return engine::seekWidgetByName(view.get(), name);
}

engine::NodePtr GUIWindow::findNodeByName(std::string_view name) const {
    return engine::findNodeByName(view.get(), name);
}

bool GUIWindow::play(std::string_view animation, bool loop) {
    if (!timeline) {
        Log::logWarn("GUIWindow.play: the window", _windowName, "has no timeline");
        return false;
    }
    return timeline->play(animation, loop);
}

void GUIWindow::setUITextureAsync(const engine::WidgetPtr& imageWidget, std::string path) {
    if (!imageWidget || path.empty()) {
        Log::logError("GUIWindow.setUITextureAsync: an image widget and a path are needed");
        return;
    }
    std::weak_ptr<engine::Widget> weak = imageWidget;
    auto done = [weak, path](const engine::Texture2DPtr&) {
        auto widget = weak.lock();
        if (!widget) return;  // the window went meanwhile
        if (auto* image = dynamic_cast<engine::ImageView*>(widget.get())) {
            image->loadTexture(path);
        } else if (auto* button = dynamic_cast<engine::Button*>(widget.get())) {
            button->loadTextureNormal(path);
        } else {
            Log::logWarn("GUIWindow.setUITextureAsync: the widget shows no image:", widget->getName());
        }
    };
    if (engine::TextureCache::getInstance().addImageAsync(path, done) == 0) {
        // No renderer to load into: set the path at once, the widget resolves it when drawn.
        done(nullptr);
    }
}

void GUIWindow::destroy() {
    releaseWindow();
}

Timer& GUIWindow::createTimer() {
    timers_.push_back(std::make_unique<Timer>());
    return *timers_.back();
}

Callback& GUIWindow::createCallback() {
    callbacks_.push_back(std::make_unique<Callback>());
    return *callbacks_.back();
}

void GUIWindow::releaseWindow() {
    destroyed_ = true;
    for (auto& t : timers_) t->stop();
    for (auto& c : callbacks_) c->cancel();
    // The handlers go first: taking the frame off the screen may report to
    // them (a text field that had the focus is told it lost it), and a
    // widget that something else still holds must never call into the
    // window once it has gone. A handler that is running (the window closed
    // from its own button) finishes on its own copy.
    engine::releaseWidgetListeners(windowView.get());
    if (windowView && windowView->getParent() != nullptr) windowView->removeFromParent(true);
}
