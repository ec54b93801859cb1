#include "tests/wincheck/WindowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/helpers/ShownControls.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/support/ScreenBox.h"

namespace wincheck {

engine::Rect worldBox(const engine::Node& node) { return testsupport::screenBox(node); }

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

// A label is a text drawn by a plain node (a mark's name, a caption put on
// a picture by code): the picture's rules read it like a text widget, the
// rules of the widget tree leave it to its own node.
enum class Kind { Text, Button, Slot, Tab, Label };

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

std::optional<Kind> kindOf(engine::Node& n) {
    if (dynamic_cast<engine::Text*>(&n)) return Kind::Text;
    if (dynamic_cast<engine::Label*>(&n)) return Kind::Label;
    if (dynamic_cast<engine::Button*>(&n)) return Kind::Button;
    if (dynamic_cast<engine::CheckBox*>(&n) || dynamic_cast<engine::RadioButton*>(&n)) return Kind::Tab;
    if (dynamic_cast<engine::Widget*>(&n) && shownControls::namedForASlot(n.getName())) return Kind::Slot;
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

// The box a button's caption is drawn in, in screen coordinates (empty
// without a caption).
engine::Rect captionBox(const engine::Button& button) {
    const engine::Rect local = button.getTitleBox();
    if (local.size.width <= 0 || local.size.height <= 0) return {};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::Vec2 c : {engine::Vec2{local.getMinX(), local.getMinY()},
                                 engine::Vec2{local.getMaxX(), local.getMinY()},
                                 engine::Vec2{local.getMinX(), local.getMaxY()},
                                 engine::Vec2{local.getMaxX(), local.getMaxY()}}) {
        const engine::Vec2 w = button.convertToWorldSpace(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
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
    if (kind == Kind::Label) return !static_cast<engine::Label&>(n).getString().empty();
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

// The part of a piece the frame rule judges: its whole box, or, for a
// piece in the scroll content of a list that cuts it (a row partly
// scrolled out), the part the list shows: the player scrolls the rest into
// view.
engine::Rect framedPart(const Piece& piece, engine::Node& view) {
    engine::Rect part = piece.box;
    for (engine::Node* p = piece.node->getParent(); p; p = p->getParent()) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(p);
        if (scroll && clips(*p) && scroll->getInnerContainer() &&
            inside(piece.box, worldBox(*scroll->getInnerContainer()))) {
            part = meet(part, worldBox(*p));
        }
        if (p == &view) break;
    }
    return part;
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Text: return "text";
        case Kind::Button: return "button";
        case Kind::Slot: return "slot";
        case Kind::Tab: return "tab";
        case Kind::Label: return "label";
    }
    return "";
}

std::vector<Finding> coveredPictureFindings(const std::string& window, engine::Node& view,
                                            const std::vector<Piece>& pieces);
std::vector<Finding> reachFindings(const std::string& window, engine::Node& view, const std::vector<Piece>& pieces);
std::vector<Finding> barFindings(const std::string& window, engine::Node& view, const std::vector<Piece>& pieces);
// A shade: a picture or a panel's colour that lets what lies under it show
// through, dimmed (at most kVeilOpacity of 255): drawn over a control on
// purpose (a sold-out or locked veil).
bool isVeil(engine::Node& n);
// Whether `cover` lies in a pop-up drawn over `control`: `cover` or one of
// its holders is a veil, not holding the control, over all of the control's
// box (a friend picker over its page: what it covers is out of use on
// purpose while it shows).
bool inPopupOver(engine::Node& cover, const engine::Node& control, const engine::Rect& controlBox);
std::vector<Finding> rowFindings(const std::string& window, engine::Node& view);
// Whether an opaque layer drawn after `bar` and no later than `text` hides
// the part of the bar the text crosses (the plate the text stands on, the
// body of a help laid over the window's rows).
bool barHiddenUnder(engine::Node& view, engine::Node& bar, engine::Node& text, const engine::Rect& part);
void inDrawOrder(engine::Node& node, std::unordered_map<const engine::Node*, std::size_t>& order);

}  // namespace

std::vector<Finding> windowFindings(const std::string& window, engine::Node& view, const engine::Rect& frame) {
    std::vector<Finding> out;
    std::vector<Piece> pieces;
    const engine::Rect screen(0, 0, kScreenWidth, kScreenHeight);
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == Kind::Label; }),
                 pieces.end());

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& a = pieces[i];
        // overlap (tabs are buttons too, but a tab row is often drawn as one strip)
        if (a.kind != Kind::Tab) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& b = pieces[j];
                if (b.kind == Kind::Tab) continue;
                if (isAncestor(a.node, b.node) || isAncestor(b.node, a.node)) continue;
                const engine::Rect m = meet(a.shown, b.shown);
                // What a pop-up drawn after it covers is out of use.
                if (inPopupOver(*b.node, *a.node, a.box)) continue;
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
            const engine::Rect caption = captionBox(*button);
            if (caption.size.width > 0 && !inside(caption, a.box)) {
                out.push_back({window, nameOf(*a.node), "inside",
                               "caption \"" + button->getTitleText() + "\" " + boxText(caption) +
                                   " runs out of its button " + boxText(a.box)});
            }
        }
        if (const engine::Rect part = framedPart(a, view); !inside(part, frame) || !inside(part, screen)) {
            out.push_back({window, nameOf(*a.node), "frame",
                           std::string(kindName(a.kind)) + " " + boxText(part) + " outside the frame " +
                               boxText(frame) + " or the screen"});
        }
        if (a.box.size.width < kMinTouch - 0.5f || a.box.size.height < kMinTouch - 0.5f) {
            out.push_back({window, nameOf(*a.node), "size", std::string(kindName(a.kind)) + " " + boxText(a.box)});
        }
    }
    for (auto& f : coveredPictureFindings(window, view, pieces)) out.push_back(std::move(f));
    for (auto& f : barFindings(window, view, pieces)) out.push_back(std::move(f));
    for (auto& f : reachFindings(window, view, pieces)) out.push_back(std::move(f));
    for (auto& f : rowFindings(window, view)) out.push_back(std::move(f));
    for (auto& f : pictureFindings(window, view)) out.push_back(std::move(f));
    for (auto& f : bodyFindings(window, view)) out.push_back(std::move(f));
    return out;
}

std::optional<std::string> standInPicture(const engine::RgbaImage& img, int x0, int y0, int w, int h) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    w = std::min(w, img.width - x0);
    h = std::min(h, img.height - y0);
    if (w < kStandInSide || h < kStandInSide) return std::nullopt;
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) ++counts[img.at(x, y)];
    }
    const auto size = [](int a, int b) { return std::to_string(a) + "x" + std::to_string(b); };
    const auto colour = [](std::uint32_t c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c >> 8));
        return std::string(text);
    };
    const auto opaque = [](std::uint32_t c) { return (c & 0xffu) >= 128; };
    if (counts.size() == 1) {
        const std::uint32_t c = counts.begin()->first;
        if ((c & 0xffu) < 200) return std::nullopt;  // a shade
        return "one colour " + colour(c) + " over all of its " + size(w, h);
    }
    // The two colours most of the shown picture is in (its pixels at least
    // half opaque: a shape's clear surround is not part of it).
    std::uint32_t c1 = 0, c2 = 0;
    int n1 = 0, n2 = 0, inked = 0;
    for (const auto& [c, n] : counts) {
        if (!opaque(c)) continue;
        inked += n;
        if (n > n1) {
            c2 = c1, n2 = n1;
            c1 = c, n1 = n;
        } else if (n > n2) {
            c2 = c, n2 = n;
        }
    }
    if (inked < kStandInSide * kStandInSide) return std::nullopt;
    const int all = w * h;
    const bool shaped = inked < all;

    // A flat disc: the picture shows a disc (its shown pixels the ellipse
    // its box holds) of one colour, or of one colour in a ring of another.
    // The box of the shown pixels holds the disc.
    int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
    for (int y = 0; y < h && shaped; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!opaque(img.at(x0 + x, y0 + y))) continue;
            bx0 = std::min(bx0, x), by0 = std::min(by0, y);
            bx1 = std::max(bx1, x), by1 = std::max(by1, y);
        }
    }
    const int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
    if (shaped && bw >= kStandInDisc && bh >= kStandInDisc && (c1 & 0xffu) >= 200) {
        const auto radius = [&](int x, int y) {
            const double dx = (x - bx0 + 0.5 - bw / 2.0) / (bw / 2.0), dy = (y - by0 + 0.5 - bh / 2.0) / (bh / 2.0);
            return std::sqrt(dx * dx + dy * dy);
        };
        int agree = 0, ringOut = 0;
        for (int y = by0; y <= by1; ++y) {
            for (int x = bx0; x <= bx1; ++x) {
                const std::uint32_t c = img.at(x0 + x, y0 + y);
                const double r = radius(x, y);
                agree += (opaque(c) == (r <= 1.0)) ? 1 : 0;
                if (c == c2 && r < 0.7) ++ringOut;
            }
        }
        if (agree >= bw * bh * 95 / 100) {
            if (n1 >= inked * 97 / 100) return "a flat disc of one colour " + colour(c1) + " over its " + size(w, h);
            if (n1 + n2 >= inked * 97 / 100 && ringOut == 0 && (c2 & 0xffu) >= 200) {
                return "a flat disc of one colour " + colour(c1) + " in a ring of " + colour(c2) + " over its " +
                       size(w, h);
            }
        }
    }

    // A checkerboard, over all of the picture or as the fill of its shape.
    if (n1 + n2 < inked / 2 || n2 < inked / 8) return std::nullopt;
    // With cells of s pixels, how strictly the two colours keep to the two
    // sets of cells (1: each colour in one set only).
    for (int s = 2; s <= std::min(w, h) / 3; ++s) {
        int inTurn = 0, against = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c = img.at(x0 + x, y0 + y);
                if (c != c1 && c != c2) continue;
                const bool even = ((x / s + y / s) & 1) == 0;
                ((c == c1) == even ? inTurn : against) += 1;
            }
        }
        if (std::abs(inTurn - against) >= (n1 + n2) * 9 / 10) {
            return (shaped ? "a checkered fill of " : "a checkerboard of ") + std::to_string(s) + " px cells " +
                   (shaped ? "inside its " : "over its ") + size(w, h);
        }
    }
    return std::nullopt;
}

namespace {

// A picture file as read from the disk, once a run; nullptr when it cannot be read.
const engine::RgbaImage* pictureFile(const std::string& name) {
    static std::map<std::string, std::optional<engine::RgbaImage>> files;
    auto it = files.find(name);
    if (it == files.end()) {
        std::optional<engine::RgbaImage> img;
        if (auto path = engine::ResourceFiles::find(name)) {
            engine::RgbaImage read;
            std::string error;
            if (engine::decodeImageFile(*path, read, error)) img = std::move(read);
        }
        it = files.emplace(name, std::move(img)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// What a widget shows of a picture: the file, and the part of it (the
// whole file when empty).
struct Shown {
    std::string file;
    engine::Rect part;
    bool rotated = false;
    bool found = false;
};

// The picture a widget names (a frame of a loaded sheet or a file), as the
// caches resolve it.
Shown resolvePicture(const std::string& name, std::optional<engine::TextureResType> type) {
    Shown out;
    out.file = name;
    if (type != engine::TextureResType::File) {
        if (auto f = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
            if (const auto& t = f->getTexture()) {
                out.file = t->getPath();
                out.part = f->getRect();
                out.rotated = f->isRotated();
                out.found = t->isFound();
            }
            return out;
        }
    }
    out.found = engine::loadUiImage(name, engine::TextureResType::File).found;
    return out;
}

// Why a shown picture is not art, or nullopt.
std::optional<std::string> pictureFault(const std::string& name, const Shown& shown, bool oneColourIsArt) {
    if (!shown.found) return "shows the missing-picture placeholder for \"" + name + "\"";
    const engine::RgbaImage* img = pictureFile(shown.file);
    if (!img) return "shows the missing-picture placeholder for \"" + name + "\" (the file cannot be read)";
    int x = 0, y = 0, w = img->width, h = img->height;
    if (!shown.part.size.empty()) {
        x = static_cast<int>(shown.part.getMinX());
        y = static_cast<int>(shown.part.getMinY());
        w = static_cast<int>(shown.part.size.width);
        h = static_cast<int>(shown.part.size.height);
        if (shown.rotated) std::swap(w, h);
    }
    // Judged once a run for each part of a file.
    static std::map<std::tuple<std::string, int, int, int, int>, std::optional<std::string>> judged;
    const auto key = std::make_tuple(shown.file, x, y, w, h);
    auto at = judged.find(key);
    if (at == judged.end()) at = judged.emplace(key, standInPicture(*img, x, y, w, h)).first;
    const std::optional<std::string>& standIn = at->second;
    if (!standIn || (oneColourIsArt && standIn->rfind("one colour", 0) == 0)) return std::nullopt;
    return "shows \"" + shown.file + "\", a stand-in picture: " + *standIn;
}

// The pictures a node draws: (name, type when the widget keeps it, one
// colour is art there).
struct Named {
    std::string name;
    std::optional<engine::TextureResType> type;
    bool oneColourIsArt = false;
};

std::vector<Named> picturesOf(engine::Node& n) {
    std::vector<Named> out;
    if (auto* image = dynamic_cast<engine::ImageView*>(&n)) {
        out.push_back({image->getRenderFile(), image->getRenderFileType()});
    } else if (auto* button = dynamic_cast<engine::Button*>(&n)) {
        const bool disabled = !button->isBright() && !button->getDisabledFile().empty();
        out.push_back({disabled ? button->getDisabledFile() : button->getNormalFile(), std::nullopt});
    } else if (auto* bar = dynamic_cast<engine::LoadingBar*>(&n)) {
        // A bar's fill may well be one colour.
        out.push_back({bar->getRenderFile(), std::nullopt, true});
    } else if (auto* atlas = dynamic_cast<engine::TextAtlas*>(&n)) {
        out.push_back({atlas->getCharMapFile(), engine::TextureResType::File, true});
    } else if (auto* panel = dynamic_cast<engine::Layout*>(&n)) {
        out.push_back({panel->getBackGroundImageFile(), std::nullopt});
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const Named& p) { return p.name.empty(); }), out.end());
    return out;
}

// The name of a node for a finding: its own, or that of its nearest named
// ancestor for an unnamed one.
std::string pictureWidgetName(const engine::Node& n) {
    if (!n.getName().empty()) return n.getName();
    for (const engine::Node* p = n.getParent(); p; p = p->getParent()) {
        if (!p->getName().empty()) return "(unnamed) in " + p->getName();
    }
    return "(unnamed)";
}

// Whether a shown picture lies inside the node over the middle of `box`.
bool holdsPicture(engine::Node& n, const engine::Rect& box) {
    for (const auto& child : n.getChildren()) {
        if (!child->isVisible() || child->getDisplayedOpacity() == 0) continue;
        const bool picture = !picturesOf(*child).empty() || dynamic_cast<engine::Sprite*>(child.get());
        if (picture && !dynamic_cast<engine::LoadingBar*>(child.get()) &&
            worldBox(*child).containsPoint({box.getMidX(), box.getMidY()})) {
            return true;
        }
        if (holdsPicture(*child, box)) return true;
    }
    return false;
}

void collectPictures(const std::string& window, engine::Node& n, const engine::Rect& clip,
                     std::vector<Finding>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const engine::Rect box = worldBox(n);
    const engine::Rect shownPart = meet(meet(box, clip), screenBox());
    if (shownPart.size.width > 0 && shownPart.size.height > 0) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(&n); sprite && sprite->getTexture()) {
            const auto& t = sprite->getTexture();
            if (!t->getPath().empty()) {
                Shown shown{t->getPath(), sprite->getTextureRect(), sprite->isTextureRectRotated(), t->isFound()};
                if (auto fault = pictureFault(t->getPath(), shown, false)) {
                    out.push_back({window, pictureWidgetName(n), "picture", "sprite " + *fault});
                }
            }
        }
        for (const Named& p : picturesOf(n)) {
            auto fault = pictureFault(p.name, resolvePicture(p.name, p.type), p.oneColourIsArt);
            // A plain disc holding a picture over its middle is the plate of
            // that picture (a round button's face under its icon).
            if (fault && fault->find("a flat disc") != std::string::npos && holdsPicture(n, box)) continue;
            if (fault) out.push_back({window, pictureWidgetName(n), "picture", *fault});
        }
    }
    const engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectPictures(window, *child, inner, out);
}

// The pictures of the overlap rule: shown image widgets (an icon, a plate,
// a mark), each with the part its clipping ancestors let show and its place
// in the drawing order, and the draw place of every shown node.
struct Picture {
    engine::Node* node;
    engine::Rect box;
    engine::Rect shown;
    std::size_t order;
    // A panel: a layout drawing a colour (`file` empty) or a picture over its box.
    bool panel = false;
    std::string file;
    std::optional<engine::TextureResType> type;
};


// The box a clipping node's stencil lets its content show in (screen
// coordinates); nullopt for another node.
std::optional<engine::Rect> stencilBox(const engine::Node& n) {
    auto* clip = dynamic_cast<const engine::ClippingNode*>(&n);
    if (!clip || !clip->getStencil()) return std::nullopt;
    const engine::Rect b = clip->getStencil()->getBoundingBox();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::Vec2 c : {engine::Vec2{b.getMinX(), b.getMinY()}, engine::Vec2{b.getMaxX(), b.getMinY()},
                                 engine::Vec2{b.getMinX(), b.getMaxY()}, engine::Vec2{b.getMaxX(), b.getMaxY()}}) {
        const engine::Vec2 w = clip->convertToWorldSpace(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The share of a part of a picture's box (screen coordinates) where the
// picture shows (its pixels at least half opaque), its file read as the
// widget shows it stretched over its box; 1 when the file cannot be read.
double inkShare(const Shown& shown, bool flipX, bool flipY, const engine::Rect& box, const engine::Rect& part) {
    const engine::RgbaImage* img = shown.found ? pictureFile(shown.file) : nullptr;
    if (!img || shown.rotated || box.size.width <= 0 || box.size.height <= 0) return 1.0;
    float x0 = 0, y0 = 0, w = static_cast<float>(img->width), h = static_cast<float>(img->height);
    if (!shown.part.size.empty()) {
        x0 = shown.part.getMinX();
        y0 = shown.part.getMinY();
        w = shown.part.size.width;
        h = shown.part.size.height;
    }
    long inked = 0, all = 0;
    for (int py = static_cast<int>(std::floor(part.getMinY())); py < static_cast<int>(std::ceil(part.getMaxY())); ++py) {
        for (int px = static_cast<int>(std::floor(part.getMinX())); px < static_cast<int>(std::ceil(part.getMaxX())); ++px) {
            float u = (static_cast<float>(px) + 0.5f - box.getMinX()) / box.size.width;
            float v = (box.getMaxY() - static_cast<float>(py) - 0.5f) / box.size.height;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (flipX) u = 1 - u;
            if (flipY) v = 1 - v;
            const int x = static_cast<int>(x0 + u * w), y = static_cast<int>(y0 + v * h);
            if (x < 0 || y < 0 || x >= img->width || y >= img->height) continue;
            inked += img->channel(x, y, 3) >= 128 ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(inked) / static_cast<double>(all) : 1.0;
}

double inkShare(const std::string& name, std::optional<engine::TextureResType> type, bool flipX, bool flipY,
                const engine::Rect& box, const engine::Rect& part) {
    return inkShare(resolvePicture(name, type), flipX, flipY, box, part);
}

// The share of a part of a picture's box where it shows (see inkShare).
double pictureInk(const Picture& p, const engine::Rect& part) {
    if (auto* image = dynamic_cast<engine::ImageView*>(p.node)) {
        return inkShare(image->getRenderFile(), image->getRenderFileType(), image->isFlippedX(),
                        image->isFlippedY(), p.box, part);
    }
    if (p.file.empty()) return 1.0;  // a panel's colour covers all of its box
    return inkShare(p.file, p.type, false, false, p.box, part);
}

void collectPictureWidgets(engine::Node& n, const engine::Rect& clip, std::vector<Picture>& out,
                           std::unordered_map<const engine::Node*, std::size_t>& order) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const std::size_t at = order.size();
    order.emplace(&n, at);
    const engine::Rect box = worldBox(n);
    if (auto* image = dynamic_cast<engine::ImageView*>(&n);
        image && !image->getRenderFile().empty() && box.size.width > 0 && box.size.height > 0) {
        const engine::Rect shown = meet(box, clip);
        if (shown.size.width > 0 && shown.size.height > 0) out.push_back({&n, box, shown, at, false, {}, std::nullopt});
    } else if (auto* panel = dynamic_cast<engine::Layout*>(&n); panel && box.size.width > 0 && box.size.height > 0) {
        // A panel covers what it is drawn over by its colour or its picture
        // (a shade's only dims it: isVeil).
        const bool coloured = panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::None &&
                              panel->getBackGroundColorOpacity() > 0;
        const std::string& file = panel->getBackGroundImageFile();
        const engine::Rect shown = meet(box, clip);
        if ((coloured || !file.empty()) && shown.size.width > 0 && shown.size.height > 0) {
            out.push_back({&n, box, shown, at, true, coloured ? std::string() : file, std::nullopt});
        }
    }
    engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (auto stencil = stencilBox(n)) inner = meet(inner, *stencil);
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectPictureWidgets(*child, inner, out, order);
}

// The share of a picture's box a control may cover of a backdrop (the
// close button on its corner, a row's strip a tab dips into).
constexpr float kBackdropShare = 0.1f;
// The share of what a control covers of a picture's box that must show the
// picture for it to hide some (a round wheel's corners, an icon's clear
// margin and the end of a bracket's thin line hide nothing).
constexpr double kCoveredInk = 0.25;

// The overlap rule for pictures: a button or slot drawn over a picture hides
// what it covers of it (an icon half under another feature's button, a mark
// drawn under the slot it marks). No overlap are: a picture drawn over the
// control (a badge on its button); a picture and a control of which one
// rides on the other (one placed inside the other); a backdrop of which the
// control covers a little; the plate of the control (a picture of its own
// part of the window, placed beside it or one of its panels, that holds
// it); and a cover of what the picture leaves clear.
std::vector<Finding> coveredPictureFindings(const std::string& window, engine::Node& view,
                                            const std::vector<Piece>& pieces) {
    std::vector<Finding> out;
    std::vector<Picture> pictures;
    std::unordered_map<const engine::Node*, std::size_t> order;
    collectPictureWidgets(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pictures, order);
    for (const Piece& control : pieces) {
        if (control.kind != Kind::Button && control.kind != Kind::Slot && control.kind != Kind::Tab) continue;
        const auto drawnAt = order.find(control.node);
        if (drawnAt == order.end()) continue;
        for (const Picture& picture : pictures) {
            if (isAncestor(picture.node, control.node) || isAncestor(control.node, picture.node)) continue;
            const engine::Rect m = meet(control.shown, picture.shown);
            if (m.size.width <= kTouchSlack || m.size.height <= kTouchSlack) continue;
            if (picture.order > drawnAt->second) {
                // Drawn over the control: a panel, or a picture at least as
                // large as the control, hides the part it covers (a mark or
                // an icon on the control rides on it).
                const float pictureArea = picture.box.size.width * picture.box.size.height;
                const float controlArea = control.box.size.width * control.box.size.height;
                if (inside(picture.box, control.box, kTouchSlack)) continue;
                if (!picture.panel && pictureArea < controlArea) continue;
                if (isVeil(*picture.node)) continue;
                if (inPopupOver(*picture.node, *control.node, control.box)) continue;
                if (pictureInk(picture, m) < kCoveredInk) continue;
                out.push_back({window, nameOf(*control.node), "overlap",
                               std::string(kindName(control.kind)) + " " + boxText(control.shown) + " lies under " +
                                   (picture.panel ? "panel " : "picture ") + pictureWidgetName(*picture.node) + " " +
                                   boxText(picture.shown) + ", which hides " + boxText(m) + " of it"});
                continue;
            }
            if (picture.panel || control.kind == Kind::Tab) continue;
            const float area = picture.box.size.width * picture.box.size.height;
            if (m.size.width * m.size.height <= kBackdropShare * area) continue;
            const engine::Node* parent = picture.node->getParent();
            const bool ownPart = parent && (parent == control.node->getParent() || isAncestor(parent, control.node));
            if (ownPart && inside(control.box, picture.box, kTouchSlack)) continue;
            if (pictureInk(picture, m) < kCoveredInk) continue;
            out.push_back({window, nameOf(*control.node), "overlap",
                           std::string(kindName(control.kind)) + " " + boxText(control.shown) + " covers picture " +
                               pictureWidgetName(*picture.node) + " " + boxText(picture.shown)});
        }
    }
    return out;
}

// A strip picture is at least this high and this many times as wide as high.
constexpr float kStripHeight = 8;
constexpr float kStripRatio = 3;

// The bars of a tree: its shown progress bars and strip pictures, each with
// the part its clipping ancestors let show.
void collectBarsOfTexts(engine::Node& n, const engine::Rect& clip, std::vector<std::pair<engine::Node*, engine::Rect>>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const engine::Rect box = worldBox(n);
    const bool progress = dynamic_cast<engine::LoadingBar*>(&n) && box.size.height >= 4 && box.size.width >= 16;
    auto* image = dynamic_cast<engine::ImageView*>(&n);
    const bool strip = image && !image->getRenderFile().empty() && box.size.height >= kStripHeight &&
                       box.size.width >= kStripRatio * box.size.height;
    if (progress || strip) {
        const engine::Rect shown = meet(box, clip);
        if (shown.size.width > 0 && shown.size.height > 0) out.emplace_back(&n, shown);
    }
    engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (auto stencil = stencilBox(n)) inner = meet(inner, *stencil);
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectBarsOfTexts(*child, inner, out);
}

// The bar rule of the overlap: a text that crosses a bar (a progress bar, or
// a strip picture: a plate, a track) it does not stand on. A text stands on
// a bar when it lies inside the bar's width with its middle inside the bar's
// height (the figures on a life bar, the line on its plate); one half on a
// bar and half off it (a line under the plate of the line above) reads
// neither on the bar nor on the body. A clear part of the picture covers
// nothing.
std::vector<Finding> barFindings(const std::string& window, engine::Node& view, const std::vector<Piece>& pieces) {
    std::vector<Finding> out;
    std::vector<std::pair<engine::Node*, engine::Rect>> bars;
    collectBarsOfTexts(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), bars);
    for (const Piece& text : pieces) {
        if (text.kind != Kind::Text) continue;
        for (const auto& [bar, shown] : bars) {
            if (isAncestor(bar, text.node) || isAncestor(text.node, bar)) continue;
            const engine::Rect m = meet(text.shown, shown);
            if (m.size.width <= kTouchSlack || m.size.height <= kTouchSlack) continue;
            const engine::Rect barBox = worldBox(*bar);
            const bool across = text.box.getMinX() >= barBox.getMinX() - 1 && text.box.getMaxX() <= barBox.getMaxX() + 1;
            const float middle = text.box.getMidY();
            if (across && middle >= barBox.getMinY() && middle <= barBox.getMaxY()) continue;
            if (auto* image = dynamic_cast<engine::ImageView*>(bar);
                image && inkShare(image->getRenderFile(), image->getRenderFileType(), image->isFlippedX(),
                                  image->isFlippedY(), barBox, m) < kCoveredInk) {
                continue;
            }
            if (barHiddenUnder(view, *bar, *text.node, m)) continue;
            out.push_back({window, nameOf(*text.node), "overlap",
                           "text " + boxText(text.shown) + " crosses bar " + pictureWidgetName(*bar) + " " +
                               boxText(shown) + " without standing on it"});
        }
    }
    return out;
}

// How much of a picture is opaque: the share of its pixels at full alpha and
// the alpha most of it has (its median, 0 to 1: a plate's fill rather than
// its rim); nullopt when it is not there.
struct Cover {
    double opaque = 0;
    double fill = 0;
};
std::optional<Cover> pictureCover(const std::string& name, std::optional<engine::TextureResType> type) {
    static std::map<std::pair<std::string, int>, std::optional<Cover>> known;
    const auto key = std::make_pair(name, type ? static_cast<int>(*type) : -1);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<Cover> out;
    const Shown shown = resolvePicture(name, type);
    const engine::RgbaImage* img = shown.found ? pictureFile(shown.file) : nullptr;
    if (img) {
        int x0 = 0, y0 = 0, w = img->width, h = img->height;
        if (!shown.part.size.empty()) {
            x0 = static_cast<int>(shown.part.getMinX());
            y0 = static_cast<int>(shown.part.getMinY());
            w = static_cast<int>(shown.part.size.width);
            h = static_cast<int>(shown.part.size.height);
            if (shown.rotated) std::swap(w, h);
        }
        long full = 0, all = 0;
        long counts[256] = {};
        for (int y = std::max(0, y0); y < std::min(img->height, y0 + h); ++y) {
            for (int x = std::max(0, x0); x < std::min(img->width, x0 + w); ++x) {
                const int a = img->channel(x, y, 3);
                full += a >= 250;
                ++counts[a];
                ++all;
            }
        }
        if (all > 0) {
            int median = 0;
            for (long seen = counts[0]; seen * 2 < all && median < 255;) seen += counts[++median];
            out = Cover{static_cast<double>(full) / all, median / 255.0};
        }
    }
    known.emplace(key, out);
    return out;
}

bool inPopupOver(engine::Node& cover, const engine::Node& control, const engine::Rect& controlBox) {
    for (engine::Node* n = &cover; n; n = n->getParent()) {
        if (isAncestor(n, &control)) return false;
        if (isVeil(*n) && inside(controlBox, worldBox(*n), kTouchSlack)) return true;
    }
    return false;
}

bool isVeil(engine::Node& n) {
    if (n.getDisplayedOpacity() <= kVeilOpacity) return true;
    if (auto* image = dynamic_cast<engine::ImageView*>(&n)) {
        const auto cover = pictureCover(image->getRenderFile(), image->getRenderFileType());
        return cover && cover->fill * 255 <= kVeilOpacity + 0.5;
    }
    if (auto* panel = dynamic_cast<engine::Layout*>(&n); panel && panel->getBackGroundImageFile().empty()) {
        return panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::None &&
               panel->getBackGroundColorOpacity() <= kVeilOpacity;
    }
    return false;
}

// One drawn layer of a window in draw order: a panel's background colour or
// a picture, how much of what lies under it shows through and whether it
// hides that.
struct Layer {
    engine::Node* node;
    engine::Rect box;
    double alpha;  // of the colour, or of most of the picture
    bool opaque;   // lets nothing through (a picture may have rounded corners)
    std::string file;
};

// A picture this much at full alpha hides what lies under it: the rest are
// the corners of a rounded plate.
constexpr double kOpaquePicture = 0.85;

void collectLayers(engine::Node& n, std::vector<Layer>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const double shown = n.getDisplayedOpacity() / 255.0;
    const engine::Rect box = worldBox(n);
    if (box.size.width > 0 && box.size.height > 0) {
        auto* panel = dynamic_cast<engine::Layout*>(&n);
        if (panel && panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::None &&
            panel->getBackGroundColorOpacity() > 0) {
            const double alpha = shown * panel->getBackGroundColorOpacity() / 255.0;
            out.push_back({&n, box, alpha, alpha >= 0.999, {}});
        }
        for (const Named& p : picturesOf(n)) {
            if (dynamic_cast<engine::LoadingBar*>(&n) || dynamic_cast<engine::TextAtlas*>(&n)) continue;
            if (auto cover = pictureCover(p.name, p.type)) {
                out.push_back({&n, box, shown * cover->fill, shown >= 0.999 && cover->opaque >= kOpaquePicture, p.name});
            }
        }
    }
    for (const auto& child : n.getChildren()) collectLayers(*child, out);
}

bool barHiddenUnder(engine::Node& view, engine::Node& bar, engine::Node& text, const engine::Rect& part) {
    std::unordered_map<const engine::Node*, std::size_t> order;
    inDrawOrder(view, order);
    const auto barAt = order.find(&bar), textAt = order.find(&text);
    if (barAt == order.end() || textAt == order.end()) return false;
    std::vector<Layer> layers;
    collectLayers(view, layers);
    for (const Layer& layer : layers) {
        if (!layer.opaque || layer.node == &bar || isAncestor(layer.node, &bar)) continue;
        const auto at = order.find(layer.node);
        if (at == order.end() || at->second <= barAt->second || at->second > textAt->second) continue;
        if (inside(part, layer.box, 0)) return true;
    }
    return false;
}

bool isList(const engine::Node& n) { return dynamic_cast<const engine::ScrollView*>(&n) != nullptr; }

// The box the window's texts, buttons, slots and tabs take together.
engine::Rect contentBox(engine::Node& view) {
    std::vector<Piece> pieces;
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == Kind::Label; }),
                 pieces.end());
    if (pieces.empty()) return worldBox(view);
    engine::Rect box = pieces.front().shown;
    for (const Piece& p : pieces) {
        const float x0 = std::min(box.getMinX(), p.shown.getMinX()), y0 = std::min(box.getMinY(), p.shown.getMinY());
        const float x1 = std::max(box.getMaxX(), p.shown.getMaxX()), y1 = std::max(box.getMaxY(), p.shown.getMaxY());
        box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return meet(box, screenBox());
}

// ---- reach: what a finger reaches ----

// Whether a widget of `n`'s tree (itself or one inside it) would take a
// touch at the point by its own touch rules.
bool ownPartTakes(engine::Node& n, engine::Vec2 at) {
    if (!n.isVisible()) return false;
    if (auto* w = dynamic_cast<engine::Widget*>(&n); w && w->wouldTakeTouchAt(at)) return true;
    for (const auto& child : n.getChildren()) {
        if (ownPartTakes(*child, at)) return true;
    }
    return false;
}

bool inTree(const engine::Node& root, const engine::Node* n) { return n == &root || isAncestor(&root, n); }

// Whether a node draws nothing of its own: no colour, no picture, no shown child.
bool drawsNothing(engine::Node& n) {
    if (dynamic_cast<engine::ImageView*>(&n) || dynamic_cast<engine::Button*>(&n) || dynamic_cast<engine::Text*>(&n)) {
        return false;
    }
    if (auto* panel = dynamic_cast<engine::Layout*>(&n)) {
        if (panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::None ||
            !panel->getBackGroundImageFile().empty()) {
            return false;
        }
    }
    for (const auto& child : n.getChildren()) {
        if (child->isVisible()) return false;
    }
    return true;
}

// A touch area laid over a control to take it at a larger place
// (engineUIHelper::addAreaToWidget; a close button's, a pick's whole line):
// a widget that draws nothing and acts on a tap, over the control's centre
// and most of its box, and over no other control's centre (but for one
// under the panel that holds the area and takes the touches over it: a
// help panel over its window's buttons).
bool actsFor(engine::Node& area, const Piece& control, const std::vector<Piece>& pieces) {
    auto* widget = dynamic_cast<engine::Widget*>(&area);
    if (!widget || !widget->hasClickEventListener() || !drawsNothing(area)) return false;
    const engine::Rect box = worldBox(area);
    const auto centre = [](const engine::Rect& r) { return engine::Vec2(r.getMidX(), r.getMidY()); };
    const engine::Rect over = meet(control.box, box);
    if (!box.containsPoint(centre(control.box)) ||
        over.size.width * over.size.height * 2 < control.box.size.width * control.box.size.height) {
        return false;
    }
    const engine::Node* holder = nullptr;
    for (const engine::Node* p = area.getParent(); p && !holder; p = p->getParent()) {
        if (auto* w = dynamic_cast<const engine::Widget*>(p); w && w->isTouchEnabled()) holder = p;
    }
    for (const Piece& other : pieces) {
        if (other.node == control.node || (other.kind != Kind::Button && other.kind != Kind::Slot && other.kind != Kind::Tab)) {
            continue;
        }
        if (isAncestor(control.node, other.node) || isAncestor(other.node, control.node)) continue;
        if (holder && !isAncestor(holder, other.node) && worldBox(*holder).containsPoint(centre(other.box))) continue;
        if (box.containsPoint(centre(other.box))) return false;
    }
    return true;
}

// The widget of the window that takes a touch at `at` from `control` (one
// that would take it by its own touch rules): nullptr when the touch reaches
// the control, a part of it, the widget holding it or a touch area acting
// for it first, when a veil over all of it keeps it on purpose, or when the
// touch goes to something outside the window.
engine::Node* takenFrom(const Piece& control, engine::Node& view, engine::Vec2 at, const std::vector<Piece>& pieces) {
    engine::Node& target = *control.node;
    const engine::TouchReach reach = engine::touchTakersAt(at);
    for (std::size_t i = 0; i < reach.takers.size(); ++i) {
        engine::Node* taker = reach.takers[i].get();
        if (!taker) continue;
        if (inTree(target, taker) || isAncestor(taker, &target)) return nullptr;
        if (actsFor(*taker, control, pieces)) return nullptr;
        const bool last = i + 1 == reach.takers.size();
        if (!last || !reach.kept || !inTree(view, taker)) continue;
        if (isVeil(*taker) && inside(control.box, worldBox(*taker), kTouchSlack)) return nullptr;
        if (inPopupOver(*taker, target, control.box)) return nullptr;
        return taker;
    }
    return nullptr;
}

// The points a finger may touch a box at: its centre first, then a grid of
// `across` x `down` over it.
std::vector<engine::Vec2> touchPoints(const engine::Rect& box, int across, int down) {
    std::vector<engine::Vec2> out{{box.getMidX(), box.getMidY()}};
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            out.push_back({box.getMinX() + box.size.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(across),
                           box.getMinY() + box.size.height * (static_cast<float>(j) + 0.5f) / static_cast<float>(down)});
        }
    }
    return out;
}

// The reach rule: a button, slot or tab whose centre, or most of whose box,
// another widget of the window takes the touch of, as the hit query answers
// it (engine::touchTakersAt: no listener is asked, nothing is pressed).
std::vector<Finding> reachFindings(const std::string& window, engine::Node& view, const std::vector<Piece>& pieces) {
    std::vector<Finding> out;
    for (const Piece& control : pieces) {
        if (control.kind != Kind::Button && control.kind != Kind::Slot && control.kind != Kind::Tab) continue;
        const engine::Rect box = meet(control.shown, screenBox());
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        const std::vector<engine::Vec2> points = touchPoints(box, 3, 3);
        int judged = 0, taken = 0;
        engine::Node* atCentre = nullptr;
        engine::Node* anyTaker = nullptr;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!ownPartTakes(*control.node, points[i])) continue;
            engine::Node* by = takenFrom(control, view, points[i], pieces);
            if (i == 0) {
                atCentre = by;
                continue;
            }
            ++judged;
            if (by) {
                ++taken;
                anyTaker = by;
            }
        }
        engine::Node* by = atCentre ? atCentre : (judged > 0 && taken * 2 > judged ? anyTaker : nullptr);
        if (!by) continue;
        out.push_back({window, nameOf(*control.node), "reach",
                       std::string(kindName(control.kind)) + " " + boxText(box) + ": a touch on " +
                           (atCentre ? "its centre" : "most of it") + " goes to " + pictureWidgetName(*by) + " " +
                           boxText(worldBox(*by))});
    }
    return out;
}

// ---- row: a list row takes a tap over its whole box ----

// The widget that takes a row's taps: the row itself, or the outermost
// touch-enabled widget inside it that spans nearly all of it (a row's
// layout often holds one panel of its size that takes them).
engine::Widget* rowTaker(engine::Node& row, const engine::Rect& rowBox) {
    if (!row.isVisible()) return nullptr;
    if (auto* w = dynamic_cast<engine::Widget*>(&row); w && w->isTouchEnabled()) {
        const engine::Rect box = worldBox(row);
        if (box.size.width * box.size.height >= 0.9f * rowBox.size.width * rowBox.size.height) return w;
    }
    for (const auto& child : row.getChildren()) {
        if (engine::Widget* w = rowTaker(*child, rowBox)) return w;
    }
    return nullptr;
}

// A control a row means to hold: a button, a tab, a slot of its own, or a
// widget that acts on a tap (a mark to tick, a link in a line).
bool isControl(engine::Node& n) {
    const auto kind = kindOf(n);
    if (kind && (*kind == Kind::Button || *kind == Kind::Tab || *kind == Kind::Slot)) return true;
    auto* widget = dynamic_cast<engine::Widget*>(&n);
    return widget && widget->hasClickEventListener();
}

// The rows of the shown lists of a tree: the children of each list's content.
void collectRows(engine::Node& n, const engine::Rect& clip, std::vector<std::pair<engine::Node*, engine::Rect>>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const engine::Rect box = worldBox(n);
    if (auto* list = dynamic_cast<engine::ScrollView*>(&n); list && list->getInnerContainer()) {
        const engine::Rect shown = meet(meet(box, clip), screenBox());
        for (const auto& row : list->getInnerContainer()->getChildren()) {
            if (!row->isVisible() || !dynamic_cast<engine::Widget*>(row.get())) continue;
            const engine::Rect rowShown = meet(worldBox(*row), shown);
            if (rowShown.size.width > 0 && rowShown.size.height > 0) out.emplace_back(row.get(), rowShown);
        }
    }
    const engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectRows(*child, inner, out);
}

// The share of a row's box a child may take the touch of without being a
// control the row holds (a point of the grid).
constexpr double kRowLeak = 0.03;

std::vector<Finding> rowFindings(const std::string& window, engine::Node& view) {
    std::vector<Finding> out;
    std::vector<std::pair<engine::Node*, engine::Rect>> rows;
    collectRows(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), rows);
    for (const auto& [row, shown] : rows) {
        engine::Widget* taker = rowTaker(*row, worldBox(*row));
        if (!taker) continue;  // a row that takes no tap (its buttons do)
        // A point about every 8 units, at least 4 x 2.
        const int across = std::max(4, static_cast<int>(shown.size.width / 8));
        const int down = std::max(2, static_cast<int>(shown.size.height / 8));
        const std::vector<engine::Vec2> points = touchPoints(shown, across, down);
        std::map<engine::Node*, int> stolen;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const engine::TouchReach reach = engine::touchTakersAt(points[i]);
            for (const auto& t : reach.takers) {
                engine::Node* n = t.get();
                if (!n) continue;
                if (n == taker || isAncestor(n, taker)) break;  // the row takes it
                if (!isAncestor(row, n)) continue;              // what lies over the list is not the row's
                // A part of the row takes it: a control the row holds, or a
                // child that keeps the row's tap from it.
                engine::Node* control = nullptr;
                for (engine::Node* p = n; p && p != row; p = p->getParent()) {
                    if (isControl(*p)) control = p;
                }
                if (!control) ++stolen[n];
                break;
            }
        }
        const double all = static_cast<double>(points.size() - 1);
        for (const auto& [child, n] : stolen) {
            if (n / all < kRowLeak) continue;
            char share[16];
            std::snprintf(share, sizeof share, "%.0f%%", 100.0 * n / all);
            out.push_back({window, nameOf(*child), "row",
                           pictureWidgetName(*child) + " " + boxText(worldBox(*child)) + " takes the touch of " + share +
                               " of its list row " + pictureWidgetName(*row) + " " + boxText(shown) +
                               ": a tap there does not reach the row"});
        }
    }
    return out;
}

}  // namespace

std::vector<Finding> pictureFindings(const std::string& window, engine::Node& view) {
    std::vector<Finding> out;
    collectPictures(window, view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), out);
    return out;
}

std::vector<Finding> bodyFindings(const std::string& window, engine::Node& view) {
    std::vector<Finding> out;
    std::vector<Layer> layers;
    collectLayers(view, layers);
    const engine::Rect content = contentBox(view);
    const float contentArea = content.size.width * content.size.height;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        // A shade (at most a veil's opacity) lets the world show through on
        // purpose, and a button's face is no body.
        if (l.opaque || l.alpha * 255 <= kVeilOpacity + 0.5 || dynamic_cast<engine::Button*>(l.node)) continue;
        // The background of the window's content: most of it, or a list's.
        const engine::Rect over = meet(l.box, content);
        const bool most = contentArea > 0 && over.size.width * over.size.height >= 0.5f * contentArea;
        bool holdsList = isList(*l.node);
        for (const auto& child : l.node->getChildren()) holdsList = holdsList || (child->isVisible() && isList(*child));
        if (!most && !holdsList) continue;
        // Something opaque drawn before it under all of it.
        bool under = false;
        for (std::size_t j = 0; j < i && !under; ++j) {
            under = layers[j].opaque && layers[j].node != l.node && inside(l.box, layers[j].box, 2);
        }
        if (under) continue;
        char alpha[16];
        std::snprintf(alpha, sizeof alpha, "%d", static_cast<int>(std::lround(l.alpha * 255)));
        const std::string what = l.file.empty() ? "background opacity " + std::string(alpha) + " of 255"
                                                : "picture \"" + l.file + "\" of alpha " + alpha + " of 255";
        out.push_back({window, pictureWidgetName(*l.node), "body",
                       "panel " + boxText(l.box) + " shows what lies behind the window through it (" + what +
                           ", nothing opaque under it)"});
    }
    return out;
}

namespace {

// What a text draws: its string and size, the colour of its glyphs (its
// text colour tinted by the colour it inherits) and of its outline. A
// button's caption is a text its button draws (`caption`), in its own box.
struct TextLook {
    engine::Node* node;
    std::string string;
    float fontSize;
    engine::Color3B glyph;
    std::optional<engine::Color3B> outline;
    engine::Button* caption = nullptr;
    int outlineSize = 0;
};

engine::Color3B tinted(engine::Color4B c, engine::Color3B tint) {
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b)};
}

std::optional<TextLook> lookOf(engine::Node& n) {
    if (auto* text = dynamic_cast<engine::Text*>(&n)) {
        TextLook look{&n, text->getString(), text->getFontSize(), tinted(text->getTextColor(), n.getDisplayedColor()),
                      std::nullopt};
        if (text->isOutlineEnabled()) {
            look.outline = tinted(text->getOutlineColor(), n.getDisplayedColor());
            look.outlineSize = text->getOutlineSize();
        }
        return look;
    }
    if (auto* label = dynamic_cast<engine::Label*>(&n)) {
        TextLook look{&n, label->getString(), label->getFontSize(),
                      tinted(label->getTextColor(), n.getDisplayedColor()), std::nullopt};
        if (label->getOutlineSize() > 0) {
            look.outline = tinted(label->getOutlineColor(), n.getDisplayedColor());
            look.outlineSize = label->getOutlineSize();
        }
        return look;
    }
    if (auto* button = dynamic_cast<engine::Button*>(&n); button && !button->getTitleText().empty()) {
        const engine::Color3B c = button->getTitleColor();
        TextLook look{&n, button->getTitleText(), button->getTitleFontSize(),
                      tinted(engine::Color4B(c.r, c.g, c.b, 255), n.getDisplayedColor()), std::nullopt, button};
        const engine::TextStyle& style = button->getTitleStyle();
        if (style.outlineSize > 0) {
            look.outline = tinted(style.outlineColor, n.getDisplayedColor());
            look.outlineSize = style.outlineSize;
        }
        return look;
    }
    return std::nullopt;
}

// Hides a text for the frame drawn without the texts, and shows it again: a
// caption goes from its button, which keeps its face (and its size: a
// button without a caption has no size of its own to take).
void showText(TextLook& look, bool shown) {
    if (!look.caption) {
        look.node->setVisible(shown);
        return;
    }
    look.caption->setTitleText(shown ? look.string : std::string());
}

// The box a text draws in: its own, or its caption's in its button.
engine::Rect textBox(const TextLook& look) {
    return look.caption ? captionBox(*look.caption) : worldBox(*look.node);
}

// The contrast an outline needs with what lies behind it to draw the
// glyphs' edges there: that of a shape's edge, 3:1.
constexpr double kRimContrast = 3.0;
// Below this contrast a glyph melts into what lies behind it (white on gold
// or on parchment) and only its rim draws it: a rim of one pixel round a
// text of kThinRimFont px or more is then a hairline round a blank, and the
// text reads weakly; it takes a rim of kCarryingRim px.
constexpr double kMeltingContrast = 2.0;
constexpr float kThinRimFont = 17.0f;
constexpr int kCarryingRim = 2;

// Whether a glyph reads on a pixel behind it at `need`:1: by its own
// contrast with the pixel, or through its outline, when the glyph stands out
// from the outline at `need`:1 and the outline from the pixel at
// kRimContrast:1. A rim that melts into the background (a black rim on navy,
// a pale one on a light row) leaves the glyph on the background, and so does
// a hairline rim round a glyph that melts into it. Returns the
// contrast the glyph reads at: its own, or `need` when the rim carries it.
double readsAs(const TextLook& look, engine::Color3B behind, double need) {
    const double own = contrastRatio(look.glyph, behind);
    if (own >= need || !look.outline) return own;
    const bool thick = own >= kMeltingContrast || look.fontSize < kThinRimFont || look.outlineSize >= kCarryingRim;
    const bool rimmed = thick && contrastRatio(look.glyph, *look.outline) >= need &&
                        contrastRatio(*look.outline, behind) >= kRimContrast;
    return rimmed ? need : own;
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
    const std::uint8_t* p = img.pixel(x, row);
    if (!p) return {0, 0, 0};
    return {p[0], p[1], p[2]};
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

namespace {

// How each text shows a control not in use: a caption of a button in its
// disabled look (not bright), a text a veil drawn after it covers, or one
// a pop-up's body over that veil covers (inPopupOver).
enum class Use { Active, Disabled, Veiled, UnderPopup };
std::vector<Use> inactiveTexts(engine::Node& view, const std::vector<TextLook>& texts) {
    std::vector<Picture> pictures;
    std::unordered_map<const engine::Node*, std::size_t> order;
    collectPictureWidgets(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pictures, order);
    std::vector<Use> out;
    for (const TextLook& t : texts) {
        Use use = t.caption && !t.caption->isBright() ? Use::Disabled : Use::Active;
        const auto drawnAt = order.find(t.node);
        const engine::Rect box = textBox(t);
        for (const Picture& p : pictures) {
            if (use == Use::UnderPopup || use == Use::Disabled || drawnAt == order.end()) break;
            if (p.order <= drawnAt->second || isAncestor(t.node, p.node)) continue;
            const engine::Rect m = meet(box, p.shown);
            if (!isVeil(*p.node) && m.size.width > 0 && m.size.height > 0 && inPopupOver(*p.node, *t.node, box)) {
                use = Use::UnderPopup;
            } else if (isVeil(*p.node) && inside(box, p.shown, kTouchSlack)) {
                use = Use::Veiled;
            }
        }
        out.push_back(use);
    }
    return out;
}

}  // namespace

std::vector<Finding> drawnTextFindings(const std::string& window, engine::Node& view, const FrameCapture& capture) {
    std::vector<Finding> out;
    std::vector<Piece> pieces;
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);
    std::vector<TextLook> texts;
    // The part of each text its clipping ancestors show.
    std::vector<engine::Rect> shownParts;
    for (const Piece& p : pieces) {
        if (p.kind != Kind::Text && p.kind != Kind::Label && p.kind != Kind::Button) continue;
        auto look = lookOf(*p.node);
        if (!look || blank(look->string)) continue;
        const engine::Rect shown = look->caption ? meet(textBox(*look), p.shown) : p.shown;
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        texts.push_back(std::move(*look));
        shownParts.push_back(shown);
    }
    if (texts.empty()) return out;
    const std::vector<Use> inactive = inactiveTexts(view, texts);
    engine::RgbaImage drawn, bare;
    if (!capture(drawn)) return {{window, "(frame)", "drawn", "the frame could not be drawn"}};
    for (TextLook& t : texts) showText(t, false);
    const bool bareDrawn = capture(bare);
    for (TextLook& t : texts) showText(t, true);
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
        const TextLook& text = texts[i];
        const engine::Rect box = textBox(text);
        // A text partly scrolled out of its list is judged by what shows of it.
        const engine::Rect& shown = shownParts[i];
        const bool whole = shown.size.width >= box.size.width - 0.5f && shown.size.height >= box.size.height - 0.5f;
        const PixelBox px = framePixels(whole ? box : shown, drawn);
        if (px.x1 <= px.x0 || px.row1 <= px.row0) continue;  // off the screen: the clip rule's matter
        const std::string name = nameOf(*text.node);
        const double need = text.fontSize >= 24 ? 3.0 : 4.5;
        std::vector<std::pair<double, engine::Color3B>> behind;
        for (int row = px.row0; row < px.row1; ++row) {
            for (int x = px.x0; x < px.x1; ++x) {
                const engine::Color3B under = pixelAt(bare, x, row);
                if (difference(pixelAt(drawn, x, row), under) < kGlyphChange) continue;
                behind.emplace_back(readsAs(text, under, need), under);
            }
        }
        if (behind.size() < 3) {
            // What shows of a cut text may be the space between its lines;
            // a pop-up's body over a veil may hide a text under it.
            if (!whole || inactive[i] == Use::UnderPopup) continue;
            out.push_back({window, name, "drawn",
                           "\"" + text.string + "\" " + boxText(box) +
                               " shows no glyph (covered, or drawn in the colour behind it)"});
            continue;
        }
        const auto at = behind.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(behind.size()) * kLeeway);
        std::nth_element(behind.begin(), at, behind.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A text of a control shown as not in use (a button in its disabled
        // look, what lies under a veil: sold out, locked) need not stand
        // out; it shows, though.
        if (at->first < need && inactive[i] == Use::Active) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f:1", at->first);
            char needs[16];
            std::snprintf(needs, sizeof needs, "%.1f:1", need);
            const std::string rim = text.outline ? " outlined in " + hex(*text.outline) : std::string();
            out.push_back({window, name, "contrast",
                           std::string(ratio) + " of " + hex(text.glyph) + rim + " on " + hex(at->second) +
                               " behind \"" + text.string + "\" " + boxText(box) + ", needs " + needs});
        }
    }
    return out;
}

namespace {

// The track rule: a bar at least this wide; the body is read in a ring this
// far around its box; a track pixel differs from the body by more than this
// (over the channels), and a track covers at least this share of the box.
constexpr float kBarSide = 16;
constexpr int kRingFrom = 4;
constexpr int kRingTo = 8;
constexpr int kTrackDifference = 48;
constexpr double kTrackShare = 0.25;

// The shown progress bars of a tree with their boxes.
void collectBars(engine::Node& n, const engine::Rect& clip, std::vector<std::pair<engine::LoadingBar*, engine::Rect>>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const engine::Rect box = worldBox(n);
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(&n)) {
        const engine::Rect shown = meet(meet(box, clip), screenBox());
        if (shown.size.width >= box.size.width - 0.5f && shown.size.height >= box.size.height - 0.5f) {
            out.emplace_back(bar, box);
        }
    }
    const engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectBars(*child, inner, out);
}

// The middle colour of some pixels (each channel's median).
engine::Color3B medianColour(std::vector<engine::Color3B> pixels) {
    auto channel = [&](auto get) {
        std::vector<int> v;
        v.reserve(pixels.size());
        for (const auto& p : pixels) v.push_back(get(p));
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return static_cast<std::uint8_t>(v[v.size() / 2]);
    };
    return {channel([](engine::Color3B c) { return c.r; }), channel([](engine::Color3B c) { return c.g; }),
            channel([](engine::Color3B c) { return c.b; })};
}

// Whether `track` is drawn as the track of `bar`: a full bar of the same
// parent drawn before it, over the whole of its box (a layout that draws its
// track as a bar kept at 100 %).
bool tracksBar(const engine::LoadingBar& track, const engine::Rect& trackBox, const engine::LoadingBar& bar,
               const engine::Rect& barBox) {
    if (&track == &bar || track.getParent() == nullptr || track.getParent() != bar.getParent()) return false;
    if (track.getPercent() < 100) return false;
    constexpr float kSlack = 1;
    if (trackBox.getMinX() > barBox.getMinX() + kSlack || trackBox.getMinY() > barBox.getMinY() + kSlack ||
        trackBox.getMaxX() < barBox.getMaxX() - kSlack || trackBox.getMaxY() < barBox.getMaxY() - kSlack) {
        return false;
    }
    if (track.getLocalZOrder() != bar.getLocalZOrder()) return track.getLocalZOrder() < bar.getLocalZOrder();
    for (const auto& child : track.getParent()->getChildren()) {
        if (child.get() == &track) return true;
        if (child.get() == &bar) return false;
    }
    return false;
}

}  // namespace

std::vector<Finding> drawnBarFindings(const std::string& window, engine::Node& view, const FrameCapture& capture) {
    std::vector<Finding> out;
    std::vector<std::pair<engine::LoadingBar*, engine::Rect>> bars;
    collectBars(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), bars);
    bars.erase(std::remove_if(bars.begin(), bars.end(),
                              [](const auto& b) { return b.second.size.width < kBarSide || b.second.size.height < 4; }),
               bars.end());
    // A bar that is another's track is drawn with the body and not judged.
    std::vector<bool> isTrack(bars.size(), false);
    for (std::size_t t = 0; t < bars.size(); ++t) {
        for (std::size_t b = 0; b < bars.size() && !isTrack[t]; ++b) {
            isTrack[t] = tracksBar(*bars[t].first, bars[t].second, *bars[b].first, bars[b].second);
        }
    }
    for (std::size_t i = bars.size(); i-- > 0;) {
        if (isTrack[i]) bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (bars.empty()) return out;
    engine::RgbaImage bare;
    for (auto& bar : bars) bar.first->setVisible(false);
    const bool drawn = capture(bare);
    for (auto& bar : bars) bar.first->setVisible(true);
    if (!drawn) return {{window, "(frame)", "track", "the frame without the bars could not be drawn"}};
    for (const auto& [bar, box] : bars) {
        // framePixels takes a pixel around the box; the track may reach two.
        const PixelBox px = framePixels(box, bare);
        const int x0 = std::max(0, px.x0 - 1), x1 = std::min(bare.width, px.x1 + 1);
        const int r0 = std::max(0, px.row0 - 1), r1 = std::min(bare.height, px.row1 + 1);
        std::vector<engine::Color3B> around;
        for (int d = kRingFrom; d <= kRingTo; ++d) {
            for (int x = x0 - d; x < x1 + d; ++x) {
                for (int row : {r0 - d, r1 - 1 + d}) {
                    if (x >= 0 && x < bare.width && row >= 0 && row < bare.height) around.push_back(pixelAt(bare, x, row));
                }
            }
            for (int row = r0 - d; row < r1 + d; ++row) {
                for (int x : {x0 - d, x1 - 1 + d}) {
                    if (x >= 0 && x < bare.width && row >= 0 && row < bare.height) around.push_back(pixelAt(bare, x, row));
                }
            }
        }
        if (around.empty() || x1 <= x0 || r1 <= r0) continue;
        const engine::Color3B body = medianColour(std::move(around));
        long differing = 0, all = 0;
        for (int row = r0; row < r1; ++row) {
            for (int x = x0; x < x1; ++x) {
                differing += difference(pixelAt(bare, x, row), body) > kTrackDifference ? 1 : 0;
                ++all;
            }
        }
        if (static_cast<double>(differing) < kTrackShare * static_cast<double>(all)) {
            out.push_back({window, nameOf(*bar), "track",
                           "bar " + boxText(box) + " has no track: without its fill its box shows the " + hex(body) +
                               " around it (an empty bar cannot be told from the body)"});
        }
    }
    return out;
}

}  // namespace wincheck

namespace wincheck {

namespace {

// The shown nodes under `node` in the order they are drawn (children of a
// negative z order before their parent, the others after it, each set by
// its z order and then its place).
void inDrawOrder(engine::Node& node, std::unordered_map<const engine::Node*, std::size_t>& order) {
    if (!node.isVisible() || node.getDisplayedOpacity() == 0) return;
    std::vector<engine::Node*> children;
    for (const auto& c : node.getChildren()) children.push_back(c.get());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) inDrawOrder(*children[i], order);
    order.emplace(&node, order.size());
    for (; i < children.size(); ++i) inDrawOrder(*children[i], order);
}

engine::Node& topOf(engine::Node& node) {
    engine::Node* top = &node;
    while (top->getParent()) top = top->getParent();
    return *top;
}

// What a node of an overlay paints over its box: a picture, a text, a
// panel's colour or picture; how much of a part of its box it covers (a
// picture's clear part covers nothing).
std::optional<double> paintedShare(engine::Node& n, const engine::Rect& box, const engine::Rect& part) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&n)) {
        const auto& t = sprite->getTexture();
        if (!t) return std::nullopt;
        Shown shown{t->getPath(), sprite->getTextureRect(), sprite->isTextureRectRotated(), t->isFound()};
        return inkShare(shown, sprite->isFlippedX(), false, box, part);
    }
    if (auto* image = dynamic_cast<engine::ImageView*>(&n)) {
        if (image->getRenderFile().empty()) return std::nullopt;
        return inkShare(image->getRenderFile(), image->getRenderFileType(), image->isFlippedX(), image->isFlippedY(),
                        box, part);
    }
    if (auto* button = dynamic_cast<engine::Button*>(&n)) {
        if (button->getNormalFile().empty()) return 1.0;
        return inkShare(button->getNormalFile(), std::nullopt, false, false, box, part);
    }
    if (auto* text = dynamic_cast<engine::Text*>(&n)) return text->getString().empty() ? std::nullopt : std::optional(1.0);
    if (auto* label = dynamic_cast<engine::Label*>(&n)) {
        return label->getString().empty() ? std::nullopt : std::optional(1.0);
    }
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(&n)) {
        return atlas->getString().empty() ? std::nullopt : std::optional(1.0);
    }
    if (auto* panel = dynamic_cast<engine::Layout*>(&n)) {
        if (panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::None &&
            panel->getBackGroundColorOpacity() > 0) {
            return 1.0;
        }
        if (!panel->getBackGroundImageFile().empty()) {
            return inkShare(panel->getBackGroundImageFile(), std::nullopt, false, false, box, part);
        }
    }
    return std::nullopt;
}

struct Painted {
    engine::Node* node;
    engine::Rect box;
    engine::Rect shown;
};

void collectPainted(engine::Node& n, const engine::Rect& clip, std::vector<Painted>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const engine::Rect box = worldBox(n);
    const engine::Rect shown = meet(box, clip);
    if (shown.size.width > 0 && shown.size.height > 0) out.push_back({&n, box, shown});
    engine::Rect inner = clips(n) ? meet(box, clip) : clip;
    if (auto stencil = stencilBox(n)) inner = meet(inner, *stencil);
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    for (const auto& child : n.getChildren()) collectPainted(*child, inner, out);
}

}  // namespace

std::vector<Finding> overlayFindings(const std::string& window, engine::Node& view, const std::string& overlay,
                                     engine::Node& overlayRoot) {
    std::vector<Finding> out;
    // Not drawn: it waits (or went), and covers nothing.
    for (const engine::Node* p = &overlayRoot; p; p = p->getParent()) {
        if (!p->isVisible() || p->getDisplayedOpacity() == 0) return out;
    }
    if (&topOf(view) != &topOf(overlayRoot) || isAncestor(&view, &overlayRoot) || &view == &overlayRoot) return out;
    std::unordered_map<const engine::Node*, std::size_t> order;
    inDrawOrder(topOf(view), order);
    std::vector<Piece> pieces;
    collect(view, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), pieces);
    std::vector<Painted> painted;
    collectPainted(overlayRoot, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), painted);
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Label) continue;
        const auto pieceAt = order.find(piece.node);
        if (pieceAt == order.end()) continue;
        for (const Painted& p : painted) {
            const auto at = order.find(p.node);
            // Drawn before the piece: the window lies over it.
            if (at == order.end() || at->second < pieceAt->second) continue;
            const engine::Rect m = meet(piece.shown, p.shown);
            if (m.size.width <= kTouchSlack || m.size.height <= kTouchSlack) continue;
            const auto share = paintedShare(*p.node, p.box, m);
            if (!share || *share < kCoveredInk) continue;
            out.push_back({window, nameOf(*piece.node), "overlay",
                           std::string(kindName(piece.kind)) + " " + boxText(piece.shown) + " lies under " + overlay +
                               " (" + pictureWidgetName(*p.node) + " " + boxText(p.shown) + ")"});
            break;
        }
    }
    return out;
}

}  // namespace wincheck
