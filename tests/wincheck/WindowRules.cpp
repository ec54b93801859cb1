#include "tests/wincheck/WindowRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace wincheck {

engine::Rect worldBox(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    const engine::Vec2 corners[] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& c : corners) {
        const engine::Vec2 w = node.convertToWorldSpace(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

double contrastRatio(engine::Color3B a, engine::Color3B b) {
    auto lum = [](engine::Color3B c) {
        auto ch = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

enum class Kind { Text, Button, Slot, Tab };

struct Piece {
    engine::Node* node;
    Kind kind;
    engine::Rect box;
};

std::string nameOf(const engine::Node& n) {
    std::string name = n.getName().empty() ? "(unnamed)" : n.getName();
    // The path from the nearest named ancestor tells same-named cells apart.
    return name;
}

std::string boxText(const engine::Rect& r) {
    auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "[" + i(r.getMinX()) + "," + i(r.getMinY()) + " " + i(r.size.width) + "x" + i(r.size.height) + "]";
}

bool hasSlotName(const std::string& name) {
    return name.find("slot") != std::string::npos || name.find("Slot") != std::string::npos;
}

std::optional<Kind> kindOf(engine::Node& n) {
    if (dynamic_cast<engine::Text*>(&n)) return Kind::Text;
    if (dynamic_cast<engine::Button*>(&n)) return Kind::Button;
    if (dynamic_cast<engine::CheckBox*>(&n) || dynamic_cast<engine::RadioButton*>(&n)) return Kind::Tab;
    if (dynamic_cast<engine::Widget*>(&n) && hasSlotName(n.getName())) return Kind::Slot;
    return std::nullopt;
}

// Intersection of two boxes; empty size when they do not meet.
engine::Rect meet(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return engine::Rect(x0, y0, 0, 0);
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMinY() >= outer.getMinY() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool isAncestor(const engine::Node* a, const engine::Node* of) {
    for (const engine::Node* p = of->getParent(); p; p = p->getParent()) {
        if (p == a) return true;
    }
    return false;
}

bool clips(const engine::Node& n) {
    if (dynamic_cast<const engine::ScrollView*>(&n)) return true;
    auto* l = dynamic_cast<const engine::Layout*>(&n);
    return l && l->isClippingEnabled();
}

bool hasText(engine::Node& n, Kind kind) {
    if (kind != Kind::Text) return true;
    return !static_cast<engine::Text&>(n).getString().empty();
}

// Walks the visible tree, keeping the clip box of clipping ancestors; a piece
// wholly clipped away is not shown.
void collect(engine::Node& n, const engine::Rect& clip, std::vector<Piece>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    engine::Rect box = worldBox(n);
    if (auto kind = kindOf(n); kind && hasText(n, *kind) && box.size.width > 0 && box.size.height > 0) {
        const engine::Rect shown = meet(box, clip);
        if (shown.size.width > 0 && shown.size.height > 0) out.push_back({&n, *kind, box});
    }
    const engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collect(*child, inner, out);
}

// The nearest ancestor with a size: the panel or cell a text sits in.
engine::Node* sizedParent(engine::Node& n, engine::Node& view) {
    for (engine::Node* p = n.getParent(); p; p = p->getParent()) {
        const engine::Size s = p->getContentSize();
        if (s.width > 0 && s.height > 0) return p;
        if (p == &view) return nullptr;
    }
    return nullptr;
}

// The colour behind a node: the nearest ancestor panel drawing an opaque
// solid colour; nothing when an image or nothing lies behind.
std::optional<engine::Color3B> solidBehind(engine::Node& n) {
    for (engine::Node* p = n.getParent(); p; p = p->getParent()) {
        auto* l = dynamic_cast<engine::Layout*>(p);
        if (!l) continue;
        if (l->getBackGroundColorType() == engine::Layout::BackGroundColorType::Solid &&
            l->getBackGroundColorOpacity() >= 200) {
            return l->getBackGroundColor();
        }
    }
    return std::nullopt;
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Text: return "text";
        case Kind::Button: return "button";
        case Kind::Slot: return "slot";
        case Kind::Tab: return "tab";
    }
    return "";
}

}  // namespace

std::vector<Finding> windowFindings(const std::string& window, engine::Node& view, const engine::Rect& frame) {
    std::vector<Finding> out;
    std::vector<Piece> pieces;
    const engine::Rect screen(0, 0, kScreenWidth, kScreenHeight);
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& a = pieces[i];
        // overlap (tabs are buttons too, but a tab row is often drawn as one strip)
        if (a.kind != Kind::Tab) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& b = pieces[j];
                if (b.kind == Kind::Tab) continue;
                if (isAncestor(a.node, b.node) || isAncestor(b.node, a.node)) continue;
                const engine::Rect m = meet(a.box, b.box);
                if (m.size.width > kTouchSlack && m.size.height > kTouchSlack) {
                    out.push_back({window, nameOf(*a.node), "overlap",
                                   std::string(kindName(a.kind)) + " " + boxText(a.box) + " overlaps " +
                                       kindName(b.kind) + " " + nameOf(*b.node) + " " + boxText(b.box)});
                }
            }
        }
        if (a.kind == Kind::Text) {
            if (engine::Node* p = sizedParent(*a.node, view); p && !inside(a.box, worldBox(*p))) {
                out.push_back({window, nameOf(*a.node), "inside",
                               "text " + boxText(a.box) + " outside " + nameOf(*p) + " " + boxText(worldBox(*p))});
            }
            auto& text = static_cast<engine::Text&>(*a.node);
            // An outlined text reads anywhere when it stands out from its
            // outline; otherwise it is judged against the panel behind.
            const engine::Color4B c = text.getTextColor();
            const engine::Color3B glyph(c.r, c.g, c.b);
            const double need = text.getFontSize() >= 24 ? 3.0 : 4.5;
            const engine::Color4B o = text.getOutlineColor();
            const bool outlined =
                text.isOutlineEnabled() && contrastRatio(glyph, engine::Color3B(o.r, o.g, o.b)) >= need;
            if (auto behind = outlined ? std::optional<engine::Color3B>() : solidBehind(text)) {
                const double ratio = contrastRatio(glyph, *behind);
                if (ratio < need) {
                    char buf[96];
                    std::snprintf(buf, sizeof buf, "%.2f:1 of #%02x%02x%02x on #%02x%02x%02x, needs %.1f:1", ratio,
                                  c.r, c.g, c.b, behind->r, behind->g, behind->b, need);
                    out.push_back({window, nameOf(*a.node), "contrast", buf});
                }
            }
            continue;
        }
        if (auto* button = dynamic_cast<engine::Button*>(a.node); button && !button->getTitleText().empty()) {
            const engine::Size t = button->getTitleSize();
            const engine::Size s = button->getContentSize();
            if (t.width > s.width + 1 || t.height > s.height + 1) {
                out.push_back({window, nameOf(*a.node), "inside",
                               "caption " + std::to_string(static_cast<int>(t.width)) + "x" +
                                   std::to_string(static_cast<int>(t.height)) + " larger than its button"});
            }
        }
        if (!inside(a.box, frame) || !inside(a.box, screen)) {
            out.push_back({window, nameOf(*a.node), "frame",
                           std::string(kindName(a.kind)) + " " + boxText(a.box) + " outside the frame " +
                               boxText(frame) + " or the screen"});
        }
        if (a.box.size.width < kMinTouch - 0.5f || a.box.size.height < kMinTouch - 0.5f) {
            out.push_back({window, nameOf(*a.node), "size", std::string(kindName(a.kind)) + " " + boxText(a.box)});
        }
    }
    return out;
}

}  // namespace wincheck
