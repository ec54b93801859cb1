// The widget, text, panel and screen-fitting utilities of engineUIHelper.
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/XLogicScene.h"
#include "config/Config.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/TextService.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/customshader/shader_helper.h"

namespace engineUIHelper {

namespace {

// Holds the policy in a function-local static, empty until fixScreen() writes it;
// getResolutionPolicy() copies it out and reset() empties it again.
std::optional<engine::ResolutionPolicy>& chosenPolicy() {
    static std::optional<engine::ResolutionPolicy> policy;
    return policy;
}

// The byte length of the UTF-8 character that starts with `lead` (1 for a
// byte that cannot start one, so that a broken text still advances).
std::size_t utf8Length(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xE6 shifted right by 4 is 0xE, so the
    // character takes 3 bytes. ASCII and continuation bytes such as 0x80 match no test and count
    // as 1.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

void init() {}

// ---- lookup ----

engine::WidgetPtr takePanel(std::string_view layout, std::string_view panel) {
    // Loads the whole layout and cuts the named widget out of it; a missing file or widget throws
    // here, where the lookups below give nothing.
    auto root = resourceHelper::loadCSB(layout).getNode();
    if (!root) throw std::runtime_error("the item layout " + std::string(layout) + " cannot be loaded");
    auto w = engineUIHelper::seekWidgetByName(root.get(), panel);
    if (!w) throw std::runtime_error("the item layout " + std::string(layout) + " has no " + std::string(panel));
    // Detached without cleanup, so the panel keeps its actions and listeners; the returned pointer
    // holds it once the local root is gone.
    w->removeFromParent(false);
    return w;
}

engine::WidgetPtr seekWidgetByName(const engine::Node* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    return engine::seekWidgetByName(root, name);
}

engine::NodePtr findWidgetByName(const engine::Node* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    return engine::findNodeByName(root, name);
}

engine::LayoutResult createCSB(std::string_view path, bool bWithTimeline, bool bCache) {
    return resourceHelper::loadCSB(path, bWithTimeline, bCache);
}

void onAppQuit() {
    Log::print("engineUIHelper.onAppQuit");
    engine::LayoutLoader::instance().purgeCache();
}

// ---- widgets ----

std::optional<engine::ProgramId> grayProgramId() {
    engine::Director* director = engine::Director::current();
    engine::Renderer* renderer = director ? director->getRenderer() : nullptr;
    if (renderer == nullptr) return std::nullopt;
    return renderer->registerProgram(shader_helper::kGray);
}

// The sprite is tried first and the widget second, because they are greyed by different means: a
// sprite swaps its program state, a widget takes a program id. Greying a widget needs a renderer
// to supply that id; going back does not, as the standard program is a constant.
void setIsGray(bool flag, engine::Node* view) {
    if (view == nullptr) {
        Log::logError("engineUIHelper.setIsGray: no view");
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(view)) {
        sprite->setGLProgramState(flag ? shader_helper::gray() : engine::GLProgramState::getDefault());
        return;
    }
    if (auto* widget = dynamic_cast<engine::Widget*>(view)) {
        if (!flag) {
            widget->setProgram(engine::kStandardProgram);
            return;
        }
        if (auto gray = grayProgramId()) {
            widget->setProgram(*gray);
        } else {
            Log::logWarn("engineUIHelper.setIsGray: no renderer; the widget keeps its drawing");
        }
        return;
    }
    Log::logWarn("engineUIHelper.setIsGray: the node", view->getName(), "is neither a sprite nor a widget");
}

std::shared_ptr<engine::EditBox> replaceTextField(engine::Node* root, std::string_view name) {
    auto field = root ? root->getChildByName<engine::TextField>(name) : nullptr;
    if (!field) {
        Log::release_print("ReplaceTextFieled Failed:" + std::string(name));
        return nullptr;
    }
    auto box = engine::EditBox::create(field->getContentSize(), "ui/common_/input_bg.png");
    // The box takes over the field's name, so a later lookup by that name finds the box.
    box->setName(field->getName());
    box->setAnchorPoint(field->getAnchorPoint());
    box->setPosition(field->getPosition());
    box->setFontName(field->getFontName());
    box->setFontSize(field->getFontSize());
    box->setPlaceHolder(field->getPlaceHolder());
    box->setPlaceHolderColor(field->getPlaceHolderColor());
    box->setTextColor(field->getTextColor());
    if (field->getMaxLength() > 0) {
        box->setMaxLengthEnabled(true);
        box->setMaxLength(field->getMaxLength());
    }
    box->setInputFlag(engine::TextField::InputFlag::InitialCapsSentence);
    // The box goes in at the field's z-order to keep its depth among the siblings; `field` still
    // holds the old node after its removal below.
    root->addChild(box, field->getLocalZOrder());
    field->removeFromParent();
    return box;
}

void gotoPagePageView(engine::PageView* pageView, int index) {
    if (pageView == nullptr) return;
    pageView->setCurrentPageIndex(index);
}

std::shared_ptr<engine::Layout> addAreaToWidget(engine::Node* parent, engine::Node* widget,
                                                engine::Widget::ClickCallback onClick, int kind, std::optional<float> x,
                                                std::optional<float> y, std::optional<float> w,
                                                std::optional<float> h) {
    if (parent == nullptr || widget == nullptr) {
        Log::logError("engineUIHelper.addAreaToWidget: no parent or no widget");
        return nullptr;
    }
    const engine::Vec2 position = widget->getPosition();
    const engine::Size size = widget->getContentSize();
    auto area = engine::Layout::create();
    // Width and height fall back to their defaults separately, but the position needs both x and
    // y: with just one of them the area goes to the widget's corner. A widget of 100 by 40 at
    // (300, 200) puts it at (250, 180).
    area->setContentSize({w.value_or(kAreaDefaultWidth), h.value_or(kAreaDefaultHeight)});
    if (x && y) {
        area->setPosition(*x, *y);
    } else {
        area->setPosition(position.x - size.width / 2, position.y - size.height / 2);
    }
    parent->addChild(area);
    area->setTouchEnabled(true);
    area->setLocalZOrder(kAreaZOrder);
    if (kind == kAreaKindInstruction) {
        area->addClickEventListenerInstruction(std::move(onClick));
    } else {
        area->addClickEventListenerEx(std::move(onClick));
    }
    return area;
}

// ---- texts ----

void adjustText(engine::Node* text1, engine::Node* text2, float gap) {
    if (text1 == nullptr || text2 == nullptr) return;
    text1->setAnchorPoint({0.0f, 0.5f});
    text2->setAnchorPoint({0.0f, 0.5f});
    text2->setPositionX(text1->getPositionX() + text1->getContentSize().width + gap);
}

void adjustText2(engine::Node* text1, engine::Node* text2, float gap) {
    if (text1 == nullptr || text2 == nullptr) return;
    const float w1 = text1->getContentSize().width;
    const float w2 = text2->getContentSize().width;
    const float ax1 = text1->getAnchorPoint().x;
    const float ax2 = text2->getAnchorPoint().x;
    // Read before either text moves, because both new positions are counted from the old x of
    // text1.
    const float x1 = text1->getPositionX();
    const float shift = (w1 / 2 + w2 / 2) / 2;
    text2->setPositionX(x1 + w1 * (1 - ax1) + gap + w2 * (1 - ax2) - shift);
    text1->setPositionX(x1 - shift);
}

void adaptTextSize(engine::Text* text) {
    if (text == nullptr || text->getParent() == nullptr) return;
    // The room is counted from the text's x, so it is exact for a left anchor. In a parent 200
    // wide, a text at x 120 has 80 left; if it is 76 wide, 80 < 81 holds and it gets the small
    // font.
    const float room = text->getParent()->getContentSize().width - text->getPositionX();
    if (room < text->getContentSize().width + 5) text->setFontSize(kAdaptFontSize);
}

// Breaks the text greedily: characters gather in `line` until the next one would make it wider
// than `width`; then the line is closed and that character starts a new one. Breaks can fall
// between any two characters, not just at word ends.
void autoNewLine(engine::Text* text, float width) {
    if (text == nullptr) return;
    engine::Director* director = engine::Director::current();
    engine::TextService* service = director ? director->getTextService() : nullptr;
    if (service == nullptr) {
        Log::logWarn("engineUIHelper.autoNewLine: no text service; the text is left as it is");
        return;
    }
    engine::TextStyle style;
    style.font = text->getFontName();
    style.size = text->getFontSize();
    const std::string& source = text->getString();
    std::string out;
    std::string line;
    for (std::size_t at = 0; at < source.size();) {
        // Limits the length to the bytes left, so a character cut off at the end of the string is
        // not read past it.
        const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(source[at])), source.size() - at);
        const std::string_view character(source.data() + at, length);
        at += length;
        if (character == "\n") {
            out += line;
            out += '\n';
            line.clear();
            continue;
        }
        std::string wider = line;
        wider += character;
        // An empty line takes its character without measuring, so a character wider than `width`
        // gets a line of its own and no empty line is written before it.
        if (!line.empty() && service->measureText(wider, style).width > width) {
            out += line;
            out += '\n';
            line.assign(character);
        } else {
            line = std::move(wider);
        }
    }
    out += line;
    text->setString(out);
    Log::print("engineUIHelper.autoNewLine", out);
}

// ---- panels ----

void doLayout(engine::Node* layout, std::optional<float> height, const std::function<void()>& cb) {
    if (layout == nullptr) return;
    // Works on its own list of shared pointers, so sorting by y leaves the panel's child order
    // alone; hidden children take no space.
    std::vector<engine::NodePtr> children;
    for (const auto& child : layout->getChildren()) {
        if (child->isVisible()) children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const engine::NodePtr& a, const engine::NodePtr& b) {
        return a->getPositionY() > b->getPositionY();
    });
    float total = 0.0f;
    for (const auto& child : children) total += child->getContentSize().height;
    // A given height replaces the sum as the starting top, while the children keep their own
    // heights. Without it, children 30 and 50 high give a total of 80 and tops at 80 and 50.
    if (height) total = *height;
    layout->setContentSize({layout->getContentSize().width, total});
    float top = total;
    for (const auto& child : children) {
        child->setAnchorPoint({0.0f, 1.0f});
        child->setPositionY(top);
        top -= child->getContentSize().height;
    }
    // Uses the cached WIN_SIZE, so engineglobal::load() must have run; in a window 640 high a
    // height of 400 gives y = 120.
    if (height) layout->setPositionY((WIN_SIZE.height - *height) / 2);
    if (cb) cb();
}

void addLoadingLayout(GUIWindow& window, std::optional<engine::Rect> rect) {
    engine::Node* view = window.view.get();
    if (view == nullptr) return;
    const engine::Size viewSize = view->getContentSize();
    auto shield = engine::Layout::create();
    shield->setTouchEnabled(true);
    if (rect) {
        shield->setContentSize(rect->size);
        shield->setPosition(rect->origin);
    } else {
        shield->setContentSize({viewSize.width, viewSize.height - 60});
    }
    auto spinner = engine::ImageView::create(kLoadingImage, engine::TextureResType::Frame);
    spinner->setAnchorPoint({0.5f, 0.5f});
    spinner->setPosition(viewSize.width / 2, (viewSize.height - 60) / 2);
    // Half a turn each second, repeated for ever, so a full turn takes two seconds.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 180.0f)));
    shield->addChild(spinner);
    // removeLoadingLayout() finds the shield by this name, and the spinner goes with it as its
    // child.
    view->addChild(shield, kLoadingLayoutZOrder, kLoadingLayoutName);
}

void removeLoadingLayout(GUIWindow& window) {
    if (window.view) window.view->removeChildByName(kLoadingLayoutName);
}

// ---- geometry ----

bool PointinTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p) {
    // Writes p as a + u * ac + v * ab and solves for u and v with dot products; p is inside when
    // neither is negative and their sum is at most 1. For a (0, 0), b (0, 4), c (4, 0) and p (1,
    // 1) the denominator is 256 and u = v = 64 / 256 = 0.25, so the result is true.
    const engine::Vec2 ac{c.x - a.x, c.y - a.y};
    const engine::Vec2 ab{b.x - a.x, b.y - a.y};
    const engine::Vec2 ap{p.x - a.x, p.y - a.y};
    auto dot = [](engine::Vec2 u, engine::Vec2 v) { return double(u.x) * v.x + double(u.y) * v.y; };
    const double dCC = dot(ac, ac);
    const double dCB = dot(ac, ab);
    const double dCP = dot(ac, ap);
    const double dBB = dot(ab, ab);
    const double dBP = dot(ab, ap);
    const double denominator = dCC * dBB - dCB * dCB;
    // Zero when the three corners lie on one line or coincide; returning here also avoids the
    // division by zero.
    if (denominator == 0.0) return false;
    const double k = 1.0 / denominator;
    const double u = (dBB * dCP - dCB * dBP) * k;
    if (u < 0 || u > 1) return false;
    const double v = (dCC * dBP - dCB * dCP) * k;
    if (v < 0 || v > 1) return false;
    return u + v <= 1;
}

// ---- screen fitting ----

void fixScreen(XLogicScene& root) {
    auto& director = engine::Director::instance();
    // The director keeps a frame of positive size.
    const engine::Size frame = director.getFrameSize();
    const float designWidth = CC_DESIGN_RESOLUTION.width;
    const float designHeight = CC_DESIGN_RESOLUTION.height;
    // The axis with the smaller ratio is the one fixed. A 2724 by 1280 frame against 1136 by 640
    // gives about 2.4 and 2, so the height is fixed; equal ratios choose the fixed width.
    const float horizontal = frame.width / designWidth;
    const float vertical = frame.height / designHeight;
    const auto policy =
        horizontal > vertical ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth;
    chosenPolicy() = policy;
    director.setDesignResolutionSize({designWidth, designHeight}, policy);

    root.setAnchorPoint({0.0f, 0.0f});
    // Must follow setDesignResolutionSize(), which determines the window size; the viewport,
    // scales and camera below are computed from this value.
    const engine::Size win = director.getWinSize();
    // The root was made at the size before the fitting: the camera centres
    // its view in the fitted window (wider than the design on wide screens).
    root.setContentSize(win);
    Log::print("fix_screen:: winSize.width", win.width, win.height);

    auto& screen = GameScreenFactors;
    // Once the window exceeds the minimum scene on at least one axis, the viewport is the smaller
    // of the two on each axis; otherwise it stays the minimum scene, and both scales are then at
    // most 1.
    engine::Size viewPort{screen.min_scene_width, screen.min_scene_height};
    if (win.width > viewPort.width || win.height > viewPort.height) {
        viewPort.width = win.width > screen.min_scene_width ? screen.min_scene_width : win.width;
        viewPort.height = win.height > screen.min_scene_height ? screen.min_scene_height : win.height;
    }
    // A window of 1362 by 640 gives a viewport of 1135 by 640, so scaleX is 1.2, scaleY is 1 and
    // the larger one, 1.2, becomes the common scale.
    const float scaleX = win.width / viewPort.width;
    const float scaleY = win.height / viewPort.height;
    const float scale = scaleX > scaleY ? scaleX : scaleY;

    auto& factors = GameScaleFactors;
    factors.viewPort_x = scaleX;
    factors.viewPort_y = scaleY;
    factors.viewPort_scale = scale;
    factors.viewPort_ui_x = viewPort.width / screen.standard_width;
    factors.viewPort_ui_y = viewPort.height / screen.standard_height;
    screen.viewPort_width = viewPort.width;
    screen.viewPort_height = viewPort.height;

    // Each side is divided by the other axis's scale.
    const float cameraWidth = viewPort.width / scaleY;
    // For that 1362 by 640 window the camera is 1135 / 1 = 1135 wide and 640 / 1.2, about 533.3,
    // high.
    const float cameraHeight = viewPort.height / scaleX;
    Log::print("setViewPortSize : ", cameraWidth, cameraHeight);
    root.setViewPortSize(cameraWidth, cameraHeight, scale);
    screen.camera_width = cameraWidth;
    screen.camera_height = cameraHeight;
}

std::optional<engine::ResolutionPolicy> getResolutionPolicy() {
    return chosenPolicy();
}

void reset() {
    // The director's design resolution and the root's viewport stay as fixScreen() left them.
    // Assigning in place keeps references to the two tables valid.
    GameScreenFactors = ScreenFactorsTable{};
    GameScaleFactors = ScaleFactorsTable{};
    chosenPolicy().reset();
}

namespace {

// Spreads the children of `layout`, made at `design`, over `target`; a child
// that spans both axes (an overlay of the whole layout) spreads its own
// children the same way.
void spreadChildren(engine::Node& layout, engine::Size design, engine::Size target) {
    const float extraWidth = target.width - design.width;
    const float extraHeight = target.height - design.height;
    // How far a child at `centre` of an axis of `length` moves with `extra`.
    const auto shift = [](float centre, float length, float extra) {
        // With a length of 1136 and an extra of 250, the limits are about 757.3 and 378.7: a
        // centre at 900 moves by 250, one at 568 by 125, and one at 100 stays.
        if (centre > length * 2.0f / 3.0f) return extra;
        if (centre >= length / 3.0f) return extra / 2.0f;
        return 0.0f;
    };
    // A child as wide (or tall) as the whole layout, its scale 1 (the
    // experience bar along the foot of the HUD, a window's shade), stretches
    // over the window's width (height) instead, its edges at the window's.
    const auto spans = [](float childLength, float scale, float length) {
        return scale == 1.0f && childLength >= length - 0.5f;
    };
    for (const auto& child : layout.getChildren()) {
        if (!child) continue;
        const engine::Rect box = child->getBoundingBox();
        const engine::Vec2 at = child->getPosition();
        const engine::Size before = child->getContentSize();
        engine::Size size = before;
        const engine::Vec2 anchor = child->getAnchorPoint();
        float dx = shift(box.getMidX(), design.width, extraWidth);
        float dy = shift(box.getMidY(), design.height, extraHeight);
        const bool wide = extraWidth > 0.0f && spans(size.width, child->getScaleX(), design.width);
        const bool tall = extraHeight > 0.0f && spans(size.height, child->getScaleY(), design.height);
        if (wide) {
            size.width += extraWidth;
            // A node grows around its anchor, so moving it by the anchor's share keeps its left
            // edge in place: a child 1136 wide at x 568 with anchor 0.5 and an extra of 250 ends
            // at 693, covering 0 to 1386.
            dx = extraWidth * anchor.x;
        }
        if (tall) {
            size.height += extraHeight;
            dy = extraHeight * anchor.y;
        }
        if (size.width != before.width || size.height != before.height) child->setContentSize(size);
        child->setPosition(at.x + dx, at.y + dy);
        // An overlay of the whole window (the HUD's buff tips, which take the
        // touch that closes them anywhere) keeps its content where the
        // layout's own children go.
        if ((wide || tall) && before.width == design.width && before.height == design.height) {
            // Only a stretched axis differs between `before` and `size`, so the inner children
            // move along that axis alone.
            spreadChildren(*child, before, size);
        }
    }
}

}  // namespace

void spreadToWindow(engine::Node& layout) {
    // Asked live, so it follows the design resolution set by fixScreen(), which a WIN_SIZE loaded
    // earlier does not.
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Size design = layout.getContentSize();
    if (design.width <= 0.0f || design.height <= 0.0f || (window.width == design.width && window.height == design.height)) {
        return;
    }
    spreadChildren(layout, design, window);
    // With the window's size taken over, a second call returns at the check above and does not
    // move the children again.
    layout.setContentSize(window);
}

}  // namespace engineUIHelper
