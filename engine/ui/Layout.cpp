/*
 * Places a panel's widget children and draws the panel, its background and its children. Setters
 * and size changes mark the panel through requestDoLayout; visit then readies the background
 * image, runs a pending pass unless the hold counter is above zero, and hands over to
 * visitChildren, which calls draw between the children with negative z and the rest. Placement
 * works on lower-left corners in the panel's own space, with y growing upwards. boxOf and placeBox
 * convert between such corners and a widget's anchored position, so the placing code itself needs
 * no anchor arithmetic.
 */
#include "engine/ui/Layout.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The lower-left corner and size of a child's box in the parent's space,
// from its position, anchor, size and scale (rotation is not considered).
struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    float maxX() const { return x + w; }
    // The top edge, since y grows upwards; y itself is the bottom edge.
    float maxY() const { return y + h; }
    float midX() const { return x + w * 0.5f; }
    float midY() const { return y + h * 0.5f; }
};

// Takes the absolute scale, so a mirrored widget still has a positive size: 100 x 40 at scale
// (-0.5, 2) gives 50 x 80.
Size scaledSize(const Widget& w) {
    const Size s = w.getContentSize();
    return Size(s.width * std::fabs(w.getScaleX()), s.height * std::fabs(w.getScaleY()));
}

// The inverse of placeBox. A 40 x 20 widget at (100, 50) with anchor (0.5, 0.5) has its corner at
// (80, 40); when the anchor is ignored, the position is the corner.
Box boxOf(const Widget& w) {
    const Size s = scaledSize(w);
    const Vec2 ap = w.isIgnoreAnchorPointForPosition() ? Vec2() : w.getAnchorPoint();
    return Box{w.getPositionX() - ap.x * s.width, w.getPositionY() - ap.y * s.height, s.width, s.height};
}

// Places the box's lower-left corner at (x, y).
void placeBox(Widget& w, float x, float y) {
    const Size s = scaledSize(w);
    // Must follow the same anchor rule as boxOf, or a widget aligned to this one would be measured
    // from a different corner than the one set here.
    const Vec2 ap = w.isIgnoreAnchorPointForPosition() ? Vec2() : w.getAnchorPoint();
    w.setPosition(x + ap.x * s.width, y + ap.y * s.height);
}

// Nodes that are not widgets are skipped and so take no part in a layout. The result keeps the
// order of getChildren, which is the stacking order in layoutLinear. The pointers do not own the
// widgets and hold good while the node keeps its children.
std::vector<Widget*> widgetChildren(const Node& node) {
    std::vector<Widget*> out;
    for (const auto& c : node.getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(c.get())) out.push_back(w);
    }
    return out;
}

}  // namespace

Layout::Layout() = default;
Layout::~Layout() = default;

void Layout::setLayoutType(Type type) {
    if (_type == type) return;
    _type = type;
    requestDoLayout();
}

// Sets the gradient's two colours and leaves the solid colour alone. No pass is requested, as draw
// reads the colours each time.
void Layout::setBackGroundColor(Color3B start, Color3B end) {
    _startColor = start;
    _endColor = end;
}

void Layout::setBackGroundImage(std::string path, TextureResType type) {
    _background.load(std::move(path), type);
    // An image that is resolved at once reports its size here; otherwise prepareToDraw resolves it
    // and reports the size later.
    if (_background.isResolved()) rendererSizeChanged();
}

// ---- layout passes ----

void Layout::requestDoLayout() {
    _layoutDirty = true;
}

void Layout::enableLayoutUpdates() {
    // Stops at zero because visit tests for exactly zero: a count of -1 after an unmatched call
    // would hold passes back. No pass runs here; one that is still pending is picked up by the
    // next visit.
    if (_layoutHold > 0) --_layoutHold;
}

// Runs the pending pass even while the hold counter is above zero, since that counter is tested in
// visit and not here. _inLayout turns a nested call, made from within doLayout, into a no-op.
void Layout::forceDoLayout() {
    if (!_layoutDirty || _inLayout) return;
    _inLayout = true;
    // Cleared before doLayout rather than after it, so that a request made during the pass stays
    // set for the next one.
    _layoutDirty = false;
    ++_layoutPasses;
    doLayout();
    _inLayout = false;
}

void Layout::doLayout() {
    switch (_type) {
        case Type::Absolute:
            // Nothing is moved, so a panel switched to Absolute keeps its children where the last
            // pass put them.
            break;
        case Type::Vertical:
            layoutLinear(true);
            break;
        case Type::Horizontal:
            layoutLinear(false);
            break;
        case Type::Relative:
            layoutRelative();
            break;
    }
}

// Walks the children with a cursor that starts at the top edge and moves down, or at the left edge
// and moves right. In a panel 200 high, a child 40 high with margins of 10 gets y = 200 - 10 - 40
// = 150 and leaves the cursor at 140; an equal one after it gets y = 90. Adjoining margins add up,
// and nothing stops the row at the panel's far edge.
void Layout::layoutLinear(bool vertical) {
    const Size area = getContentSize();
    float cursor = vertical ? area.height : 0.0f;
    for (Widget* w : widgetChildren(*this)) {
        const LayoutParameter* p = w->getLayoutParameter();
        const Margin m = p ? p->getMargin() : Margin();
        const auto g = p ? p->getGravity() : LayoutParameter::Gravity::None;
        const Size s = scaledSize(*w);
        if (vertical) {
            // The left edge is the default, also for a gravity that has no meaning in a vertical
            // stack.
            float x = m.left;
            if (g == LayoutParameter::Gravity::Right) x = area.width - m.right - s.width;
            // Margins shift the widget off the centre instead of narrowing the space: width 200,
            // child 100, left margin 20 and right margin 0 give x = 50 + 20 = 70.
            if (g == LayoutParameter::Gravity::CenterHorizontal) x = (area.width - s.width) * 0.5f + m.left - m.right;
            const float y = cursor - m.top - s.height;
            placeBox(*w, x, y);
            cursor = y - m.bottom;
        } else {
            // Top is the default here, as left is in the vertical case.
            float y = area.height - m.top - s.height;
            if (g == LayoutParameter::Gravity::Bottom) y = m.bottom;
            if (g == LayoutParameter::Gravity::CenterVertical) y = (area.height - s.height) * 0.5f + m.bottom - m.top;
            const float x = cursor + m.left;
            placeBox(*w, x, y);
            cursor = x + s.width + m.right;
        }
    }
}

// Works through a list of pending widgets in sweeps, moving each to `placed` once its position is
// settled. If A sits below B but comes first, the first sweep skips A and places B, and the second
// places A. The order of the children therefore does not limit which sibling a widget may name.
void Layout::layoutRelative() {
    using A = LayoutParameter::Align;
    const Size area = getContentSize();
    std::vector<Widget*> pending = widgetChildren(*this);
    std::vector<Widget*> placed;
    auto findPlaced = [&](const std::string& name) -> Widget* {
        for (Widget* w : placed) {
            const LayoutParameter* p = w->getLayoutParameter();
            // A relative name in the parameters takes precedence over the widget's own name. With
            // duplicates, the first one placed is used.
            const std::string& n = p && !p->getRelativeName().empty() ? p->getRelativeName() : w->getName();
            if (n == name) return w;
        }
        return nullptr;
    };
    // Looks at all widget children, placed or not, to tell a sibling that is still to come from
    // one that does not exist. A widget that names itself also passes this test, so it waits until
    // the sweeps stop and is counted in the warning.
    auto isSibling = [&](const std::string& name) {
        for (Widget* w : widgetChildren(*this)) {
            const LayoutParameter* p = w->getLayoutParameter();
            const std::string& n = p && !p->getRelativeName().empty() ? p->getRelativeName() : w->getName();
            if (n == name) return true;
        }
        return false;
    };

    // Widgets aligned to a sibling go after it; repeated until nothing moves.
    bool progress = true;
    while (!pending.empty() && progress) {
        progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            Widget* w = *it;
            const LayoutParameter* p = w->getLayoutParameter();
            const A align = p ? p->getAlign() : A::None;
            const Margin m = p ? p->getMargin() : Margin();
            const Size s = scaledSize(*w);
            // Depends on the order of the enum: sibling alignments must be declared from
            // LocationAboveLeftAlign onwards and the others before it. This also protects the use
            // of p below, since a widget without parameters has align None.
            const bool toSibling = align >= A::LocationAboveLeftAlign;
            Box sib;
            if (toSibling) {
                Widget* other = findPlaced(p->getRelativeToWidgetName());
                if (!other && isSibling(p->getRelativeToWidgetName())) {
                    ++it;  // wait for the sibling
                    continue;
                }
                // A missing sibling leaves the widget where it is.
                if (!other) {
                    // Counted as placed all the same, so that widgets aligned to this one can
                    // still use its box.
                    placed.push_back(w);
                    it = pending.erase(it);
                    progress = true;
                    continue;
                }
                // The sibling has been settled by now, so this box is its final one for the pass.
                sib = boxOf(*other);
            }
            float x = w->getPositionX();
            float y = w->getPositionY();
            bool move = true;
            switch (align) {
                case A::None:
                    // Keeps its position but still goes into `placed`, where others can align to
                    // it.
                    move = false;
                    break;
                case A::ParentTopLeft:
                    x = m.left, y = area.height - m.top - s.height;
                    break;
                case A::ParentTopCenterHorizontal:
                    // Margins have no effect on a centred axis here, unlike in layoutLinear; the
                    // same holds for the other centred cases below.
                    x = (area.width - s.width) * 0.5f, y = area.height - m.top - s.height;
                    break;
                case A::ParentTopRight:
                    x = area.width - m.right - s.width, y = area.height - m.top - s.height;
                    break;
                case A::ParentLeftCenterVertical:
                    x = m.left, y = (area.height - s.height) * 0.5f;
                    break;
                case A::CenterInParent:
                    x = (area.width - s.width) * 0.5f, y = (area.height - s.height) * 0.5f;
                    break;
                case A::ParentRightCenterVertical:
                    x = area.width - m.right - s.width, y = (area.height - s.height) * 0.5f;
                    break;
                case A::ParentLeftBottom:
                    x = m.left, y = m.bottom;
                    break;
                case A::ParentBottomCenterHorizontal:
                    x = (area.width - s.width) * 0.5f, y = m.bottom;
                    break;
                case A::ParentRightBottom:
                    x = area.width - m.right - s.width, y = m.bottom;
                    break;
                case A::LocationAboveLeftAlign:
                    // The margin on the side facing the sibling is the gap, and the other one
                    // insets from the shared edge. Above a sibling with y = 100 and height 30, a
                    // bottom margin of 5 gives y = 135.
                    x = sib.x + m.left, y = sib.maxY() + m.bottom;
                    break;
                case A::LocationAboveCenter:
                    x = sib.midX() - s.width * 0.5f, y = sib.maxY() + m.bottom;
                    break;
                case A::LocationAboveRightAlign:
                    x = sib.maxX() - m.right - s.width, y = sib.maxY() + m.bottom;
                    break;
                case A::LocationLeftOfTopAlign:
                    // To the left, the right margin is the gap: sibling x = 100, margin 10 and
                    // width 40 give x = 50, so the widget ends at 90.
                    x = sib.x - m.right - s.width, y = sib.maxY() - m.top - s.height;
                    break;
                case A::LocationLeftOfCenter:
                    x = sib.x - m.right - s.width, y = sib.midY() - s.height * 0.5f;
                    break;
                case A::LocationLeftOfBottomAlign:
                    x = sib.x - m.right - s.width, y = sib.y + m.bottom;
                    break;
                case A::LocationRightOfTopAlign:
                    x = sib.maxX() + m.left, y = sib.maxY() - m.top - s.height;
                    break;
                case A::LocationRightOfCenter:
                    x = sib.maxX() + m.left, y = sib.midY() - s.height * 0.5f;
                    break;
                case A::LocationRightOfBottomAlign:
                    x = sib.maxX() + m.left, y = sib.y + m.bottom;
                    break;
                case A::LocationBelowLeftAlign:
                    // The widget's own height is taken off because y is its bottom edge: sibling y
                    // = 100, top margin 5 and height 20 give y = 75.
                    x = sib.x + m.left, y = sib.y - m.top - s.height;
                    break;
                case A::LocationBelowCenter:
                    x = sib.midX() - s.width * 0.5f, y = sib.y - m.top - s.height;
                    break;
                case A::LocationBelowRightAlign:
                    x = sib.maxX() - m.right - s.width, y = sib.y - m.top - s.height;
                    break;
            }
            // Moved before it joins `placed`, since a later widget may read its box within the
            // same sweep.
            if (move) placeBox(*w, x, y);
            placed.push_back(w);
            it = pending.erase(it);
            progress = true;
        }
    }
    // What is left belongs to a circle or depends on one. The flag limits the warning to one per
    // panel, as the same circle would otherwise be logged on every pass.
    if (!pending.empty() && !_warnedCycle) {
        _warnedCycle = true;
        logWarning("Layout \"{}\": {} widget(s) are aligned to each other in a circle and keep their positions",
                   getName(), pending.size());
    }
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    // Edges and centres are computed from the content size, so a new size makes the old positions
    // stale.
    requestDoLayout();
}

// Resolves a background image that was not ready when it was set. visit calls this ahead of its
// layout test, so a pass requested as a result can still run before the same draw.
void Layout::prepareToDraw() {
    if (!_background.empty() && !_background.isResolved()) {
        _background.resolve();
        rendererSizeChanged();
    }
}

void Layout::onEnter() {
    requestDoLayout();
    Widget::onEnter();
}

// ---- drawing ----

void Layout::visit(Renderer& renderer) {
    // A hidden panel skips its layout as well; the dirty flag stays set until it is shown.
    if (!isVisible()) return;
    prepareToDraw();
    // Must come before visitChildren, or the children would be drawn once at their old positions.
    // A pass that is held back stays pending.
    if (_layoutDirty && _layoutHold == 0) forceDoLayout();
    visitChildren(renderer);
    drawNotice(renderer);
}

void Layout::visitChildren(Renderer& renderer) {
    // The loops below split the children at the first z that is not negative, which needs them in
    // ascending order.
    sortAllChildren();
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (_clipping) {
        const Size s = getContentSize();
        renderer.pushClip(toWorld.apply(Rect(0, 0, s.width, s.height)));
    }
    // A copy: a child's drawing must not be able to pull the vector from under us.
    const std::vector<NodePtr> children = getChildren();
    // Shared by both loops: with z values -1, 0 and 2, the first loop stops at index 1, the panel
    // draws itself, and the second loop goes on from there.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) children[i]->visit(renderer);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(renderer);
    if (_clipping) renderer.popClip();
}

void Layout::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    const Rect box(0, 0, s.width, s.height);
    // Applies to the colour fill; the image takes its settings from imageOptions.
    const std::uint8_t alpha = multiplyChannel(_colorOpacity, getDisplayedOpacity());
    const Color3B tint = getDisplayedColor();
    auto tinted = [&](Color3B c) {
        return Color4B(multiplyChannel(c.r, tint.r), multiplyChannel(c.g, tint.g), multiplyChannel(c.b, tint.b), alpha);
    };
    if (_colorType == BackGroundColorType::Solid) {
        drawSolidRect(renderer, box, toWorld, tinted(_color));
    } else if (_colorType == BackGroundColorType::Gradient && !box.size.empty()) {
        // Bands of interpolated colour along the main axis of the vector.
        constexpr int kBands = 16;
        // Only the larger component and its sign matter, not the vector's length or exact angle. A
        // tie such as (1, 1) runs vertically.
        const bool alongY = std::fabs(_colorVector.y) >= std::fabs(_colorVector.x);
        // With the default (0, -1) the bands are still built from the bottom up, but the colours
        // are taken in reverse: band 0 has t = 0.03125 and u = 0.96875, close to the end colour,
        // which leaves the start colour at the top.
        const bool reversed = alongY ? _colorVector.y < 0 : _colorVector.x < 0;
        for (int i = 0; i < kBands; ++i) {
            // Samples the middle of the band, so the outermost bands come close to the two colours
            // without quite reaching them.
            const float t = (static_cast<float>(i) + 0.5f) / kBands;
            const float u = reversed ? 1.0f - t : t;
            const Color3B c(toByte(lerp(_startColor.r, _endColor.r, u)), toByte(lerp(_startColor.g, _endColor.g, u)),
                            toByte(lerp(_startColor.b, _endColor.b, u)));
            // In a panel 160 high each band is 10 high, and band 3 starts at 160 * 3 / 16 = 30.
            Rect band = alongY ? Rect(0, s.height * i / kBands, s.width, s.height / kBands)
                               : Rect(s.width * i / kBands, 0, s.width / kBands, s.height);
            drawSolidRect(renderer, band, toWorld, tinted(c));
        }
    }
    if (!_background.empty()) {
        ImageDrawOptions o = imageOptions();
        o.scale9 = _backgroundScale9;
        o.capInsets = _backgroundCaps;
        if (_backgroundScale9) {
            drawUiImage(renderer, _background, box, toWorld, o);
        } else {
            // Without nine-slice the image keeps its size, centred in the panel.
            Size is = _background.size();
            // With no image size to go by, the image fills the panel.
            if (is.empty()) is = s;
            // A 120-wide image in a 200-wide panel starts at x = 40. A 300-wide one starts at -50
            // and sticks out on both sides unless clipping is on.
            drawUiImage(renderer, _background,
                        Rect((s.width - is.width) * 0.5f, (s.height - is.height) * 0.5f, is.width, is.height), toWorld,
                        o);
        }
    }
}

// Copies the look and the layout type. The hold counter, pass count and warning flag stay this
// panel's own, and a model that is not a Layout changes nothing.
void Layout::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Layout*>(&model);
    if (!m) return;
    _type = m->_type;
    _clipping = m->_clipping;
    _colorType = m->_colorType;
    _color = m->_color;
    _startColor = m->_startColor;
    _endColor = m->_endColor;
    _colorVector = m->_colorVector;
    _colorOpacity = m->_colorOpacity;
    _backgroundScale9 = m->_backgroundScale9;
    _backgroundCaps = m->_backgroundCaps;
    // Loads the image anew from its path and type. A model without an image leaves the present one
    // in place.
    if (!m->_background.empty()) _background.load(m->_background.path(), m->_background.type());
    _layoutDirty = true;
}

}  // namespace engine
