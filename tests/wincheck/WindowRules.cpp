#include "tests/wincheck/WindowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/scene/Director.h"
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
    // The part of the box the clipping ancestors let show.
    engine::Rect shown;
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
        if (shown.size.width > 0 && shown.size.height > 0) out.push_back({&n, *kind, box, shown});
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

// The screen the windows are fitted to (the design size, or larger in one
// direction on a screen of another shape).
engine::Rect screenBox() {
    if (const engine::Director* d = engine::Director::current()) {
        const engine::Size shown = d->getVisibleSize();
        const engine::Vec2 origin = d->getVisibleOrigin();
        return engine::Rect(origin.x, origin.y, shown.width, shown.height);
    }
    return engine::Rect(0, 0, kScreenWidth, kScreenHeight);
}

// What cuts a text, button or tab that a player cannot see whole: the
// nearest clipping ancestor that cuts it, or the screen; nullopt when
// nothing does. A scroll view cutting a piece that lies in its scroll
// content does not count (the player scrolls the rest into view): the piece
// is then judged by what the scroll view shows of it against the ancestors
// further out.
std::optional<std::pair<std::string, engine::Rect>> cutBy(const Piece& piece, engine::Node& view) {
    engine::Rect reach = piece.box;
    for (engine::Node* p = piece.node->getParent(); p; p = p->getParent()) {
        if (clips(*p)) {
            const engine::Rect box = worldBox(*p);
            if (!inside(reach, box)) {
                auto* scroll = dynamic_cast<engine::ScrollView*>(p);
                if (!scroll || !scroll->getInnerContainer() || !inside(reach, worldBox(*scroll->getInnerContainer()))) {
                    return std::make_pair(nameOf(*p), box);
                }
                reach = meet(reach, box);
            }
        }
        if (p == &view) break;
    }
    const engine::Rect screen = screenBox();
    if (!inside(reach, screen)) return std::make_pair(std::string("the screen"), screen);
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
                const engine::Rect m = meet(a.shown, b.shown);
                if (m.size.width > kTouchSlack && m.size.height > kTouchSlack) {
                    out.push_back({window, nameOf(*a.node), "overlap",
                                   std::string(kindName(a.kind)) + " " + boxText(a.shown) + " overlaps " +
                                       kindName(b.kind) + " " + nameOf(*b.node) + " " + boxText(b.shown)});
                }
            }
        }
        if (a.kind != Kind::Slot) {
            if (auto cut = cutBy(a, view)) {
                out.push_back({window, nameOf(*a.node), "clip",
                               std::string(kindName(a.kind)) + " " + boxText(a.box) + " cut by " + cut->first + " " +
                                   boxText(cut->second)});
            }
        }
        if (a.kind == Kind::Text) {
            if (engine::Node* p = sizedParent(*a.node, view); p && !inside(a.box, worldBox(*p))) {
                out.push_back({window, nameOf(*a.node), "inside",
                               "text " + boxText(a.box) + " outside " + nameOf(*p) + " " + boxText(worldBox(*p))});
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

namespace {

// The colour a text draws its glyphs in: its text colour tinted by the
// colour it inherits.
engine::Color3B glyphColour(const engine::Text& text) {
    const engine::Color4B c = text.getTextColor();
    const engine::Color3B tint = text.getDisplayedColor();
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b)};
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

std::string hex(engine::Color3B c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// A pixel of a frame (rows top down).
engine::Color3B pixelAt(const engine::RgbaImage& img, int x, int row) {
    return {img.channel(x, row, 0), img.channel(x, row, 1), img.channel(x, row, 2)};
}

// The pixels of a frame of `img`'s size that a box of the design space
// covers, one pixel around it too: columns [x0, x1), rows (top down)
// [row0, row1), cut to the frame. A design unit is a pixel unless the
// director fits the design space to a frame of another size.
struct PixelBox {
    int x0, row0, x1, row1;
};
PixelBox framePixels(const engine::Rect& box, const engine::RgbaImage& img) {
    engine::Vec2 topLeft{box.getMinX(), box.getMaxY()};
    engine::Vec2 bottomRight{box.getMaxX(), box.getMinY()};
    float sx = 1, sy = 1;
    if (const engine::Director* d = engine::Director::current()) {
        const engine::Size frame = d->getFrameSize();
        topLeft = d->convertDesignToFrame(topLeft);
        bottomRight = d->convertDesignToFrame(bottomRight);
        // The frame read back may be of the drawable's size.
        if (frame.width > 0 && frame.height > 0) {
            sx = static_cast<float>(img.width) / frame.width;
            sy = static_cast<float>(img.height) / frame.height;
        }
    } else {
        topLeft.y = static_cast<float>(img.height) - topLeft.y;
        bottomRight.y = static_cast<float>(img.height) - bottomRight.y;
    }
    PixelBox p;
    p.x0 = std::max(0, static_cast<int>(std::floor(topLeft.x * sx)) - 1);
    p.row0 = std::max(0, static_cast<int>(std::floor(topLeft.y * sy)) - 1);
    p.x1 = std::min(img.width, static_cast<int>(std::ceil(bottomRight.x * sx)) + 1);
    p.row1 = std::min(img.height, static_cast<int>(std::ceil(bottomRight.y * sy)) + 1);
    return p;
}

int difference(engine::Color3B a, engine::Color3B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

std::vector<Finding> drawnTextFindings(const std::string& window, engine::Node& view, const FrameCapture& capture) {
    std::vector<Finding> out;
    std::vector<Piece> pieces;
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);
    std::vector<engine::Text*> texts;
    // The part of each text its clipping ancestors show.
    std::vector<engine::Rect> shownParts;
    for (const Piece& p : pieces) {
        if (p.kind != Kind::Text) continue;
        auto* t = static_cast<engine::Text*>(p.node);
        if (blank(t->getString())) continue;
        texts.push_back(t);
        shownParts.push_back(p.shown);
    }
    if (texts.empty()) return out;
    engine::RgbaImage drawn, bare;
    if (!capture(drawn)) return {{window, "(frame)", "drawn", "the frame could not be drawn"}};
    for (engine::Text* t : texts) t->setVisible(false);
    const bool bareDrawn = capture(bare);
    for (engine::Text* t : texts) t->setVisible(true);
    if (!bareDrawn || bare.width != drawn.width || bare.height != drawn.height) {
        return {{window, "(frame)", "drawn", "the frame without the texts could not be drawn"}};
    }

    // A pixel a text changed by less than this (summed over the channels) is
    // not one of its glyphs' pixels.
    constexpr int kGlyphChange = 8;
    // The share of a text's glyph pixels that may lack contrast (edges of
    // a picture, a sparkle behind a stroke).
    constexpr double kLeeway = 0.2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Text* text = texts[i];
        const engine::Rect box = worldBox(*text);
        // A text partly scrolled out of its list is judged by what shows of it.
        const engine::Rect& shown = shownParts[i];
        const bool whole = shown.size.width >= box.size.width - 0.5f && shown.size.height >= box.size.height - 0.5f;
        const PixelBox px = framePixels(whole ? box : shown, drawn);
        if (px.x1 <= px.x0 || px.row1 <= px.row0) continue;  // off the screen: the clip rule's matter
        const std::string name = nameOf(*text);
        const engine::Color3B glyph = glyphColour(*text);
        std::vector<std::pair<double, engine::Color3B>> behind;
        for (int row = px.row0; row < px.row1; ++row) {
            for (int x = px.x0; x < px.x1; ++x) {
                const engine::Color3B under = pixelAt(bare, x, row);
                if (difference(pixelAt(drawn, x, row), under) < kGlyphChange) continue;
                behind.emplace_back(contrastRatio(glyph, under), under);
            }
        }
        if (behind.size() < 3) {
            // What shows of a cut text may be the space between its lines.
            if (!whole) continue;
            out.push_back({window, name, "drawn",
                           "\"" + text->getString() + "\" " + boxText(box) +
                               " shows no glyph (covered, or drawn in the colour behind it)"});
            continue;
        }
        const double need = text->getFontSize() >= 24 ? 3.0 : 4.5;
        if (text->isOutlineEnabled()) {
            const engine::Color4B o = text->getOutlineColor();
            if (contrastRatio(glyph, engine::Color3B(o.r, o.g, o.b)) >= need) continue;
        }
        const auto at = behind.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(behind.size()) * kLeeway);
        std::nth_element(behind.begin(), at, behind.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (at->first < need) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f:1", at->first);
            char needs[16];
            std::snprintf(needs, sizeof needs, "%.1f:1", need);
            out.push_back({window, name, "contrast",
                           std::string(ratio) + " of " + hex(glyph) + " on " + hex(at->second) + " behind \"" +
                               text->getString() + "\" " + boxText(box) + ", needs " + needs});
        }
    }
    return out;
}

}  // namespace wincheck
