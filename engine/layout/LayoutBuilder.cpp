// Building node trees from parsed layout files: one table of property
// handlers per kind (docs/layout-format.md lists them), applied in phases so
// that, for instance, images come before sizes and sizes before positions.
#include "engine/layout/LayoutBuilder.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/UI.h"

namespace engine {

// Gives the loader's code access to LayoutValue's fields.
struct LayoutValueAccess {
    // Picks the type tag from the JSON type and fills the matching field only; the other fields
    // keep their defaults. The scalar tests come before the array test, and whatever fits none of
    // them ends in the last branch.
    static LayoutValue from(const nlohmann::json& v) {
        LayoutValue out;
        if (v.is_null()) {
            out._type = LayoutValue::Type::Null;
        } else if (v.is_boolean()) {
            out._type = LayoutValue::Type::Bool;
            out._bool = v.get<bool>();
        } else if (v.is_number()) {
            out._type = LayoutValue::Type::Number;
            // A single number goes into the same vector as an array of numbers, as its one
            // element, and integers are widened to double.
            out._numbers.push_back(v.get<double>());
        } else if (v.is_string()) {
            out._type = LayoutValue::Type::String;
            out._text = v.get<std::string>();
        } else if (v.is_array() && !v.empty() &&
                   std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
            // Reached by a non-empty array whose elements are all numbers: [1, 2.5] is stored as
            // the numbers 1 and 2.5. An empty array or a mixed one such as [1, "a"] goes to the
            // last branch instead.
            out._type = LayoutValue::Type::Numbers;
            for (const auto& e : v) out._numbers.push_back(e.get<double>());
        } else {
            out._type = LayoutValue::Type::Other;
            // Objects, empty arrays and mixed arrays survive as their JSON text, so the receiver
            // can still parse them itself.
            out._text = v.dump();
        }
        return out;
    }
};

namespace layout_detail {

namespace {

// A node's properties run in ascending phase, whatever their order in the file. The first five
// phases run before the node's children are built, and kAfterChildren runs once they are attached.
// The enum is unscoped so that its values convert to the int phase of Prop and Step.
enum Phase { kContent = 0, kSize = 1, kAfterSize = 2, kGeometry = 3, kState = 4, kAfterChildren = 5 };

// What a handler needs besides the node and its value: the document and environment, the place
// used in error messages, the sibling properties, and the queues for work that has to wait for the
// whole tree. One is made for each node built. A handler that changes key for nested values must
// put it back, as later messages are built from it.
struct Ctx {
    const Document& doc;
    const BuildEnvironment& env;
    std::string where;
    std::string key;
    // The complete property object of the node, which lets one handler read another key, as the
    // image handlers do with "imageType".
    const json* props = nullptr;
    // Work that needs the whole tree: radio groups first, then selections.
    std::vector<std::function<void(Node& root)>>* links = nullptr;
    // Run after the links, because an index can select a button only once the links have put the
    // buttons into their groups.
    std::vector<std::function<void(Node& root)>>* selections = nullptr;
    int depth = 0;
};

// Throws a Malformed failure that names the file and the place. With where "W" and key "size" the
// place reads "W/size"; with an empty key it is just "W". Marked noreturn so that callers with a
// result need no return statement after it.
[[noreturn]] void fail(const Ctx& c, const std::string& what) {
    const std::string at = c.key.empty() ? c.where : c.where + "/" + c.key;
    throw LoadFailure{LayoutLoadResult::Malformed, "layout " + c.doc.file + ": " + at + ": " + what};
}

// Runs a value reader and turns its ValueError into a failure with the file and the place. The
// readers know only what they expected, while the context knows where the value stood. Any other
// exception passes through unchanged.
template <typename Fn>
auto get(const Ctx& c, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const ValueError& e) {
        fail(c, "expected " + e.expected);
    }
}

// This reader and those after it bind one value conversion to the error reporting of get. Most
// share the form (value, context), so they can also be passed around as functions, as the
// "charMap" handler does with str and integer.
float num(const json& v, const Ctx& c) {
    return get(c, [&] { return numberOf(v); });
}
int integer(const json& v, const Ctx& c) {
    return get(c, [&] { return intOf(v); });
}
bool flag(const json& v, const Ctx& c) {
    return get(c, [&] { return boolOf(v); });
}
std::string str(const json& v, const Ctx& c) {
    return get(c, [&] { return stringOf(v); });
}
Vec2 vec2(const json& v, const Ctx& c) {
    return get(c, [&] { return vec2Of(v); });
}
Size size(const json& v, const Ctx& c) {
    return get(c, [&] { return sizeOf(v); });
}
Rect rect(const json& v, const Ctx& c) {
    return get(c, [&] { return rectOf(v); });
}
Color3B col3(const json& v, const Ctx& c) {
    return get(c, [&] { return color3Of(v); });
}
Color4B col4(const json& v, const Ctx& c) {
    return get(c, [&] { return color4Of(v); });
}
std::uint8_t byte(const json& v, const Ctx& c) {
    return get(c, [&] { return channelOf(v); });
}
// Maps a string to an enum value through the given list of names. The enum type has to be written
// at the call, because the compiler cannot deduce it from the nested braces.
template <typename E>
E choice(const json& v, const Ctx& c, std::initializer_list<std::pair<std::string_view, E>> names) {
    return get(c, [&] { return enumOf<E>(v, names); });
}
// The "imageType" of the node (files unless it says frames).
TextureResType imageType(const Ctx& c, std::string_view key = "imageType") {
    // Looks the type up among all properties of the node, so it does not matter whether the type
    // or the image comes first in the file.
    auto it = c.props->find(key);
    if (it == c.props->end()) return TextureResType::File;
    // A copy of the context carries the type's own key, so a bad type is reported under that key
    // and not under the image's, and the caller's context stays as it was.
    Ctx at = c;
    at.key = std::string(key);
    return get(at, [&] { return imageTypeOf(*it); });
}
// The outline object {"color": ..., "size": ...}.
std::pair<Color4B, int> outline(const json& v, const Ctx& c) {
    // Both members are optional: {} gives a black outline of size 1, and {"size": 3} a black one
    // of size 3. A size of 0 is accepted here and left to the caller to interpret. Errors in
    // either member are reported under the key of the whole outline.
    if (!v.is_object()) fail(c, "expected {\"color\": ..., \"size\": ...}");
    Color4B color = Color4B::BLACK;
    int width = 1;
    if (auto it = v.find("color"); it != v.end()) color = col4(*it, c);
    if (auto it = v.find("size"); it != v.end()) width = integer(*it, c);
    if (width < 0) fail(c, "an outline cannot be thinner than 0");
    return {color, width};
}

TextAlign hAlignOf(const json& v, const Ctx& c) {
    return choice<TextAlign>(v, c,
                             {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
}
TextVAlign vAlignOf(const json& v, const Ctx& c) {
    return choice<TextVAlign>(
        v, c, {{"top", TextVAlign::Top}, {"center", TextVAlign::Center}, {"bottom", TextVAlign::Bottom}});
}
BlendMode blendOf(const json& v, const Ctx& c) {
    return choice<BlendMode>(
        v, c, {{"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}, {"multiply", BlendMode::Multiply}});
}

using Handler = void (*)(Node&, const json&, Ctx&);
// One row of a property table: the JSON key, the phase in which it is applied, and the handler.
// The handler is a plain function pointer, so the lambdas in the tables cannot capture anything
// and must take all they need from the context.
struct Prop {
    std::string_view key;
    int phase;
    Handler fn;
};

// For keys that another handler reads as a sibling. They still need a row, since a key without one
// would be treated as unknown.
void noop(Node&, const json&, Ctx&) {}

// An unchecked cast. It relies on each kind listing only tables that fit the class its make
// function creates, and on the factory of an outside kind returning a node of its base kind's
// class. A table added to the wrong kind would give undefined behaviour here, not an error.
template <typename T>
T& as(Node& n) {
    return static_cast<T&>(n);
}

// ---- plain nodes ----

const Prop kNodeProps[] = {
    {"tag", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setTag(integer(v, c)); }},
    {"position", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setPosition(vec2(v, c)); }},
    {"anchor", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setAnchorPoint(vec2(v, c)); }},
    {"size", kSize,
     [](Node& n, const json& v, Ctx& c) {
         // Widgets take a second step: an explicit size also sets the ignore flag, to false unless
         // "ignoreSize" says otherwise, and does so before the size is stored. Other nodes just
         // get the content size.
         const Size s = size(v, c);
         if (auto* w = dynamic_cast<Widget*>(&n)) {
             bool ignore = false;
             if (auto it = c.props->find("ignoreSize"); it != c.props->end()) {
                 // The copy makes a bad flag appear under "ignoreSize" in the message, although
                 // the "size" handler is the one running.
                 Ctx at = c;
                 at.key = "ignoreSize";
                 ignore = flag(*it, at);
             }
             w->ignoreContentAdaptWithSize(ignore);
             w->setContentSize(s);
         } else {
             n.setContentSize(s);
         }
     }},
    {"scale", kGeometry,
     [](Node& n, const json& v, Ctx& c) {
         // scaleOf yields one factor per axis. "scaleX" and "scaleY" are in the same phase as
         // "scale", so when they occur together they run in the order in which the property object
         // is walked.
         const Vec2 s = get(c, [&] { return scaleOf(v); });
         n.setScale(s.x, s.y);
     }},
    {"scaleX", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setScaleX(num(v, c)); }},
    {"scaleY", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setScaleY(num(v, c)); }},
    {"rotation", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setRotation(num(v, c)); }},
    {"skew", kGeometry,
     [](Node& n, const json& v, Ctx& c) {
         const Vec2 s = vec2(v, c);
         n.setSkewX(s.x);
         n.setSkewY(s.y);
     }},
    {"visible", kState, [](Node& n, const json& v, Ctx& c) { n.setVisible(flag(v, c)); }},
    {"opacity", kState, [](Node& n, const json& v, Ctx& c) { n.setOpacity(byte(v, c)); }},
    {"color", kState, [](Node& n, const json& v, Ctx& c) { n.setColor(col3(v, c)); }},
    {"zOrder", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setLocalZOrder(integer(v, c)); }},
    {"cascadeOpacity", kState, [](Node& n, const json& v, Ctx& c) { n.setCascadeOpacityEnabled(flag(v, c)); }},
    {"cascadeColor", kState, [](Node& n, const json& v, Ctx& c) { n.setCascadeColorEnabled(flag(v, c)); }},
    {"ignoreAnchor", kGeometry, [](Node& n, const json& v, Ctx& c) { n.setIgnoreAnchorPointForPosition(flag(v, c)); }},
    {"userData", kState, [](Node& n, const json& v, Ctx& c) { n.setUserData(str(v, c)); }},
};

// ---- widgets ----

std::shared_ptr<LayoutParameter> layoutParameterOf(const json& v, Ctx& c) {
    using G = LayoutParameter::Gravity;
    using A = LayoutParameter::Align;
    // Builds the parameter member by member. Each member's name is appended to the key while it is
    // read, so a bad margin is reported under "layout/margin".
    if (!v.is_object()) fail(c, "expected a layout object");
    auto p = LayoutParameter::create();
    // Kept so that each turn of the loop starts from the same prefix; appending to c.key itself
    // would pile up the member names.
    const std::string base = c.key;
    for (auto it = v.begin(); it != v.end(); ++it) {
        c.key = base + "/" + it.key();
        const json& x = it.value();
        if (it.key() == "gravity") {
            p->setGravity(choice<G>(x, c,
                                    {{"none", G::None},
                                     {"left", G::Left},
                                     {"top", G::Top},
                                     {"right", G::Right},
                                     {"bottom", G::Bottom},
                                     {"centerVertical", G::CenterVertical},
                                     {"centerHorizontal", G::CenterHorizontal}}));
        } else if (it.key() == "align") {
            p->setAlign(choice<A>(x, c,
                                  {{"none", A::None},
                                   {"parentTopLeft", A::ParentTopLeft},
                                   {"parentTopCenterHorizontal", A::ParentTopCenterHorizontal},
                                   {"parentTopRight", A::ParentTopRight},
                                   {"parentLeftCenterVertical", A::ParentLeftCenterVertical},
                                   {"centerInParent", A::CenterInParent},
                                   {"parentRightCenterVertical", A::ParentRightCenterVertical},
                                   {"parentLeftBottom", A::ParentLeftBottom},
                                   {"parentBottomCenterHorizontal", A::ParentBottomCenterHorizontal},
                                   {"parentRightBottom", A::ParentRightBottom},
                                   {"locationAboveLeftAlign", A::LocationAboveLeftAlign},
                                   {"locationAboveCenter", A::LocationAboveCenter},
                                   {"locationAboveRightAlign", A::LocationAboveRightAlign},
                                   {"locationLeftOfTopAlign", A::LocationLeftOfTopAlign},
                                   {"locationLeftOfCenter", A::LocationLeftOfCenter},
                                   {"locationLeftOfBottomAlign", A::LocationLeftOfBottomAlign},
                                   {"locationRightOfTopAlign", A::LocationRightOfTopAlign},
                                   {"locationRightOfCenter", A::LocationRightOfCenter},
                                   {"locationRightOfBottomAlign", A::LocationRightOfBottomAlign},
                                   {"locationBelowLeftAlign", A::LocationBelowLeftAlign},
                                   {"locationBelowCenter", A::LocationBelowCenter},
                                   {"locationBelowRightAlign", A::LocationBelowRightAlign}}));
        } else if (it.key() == "margin") {
            // Two forms are accepted. An array must have exactly four numbers, in the order left,
            // top, right, bottom, so [1, 2, 3, 4] puts 1 on the left and 4 at the bottom. An
            // object may name any of the sides.
            if (x.is_array() && x.size() == 4) {
                p->setMargin(Margin(num(x[0], c), num(x[1], c), num(x[2], c), num(x[3], c)));
            } else if (x.is_object()) {
                // Sides the object leaves out keep the default of Margin.
                Margin m;
                if (auto e = x.find("left"); e != x.end()) m.left = num(*e, c);
                if (auto e = x.find("top"); e != x.end()) m.top = num(*e, c);
                if (auto e = x.find("right"); e != x.end()) m.right = num(*e, c);
                if (auto e = x.find("bottom"); e != x.end()) m.bottom = num(*e, c);
                p->setMargin(m);
            } else {
                fail(c, "expected a margin [left, top, right, bottom]");
            }
        } else if (it.key() == "relativeName") {
            p->setRelativeName(str(x, c));
        } else if (it.key() == "relativeTo") {
            p->setRelativeToWidgetName(str(x, c));
        } else if (c.env.unknownPropertiesFail) {
            // The environment decides between strict and lenient loading: here an unknown member
            // stops the load, and in the other case it is logged and skipped. Unlike unknown node
            // properties, these warnings are not limited to one per kind and key.
            fail(c, "unknown layout property");
        } else {
            logWarning("layout {}: {}/{}: unknown layout property (ignored)", c.doc.file, c.where, c.key);
        }
    }
    // The context belongs to the caller, so the key goes back to what it was on entry.
    c.key = base;
    return p;
}

// The phases settle what wins when related keys meet: "sizePercent" runs after "size", and
// "positionPercent" after "position", so the switch to the percent mode comes last.
const Prop kWidgetProps[] = {
    {"ignoreSize", kSize,
     [](Node& n, const json& v, Ctx& c) {
         // With "size" the size handler applies it.
         if (!c.props->contains("size")) as<Widget>(n).ignoreContentAdaptWithSize(flag(v, c));
     }},
    {"sizePercent", kAfterSize,
     [](Node& n, const json& v, Ctx& c) {
         // Storing a percentage alone would not be enough, so the size type is switched along with
         // it. The widget has no parent yet at this point; finish updates sizes and positions once
         // the tree is complete.
         auto& w = as<Widget>(n);
         w.setSizeType(Widget::SizeType::Percent);
         w.setSizePercent(vec2(v, c));
     }},
    {"positionPercent", kState,
     [](Node& n, const json& v, Ctx& c) {
         // As with the percent size, the mode is switched too, and the position is worked out in
         // finish.
         auto& w = as<Widget>(n);
         w.setPositionType(Widget::PositionType::Percent);
         w.setPositionPercent(vec2(v, c));
     }},
    {"layout", kAfterSize,
     [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setLayoutParameter(layoutParameterOf(v, c)); }},
    {"touchEnabled", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setTouchEnabled(flag(v, c)); }},
    {"swallowTouches", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setSwallowTouches(flag(v, c)); }},
    {"propagateTouches", kState,
     [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setPropagateTouchEvents(flag(v, c)); }},
    {"enabled", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setEnabled(flag(v, c)); }},
    {"bright", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setBright(flag(v, c)); }},
    {"flipX", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setFlippedX(flag(v, c)); }},
    {"flipY", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setFlippedY(flag(v, c)); }},
    {"notice", kState, [](Node& n, const json& v, Ctx& c) { as<Widget>(n).setNoticeVisibleState(flag(v, c)); }},
    {"noticePos", kState,
     [](Node& n, const json& v, Ctx& c) {
         const Vec2 p = vec2(v, c);
         as<Widget>(n).setNoticePos(p.x, p.y);
     }},
};

// ---- panels and scroll views ----

const Prop kLayoutProps[] = {
    {"layoutType", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using T = Layout::Type;
         as<Layout>(n).setLayoutType(choice<T>(v, c,
                                               {{"absolute", T::Absolute},
                                                {"vertical", T::Vertical},
                                                {"horizontal", T::Horizontal},
                                                {"relative", T::Relative}}));
     }},
    {"clipping", kContent, [](Node& n, const json& v, Ctx& c) { as<Layout>(n).setClippingEnabled(flag(v, c)); }},
    {"backgroundColorType", kState,
     [](Node& n, const json& v, Ctx& c) {
         using T = Layout::BackGroundColorType;
         as<Layout>(n).setBackGroundColorType(
             choice<T>(v, c, {{"none", T::None}, {"solid", T::Solid}, {"gradient", T::Gradient}}));
     }},
    {"backgroundColor", kContent,
     [](Node& n, const json& v, Ctx& c) {
         auto& l = as<Layout>(n);
         l.setBackGroundColor(col3(v, c));
         // A colour alone turns a panel without a background type into a solid one. A type that is
         // already set is kept, and an explicit "backgroundColorType" runs in the later kState
         // phase and so has the last word.
         if (l.getBackGroundColorType() == Layout::BackGroundColorType::None) {
             l.setBackGroundColorType(Layout::BackGroundColorType::Solid);
         }
     }},
    {"backgroundGradient", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // Exactly two colours are needed. The type then ends as Gradient whether
         // "backgroundColor" runs before or after this handler, because that one changes the type
         // only from None.
         if (!v.is_array() || v.size() != 2) fail(c, "expected [start colour, end colour]");
         auto& l = as<Layout>(n);
         l.setBackGroundColor(col3(v[0], c), col3(v[1], c));
         l.setBackGroundColorType(Layout::BackGroundColorType::Gradient);
     }},
    {"backgroundVector", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Layout>(n).setBackGroundColorVector(vec2(v, c)); }},
    {"backgroundOpacity", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Layout>(n).setBackGroundColorOpacity(byte(v, c)); }},
    {"backgroundImage", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // The panel's image reads its type from a key of its own, "backgroundImageType", and is
         // loaded as a file when that key is absent.
         as<Layout>(n).setBackGroundImage(str(v, c), imageType(c, "backgroundImageType"));
     }},
    {"backgroundImageType", kContent, noop},
    {"backgroundScale9", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Layout>(n).setBackGroundImageScale9Enabled(flag(v, c)); }},
    {"backgroundCapInsets", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Layout>(n).setBackGroundImageCapInsets(rect(v, c)); }},
};

// Shared by scroll, list and page views. The direction is set with the content, before any size,
// and "innerSize" follows in kAfterSize, when the view's own size is in place.
const Prop kScrollProps[] = {
    {"direction", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using D = ScrollView::Direction;
         as<ScrollView>(n).setDirection(choice<D>(
             v, c, {{"none", D::None}, {"vertical", D::Vertical}, {"horizontal", D::Horizontal}, {"both", D::Both}}));
     }},
    {"innerSize", kAfterSize,
     [](Node& n, const json& v, Ctx& c) { as<ScrollView>(n).setInnerContainerSize(size(v, c)); }},
    {"bounce", kContent, [](Node& n, const json& v, Ctx& c) { as<ScrollView>(n).setBounceEnabled(flag(v, c)); }},
    {"inertia", kContent,
     [](Node& n, const json& v, Ctx& c) { as<ScrollView>(n).setInertiaScrollEnabled(flag(v, c)); }},
    {"dragThreshold", kContent, [](Node& n, const json& v, Ctx& c) { as<ScrollView>(n).setDragThreshold(num(v, c)); }},
};

// Used by page views as well as list views, so the cast to ListView has to hold for both.
const Prop kListProps[] = {
    {"gravity", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using G = ListView::Gravity;
         as<ListView>(n).setGravity(choice<G>(v, c,
                                              {{"left", G::Left},
                                               {"right", G::Right},
                                               {"centerHorizontal", G::CenterHorizontal},
                                               {"top", G::Top},
                                               {"bottom", G::Bottom},
                                               {"centerVertical", G::CenterVertical}}));
     }},
    {"itemsMargin", kContent, [](Node& n, const json& v, Ctx& c) { as<ListView>(n).setItemsMargin(num(v, c)); }},
};

// "currentPage" has to wait for kAfterChildren: the pages are the node's children, and before they
// are attached there is no page to turn to.
const Prop kPageProps[] = {
    {"turnThreshold", kContent, [](Node& n, const json& v, Ctx& c) { as<PageView>(n).setTurnThreshold(num(v, c)); }},
    {"currentPage", kAfterChildren,
     [](Node& n, const json& v, Ctx& c) { as<PageView>(n).setCurrentPageIndex(integer(v, c)); }},
};

// ---- buttons and images ----

const Prop kButtonProps[] = {
    {"normal", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Button>(n).loadTextureNormal(str(v, c), imageType(c)); }},
    {"pressed", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Button>(n).loadTexturePressed(str(v, c), imageType(c)); }},
    {"disabled", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Button>(n).loadTextureDisabled(str(v, c), imageType(c)); }},
    {"imageType", kContent, noop},
    {"scale9", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setScale9Enabled(flag(v, c)); }},
    {"capInsets", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setCapInsets(rect(v, c)); }},
    {"title", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setTitleText(str(v, c)); }},
    {"fontName", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setTitleFontName(str(v, c)); }},
    {"fontSize", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setTitleFontSize(num(v, c)); }},
    {"titleColor", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setTitleColor(col3(v, c)); }},
    {"titleOutline", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // The width goes on even when it is 0, unlike for a Text, whose handler makes no call in
         // that case.
         const auto [color, width] = outline(v, c);
         as<Button>(n).setTitleOutline(color, width);
     }},
    {"titleAlign", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setTitleAlignment(hAlignOf(v, c)); }},
    {"pressedAction", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Button>(n).setPressedActionEnabled(flag(v, c)); }},
    {"zoomScale", kContent, [](Node& n, const json& v, Ctx& c) { as<Button>(n).setZoomScale(num(v, c)); }},
};

// "image" reads "imageType" itself, so the row for the type does nothing. Loading in kContent puts
// the picture in place before "size" is applied.
const Prop kImageProps[] = {
    {"image", kContent, [](Node& n, const json& v, Ctx& c) { as<ImageView>(n).loadTexture(str(v, c), imageType(c)); }},
    {"imageType", kContent, noop},
    {"scale9", kContent, [](Node& n, const json& v, Ctx& c) { as<ImageView>(n).setScale9Enabled(flag(v, c)); }},
    {"capInsets", kContent, [](Node& n, const json& v, Ctx& c) { as<ImageView>(n).setCapInsets(rect(v, c)); }},
    {"blend", kContent, [](Node& n, const json& v, Ctx& c) { as<ImageView>(n).setBlendMode(blendOf(v, c)); }},
};

// ---- texts ----

const Prop kTextProps[] = {
    {"text", kContent, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setString(str(v, c)); }},
    {"fontName", kContent, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setFontName(str(v, c)); }},
    {"fontSize", kContent, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setFontSize(num(v, c)); }},
    {"textColor", kContent, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setTextColor(col4(v, c)); }},
    {"hAlign", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Text>(n).setTextHorizontalAlignment(hAlignOf(v, c)); }},
    {"vAlign", kContent, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setTextVerticalAlignment(vAlignOf(v, c)); }},
    {"areaSize", kSize, [](Node& n, const json& v, Ctx& c) { as<Text>(n).setTextAreaSize(size(v, c)); }},
    {"outline", kContent,
     [](Node& n, const json& v, Ctx& c) {
         const auto [color, width] = outline(v, c);
         // A size of 0 means no outline: the call is left out and the text stays as it was
         // created.
         if (width > 0) as<Text>(n).enableOutline(color, width);
     }},
};

// "text" runs in kAfterSize, later than most rows here. By then the length limit, the password
// mode, the font and the area size are set, so the string meets the field's final settings. Edit
// boxes use this table too, with their own added.
const Prop kFieldProps[] = {
    {"text", kAfterSize, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setString(str(v, c)); }},
    {"placeholder", kContent, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setPlaceHolder(str(v, c)); }},
    {"placeholderColor", kContent,
     [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setPlaceHolderColor(col4(v, c)); }},
    {"textColor", kContent, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setTextColor(col4(v, c)); }},
    {"fontName", kContent, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setFontName(str(v, c)); }},
    {"fontSize", kContent, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setFontSize(num(v, c)); }},
    {"maxLength", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // Zero switches the limit off and a positive number switches it on: 12 stores 12 and
         // enables it, 0 stores 0 and disables it. A negative number fails before the field is
         // touched.
         const int length = integer(v, c);
         if (length < 0) fail(c, "a maximum length cannot be negative");
         auto& f = as<TextField>(n);
         f.setMaxLength(length);
         f.setMaxLengthEnabled(length > 0);
     }},
    {"password", kContent, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setPasswordEnabled(flag(v, c)); }},
    {"passwordChar", kContent,
     [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setPasswordStyleText(str(v, c)); }},
    {"inputMode", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using M = TextField::InputMode;
         as<TextField>(n).setInputMode(choice<M>(v, c,
                                                 {{"any", M::Any},
                                                  {"email", M::EmailAddress},
                                                  {"numeric", M::Numeric},
                                                  {"phone", M::PhoneNumber},
                                                  {"url", M::Url},
                                                  {"decimal", M::Decimal},
                                                  {"singleLine", M::SingleLine}}));
     }},
    {"inputFlag", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using F = TextField::InputFlag;
         as<TextField>(n).setInputFlag(choice<F>(v, c,
                                                 {{"password", F::Password},
                                                  {"sensitive", F::Sensitive},
                                                  {"initialCapsWord", F::InitialCapsWord},
                                                  {"initialCapsSentence", F::InitialCapsSentence},
                                                  {"initialCapsAllCharacters", F::InitialCapsAllCharacters},
                                                  {"lowercaseAllCharacters", F::LowercaseAllCharacters}}));
     }},
    {"hAlign", kContent,
     [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setTextHorizontalAlignment(hAlignOf(v, c)); }},
    {"vAlign", kContent,
     [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setTextVerticalAlignment(vAlignOf(v, c)); }},
    {"areaSize", kSize, [](Node& n, const json& v, Ctx& c) { as<TextField>(n).setTextAreaSize(size(v, c)); }},
};

// Comes on top of the text field table for edit boxes. The background has its own type key,
// "backgroundType".
const Prop kEditBoxProps[] = {
    {"background", kContent,
     [](Node& n, const json& v, Ctx& c) { as<EditBox>(n).loadBackground(str(v, c), imageType(c, "backgroundType")); }},
    {"backgroundType", kContent, noop},
    {"capInsets", kContent, [](Node& n, const json& v, Ctx& c) { as<EditBox>(n).setCapInsets(rect(v, c)); }},
    {"returnType", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using R = EditBox::ReturnType;
         as<EditBox>(n).setReturnType(choice<R>(v, c,
                                                {{"default", R::Default},
                                                 {"done", R::Done},
                                                 {"send", R::Send},
                                                 {"search", R::Search},
                                                 {"go", R::Go},
                                                 {"next", R::Next}}));
     }},
};

// The atlas takes its text, map image, cell size and first character in a single setProperty call.
// The "charMap" handler therefore gathers all of them, and the rows for the cell size and first
// character exist only to make those keys known.
const Prop kAtlasProps[] = {
    {"charMap", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // One copy of the context serves all the sibling reads; read gives it the key at hand, so
         // a bad "itemWidth" is reported under that name while c still stands at "charMap".
         Ctx at = c;
         auto read = [&](const char* key, auto fn, auto fallback) {
             auto it = c.props->find(key);
             if (it == c.props->end()) return fallback;
             at.key = key;
             return fn(*it, at);
         };
         // The fallback must have exactly the type the reader returns, because the lambda has one
         // deduced return type. Hence std::string() here and not a bare literal.
         const std::string text = read("text", str, std::string());
         const int w = read("itemWidth", integer, 0);
         const int h = read("itemHeight", integer, 0);
         const std::string start = read("startChar", str, std::string("0"));
         // A missing width or height was read as 0, so this one test catches both absent and
         // non-positive values.
         if (w <= 0 || h <= 0) fail(c, "a character map needs \"itemWidth\" and \"itemHeight\" above 0");
         // The length is counted in bytes: "0" passes, while an empty string, "10" or a character
         // that takes several bytes in UTF-8 is refused.
         if (start.size() != 1) fail(c, "\"startChar\" must be one character");
         as<TextAtlas>(n).setProperty(text, str(v, c), w, h, start);
     }},
    {"text", kContent,
     [](Node& n, const json& v, Ctx& c) {
         // With a "charMap" the text has already been handed over in setProperty, so this handler
         // acts only without one.
         if (!c.props->contains("charMap")) as<TextAtlas>(n).setString(str(v, c));
     }},
    {"itemWidth", kContent, noop},
    {"itemHeight", kContent, noop},
    {"startChar", kContent, noop},
};

// ---- bars and toggles ----

const Prop kBarProps[] = {
    {"image", kContent, [](Node& n, const json& v, Ctx& c) { as<LoadingBar>(n).loadTexture(str(v, c), imageType(c)); }},
    {"imageType", kContent, noop},
    {"percent", kState, [](Node& n, const json& v, Ctx& c) { as<LoadingBar>(n).setPercent(num(v, c)); }},
    {"direction", kContent,
     [](Node& n, const json& v, Ctx& c) {
         using D = LoadingBar::Direction;
         as<LoadingBar>(n).setDirection(choice<D>(v, c, {{"left", D::Left}, {"right", D::Right}}));
     }},
    {"scale9", kContent, [](Node& n, const json& v, Ctx& c) { as<LoadingBar>(n).setScale9Enabled(flag(v, c)); }},
    {"capInsets", kContent, [](Node& n, const json& v, Ctx& c) { as<LoadingBar>(n).setCapInsets(rect(v, c)); }},
};

// "maxPercent" is set in kContent and "percent" in kState, so the value arrives when its maximum
// is known, in whatever order the file lists them.
const Prop kSliderProps[] = {
    {"bar", kContent, [](Node& n, const json& v, Ctx& c) { as<Slider>(n).loadBarTexture(str(v, c), imageType(c)); }},
    {"progressBar", kContent,
     [](Node& n, const json& v, Ctx& c) { as<Slider>(n).loadProgressBarTexture(str(v, c), imageType(c)); }},
    {"ball", kContent,
     [](Node& n, const json& v, Ctx& c) {
         auto& s = as<Slider>(n);
         // A plain string sets the normal image alone. The object form sets whichever of the three
         // states it names. Both forms share the node's one "imageType", so the states cannot mix
         // files and frames.
         if (v.is_string()) {
             s.loadSlidBallTextureNormal(str(v, c), imageType(c));
             return;
         }
         if (!v.is_object()) fail(c, "expected an image or {\"normal\": ..., \"pressed\": ..., \"disabled\": ...}");
         if (auto it = v.find("normal"); it != v.end()) s.loadSlidBallTextureNormal(str(*it, c), imageType(c));
         if (auto it = v.find("pressed"); it != v.end()) s.loadSlidBallTexturePressed(str(*it, c), imageType(c));
         if (auto it = v.find("disabled"); it != v.end()) s.loadSlidBallTextureDisabled(str(*it, c), imageType(c));
     }},
    {"imageType", kContent, noop},
    {"maxPercent", kContent, [](Node& n, const json& v, Ctx& c) { as<Slider>(n).setMaxPercent(integer(v, c)); }},
    {"percent", kState, [](Node& n, const json& v, Ctx& c) { as<Slider>(n).setPercent(integer(v, c)); }},
    {"scale9", kContent, [](Node& n, const json& v, Ctx& c) { as<Slider>(n).setScale9Enabled(flag(v, c)); }},
    {"capInsets", kContent, [](Node& n, const json& v, Ctx& c) { as<Slider>(n).setCapInsets(rect(v, c)); }},
};

// Written against the common base AbstractCheckButton, so check boxes and radio buttons share it.
// "selected" comes in kState, after the images have been loaded.
const Prop kCheckProps[] = {
    {"background", kContent,
     [](Node& n, const json& v, Ctx& c) { as<AbstractCheckButton>(n).loadTextureBackGround(str(v, c), imageType(c)); }},
    {"backgroundSelected", kContent,
     [](Node& n, const json& v, Ctx& c) {
         as<AbstractCheckButton>(n).loadTextureBackGroundSelected(str(v, c), imageType(c));
     }},
    {"cross", kContent,
     [](Node& n, const json& v, Ctx& c) { as<AbstractCheckButton>(n).loadTextureFrontCross(str(v, c), imageType(c)); }},
    {"backgroundDisabled", kContent,
     [](Node& n, const json& v, Ctx& c) {
         as<AbstractCheckButton>(n).loadTextureBackGroundDisabled(str(v, c), imageType(c));
     }},
    {"crossDisabled", kContent,
     [](Node& n, const json& v, Ctx& c) {
         as<AbstractCheckButton>(n).loadTextureFrontCrossDisabled(str(v, c), imageType(c));
     }},
    {"imageType", kContent, noop},
    {"selected", kState, [](Node& n, const json& v, Ctx& c) { as<AbstractCheckButton>(n).setSelected(flag(v, c)); }},
    {"zoomScale", kContent, [](Node& n, const json& v, Ctx& c) { as<AbstractCheckButton>(n).setZoomScale(num(v, c)); }},
};

const Prop kRadioProps[] = {
    {"group", kState,
     [](Node& n, const json& v, Ctx& c) {
         // The group is named, not nested, and may stand later in the file than the button, so
         // joining is queued until the tree is complete. The search then starts at the root of the
         // outermost tree, which lets a button in an included layout name a group outside it.
         const std::string group = str(v, c);
         auto button = std::static_pointer_cast<RadioButton>(n.shared_from_this());
         // The queued function runs after this node's context is gone, so it takes a copy, which
         // still holds the key "group" for the error message.
         const Ctx at = c;
         c.links->push_back([button, group, at](Node& root) {
             auto g = seekWidgetByName<RadioButtonGroup>(&root, group);
             if (!g) fail(at, "there is no radio button group \"" + group + "\"");
             g->addRadioButton(button);
         });
     }},
};

const Prop kRadioGroupProps[] = {
    {"allowNoSelection", kContent,
     [](Node& n, const json& v, Ctx& c) { as<RadioButtonGroup>(n).setAllowedNoSelection(flag(v, c)); }},
    {"selectedIndex", kState,
     [](Node& n, const json& v, Ctx& c) {
         // The index is read at once, so a value of the wrong type fails with its place. Only the
         // selection itself waits for the buttons to join, and it uses the call without an event.
         const int index = integer(v, c);
         auto g = std::static_pointer_cast<RadioButtonGroup>(n.shared_from_this());
         c.selections->push_back([g, index](Node&) { g->setSelectedButtonWithoutEvent(index); });
     }},
};

// ---- rich text and sprites ----

RichElementPtr richElementOf(const json& e, Ctx& c) {
    // Builds one element of a rich text. The common members are read first, then those of the
    // element's type; members it does not look for are passed over without a warning.
    if (!e.is_object()) fail(c, "an element must be a JSON object");
    const std::string base = c.key;
    // Looks up a member and, when it exists, moves the context's key to it, so that the conversion
    // that follows reports the right place: a bad colour in the third element appears as
    // "elements/2/color". A missing member returns nullptr and leaves the key alone.
    auto field = [&](const char* key) -> const json* {
        auto it = e.find(key);
        if (it == e.end()) return nullptr;
        c.key = base + "/" + key;
        return &*it;
    };
    const json* type = field("type");
    if (!type) fail(c, "an element needs a \"type\"");
    const std::string kind = str(*type, c);
    // These values stand when the element does not say otherwise: tag 0, white and fully opaque.
    int tag = 0;
    Color3B color = Color3B::WHITE;
    std::uint8_t opacity = 255;
    if (const json* v = field("tag")) tag = integer(*v, c);
    if (const json* v = field("color")) color = col3(*v, c);
    if (const json* v = field("opacity")) opacity = byte(*v, c);
    RichElementPtr out;
    if (kind == "text") {
        std::string text;
        std::string font;
        // Used when the element has no "fontSize"; the font name stays an empty string when it has
        // none either.
        float fontSize = 20.0f;
        if (const json* v = field("text")) text = str(*v, c);
        if (const json* v = field("fontName")) font = str(*v, c);
        if (const json* v = field("fontSize")) fontSize = num(*v, c);
        auto t = RichElementText::create(tag, color, opacity, text, font, fontSize);
        if (const json* v = field("outline")) {
            const auto [oc, ow] = outline(*v, c);
            t->setOutline(oc, ow);
        }
        out = t;
    } else if (kind == "image") {
        const json* path = field("image");
        if (!path) fail(c, "an image element needs an \"image\"");
        const std::string image = str(*path, c);
        // An element has its own "imageType", read from the element and not from the node, with
        // files as the default again.
        TextureResType type = TextureResType::File;
        if (const json* v = field("imageType")) type = get(c, [&] { return imageTypeOf(*v); });
        auto i = RichElementImage::create(tag, color, opacity, image, type);
        if (const json* v = field("size")) i->setSize(size(*v, c));
        out = i;
    } else if (kind == "newline") {
        out = RichElementNewLine::create(tag, color, opacity);
    } else {
        // The reads of the tag, colour and opacity may have moved the key, so it is set back to
        // the type, which is what the message is about.
        c.key = base + "/type";
        fail(c, "expected \"text\", \"image\" or \"newline\"");
    }
    // Removes the member name again, so the caller finds the key it passed in.
    c.key = base;
    return out;
}

// The handlers only store settings and elements; formatText is called from finish, after every
// property of the tree has been applied.
const Prop kRichProps[] = {
    {"wrapWidth", kSize, [](Node& n, const json& v, Ctx& c) { as<RichText>(n).setWrapWidth(num(v, c)); }},
    {"verticalSpace", kContent, [](Node& n, const json& v, Ctx& c) { as<RichText>(n).setVerticalSpace(num(v, c)); }},
    {"hAlign", kContent,
     [](Node& n, const json& v, Ctx& c) { as<RichText>(n).setHorizontalAlignment(hAlignOf(v, c)); }},
    {"elements", kContent,
     [](Node& n, const json& v, Ctx& c) {
         if (!v.is_array()) fail(c, "expected an array of elements");
         // Each element is reported under its zero-based index, and the key is restored after the
         // loop. An empty array is accepted and adds nothing.
         const std::string base = c.key;
         for (std::size_t i = 0; i < v.size(); ++i) {
             c.key = base + "/" + std::to_string(i);
             as<RichText>(n).pushBackElement(richElementOf(v[i], c));
         }
         c.key = base;
     }},
};

// A frame of the sprite-frame cache when asked for one it holds, else an image file.
void setSpriteImage(Sprite& sprite, const std::string& image, TextureResType type) {
    // A frame missing from the cache does not fail here: the name is passed to setTexture as an
    // image file instead.
    if (type == TextureResType::Frame && SpriteFrameCache::getInstance().getSpriteFrameByName(image)) {
        sprite.setSpriteFrame(image);
    } else {
        sprite.setTexture(image);
    }
}

// Sprites are not widgets and do not get the widget table, so flipping has rows of its own here.
// The image is set in kContent, ahead of a "size" from the node table, which lets the explicit
// size stand.
const Prop kSpriteProps[] = {
    {"image", kContent, [](Node& n, const json& v, Ctx& c) { setSpriteImage(as<Sprite>(n), str(v, c), imageType(c)); }},
    {"imageType", kContent, noop},
    {"blend", kContent, [](Node& n, const json& v, Ctx& c) { as<Sprite>(n).setBlendMode(blendOf(v, c)); }},
    {"flipX", kState, [](Node& n, const json& v, Ctx& c) { as<Sprite>(n).setFlippedX(flag(v, c)); }},
    {"flipY", kState, [](Node& n, const json& v, Ctx& c) { as<Sprite>(n).setFlippedY(flag(v, c)); }},
};

// buildInclude has already read the file name by the time the properties are applied; the row just
// keeps the key from counting as unknown.
const Prop kIncludeProps[] = {
    {"file", kContent, noop},
};

// ---- kinds ----

enum class Container { Plain, Scroll, List, Page };

// Ties a kind's name to the function that makes its node, the property tables it accepts and the
// way it takes children. The tables go from general to specific, an order findProp depends on.
struct KindDef {
    std::string_view name;
    // Returns null for "Include", whose node comes from another document; buildNode handles that
    // kind before it would call this.
    NodePtr (*make)();
    std::vector<std::span<const Prop>> tables;
    Container container = Container::Plain;
    bool widget = true;
};

const std::vector<KindDef>& kinds() {
    using T = std::span<const Prop>;
    const T node(kNodeProps);
    const T widget(kWidgetProps);
    const T layout(kLayoutProps);
    const T scroll(kScrollProps);
    // Built on the first call and never changed after, so the pointers kindDef hands out stay
    // valid. The spans refer to the constant tables above and copy no rows. A new kind needs an
    // entry here, with every table whose keys it should accept; "Layout" and "Panel" are two names
    // for the same thing.
    static const std::vector<KindDef> all = {
        {"Node", [] { return Node::create(); }, {node}, Container::Plain, false},
        {"Include", [] { return NodePtr(); }, {node, T(kIncludeProps)}, Container::Plain, false},
        {"Widget", [] { return NodePtr(Widget::create()); }, {node, widget}},
        {"Layout", [] { return NodePtr(Layout::create()); }, {node, widget, layout}},
        {"Panel", [] { return NodePtr(Layout::create()); }, {node, widget, layout}},
        {"Button", [] { return NodePtr(Button::create()); }, {node, widget, T(kButtonProps)}},
        {"ImageView", [] { return NodePtr(ImageView::create()); }, {node, widget, T(kImageProps)}},
        {"Text", [] { return NodePtr(Text::create()); }, {node, widget, T(kTextProps)}},
        {"TextField", [] { return NodePtr(TextField::create()); }, {node, widget, T(kFieldProps)}},
        {"EditBox", [] { return NodePtr(EditBox::create()); }, {node, widget, T(kFieldProps), T(kEditBoxProps)}},
        {"TextAtlas", [] { return NodePtr(TextAtlas::create()); }, {node, widget, T(kAtlasProps)}},
        {"LoadingBar", [] { return NodePtr(LoadingBar::create()); }, {node, widget, T(kBarProps)}},
        {"Slider", [] { return NodePtr(Slider::create()); }, {node, widget, T(kSliderProps)}},
        {"CheckBox", [] { return NodePtr(CheckBox::create()); }, {node, widget, T(kCheckProps)}},
        {"RadioButton", [] { return NodePtr(RadioButton::create()); }, {node, widget, T(kCheckProps), T(kRadioProps)}},
        {"RadioButtonGroup", [] { return NodePtr(RadioButtonGroup::create()); }, {node, widget, T(kRadioGroupProps)}},
        {"ScrollView", [] { return NodePtr(ScrollView::create()); }, {node, widget, layout, scroll}, Container::Scroll},
        {"ListView",
         [] { return NodePtr(ListView::create()); },
         {node, widget, layout, scroll, T(kListProps)},
         Container::List},
        {"PageView",
         [] { return NodePtr(PageView::create()); },
         {node, widget, layout, scroll, T(kListProps), T(kPageProps)},
         Container::Page},
        {"RichText", [] { return NodePtr(RichText::create()); }, {node, widget, T(kRichProps)}},
        {"Sprite", [] { return NodePtr(Sprite::create()); }, {node, T(kSpriteProps)}, Container::Plain, false},
    };
    return all;
}

// The name must match exactly, including case. Null means there is no such kind, which buildNode
// turns into a failure.
const KindDef* kindDef(std::string_view name) {
    for (const auto& k : kinds()) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

const Prop* findProp(const std::vector<std::span<const Prop>>& tables, std::string_view key) {
    // Walks the tables from last to first, so if a specific table and a general one shared a key,
    // the specific row would be used.
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
        for (const Prop& p : *t) {
            if (p.key == key) return &p;
        }
    }
    return nullptr;
}

// Builds one tree, included layouts and all. Both queues live here and not with a node, so that
// work from every depth runs together at the end, against the same root.
class Builder {
public:
    Builder(const BuildEnvironment& env) : _env(env) {}

    NodePtr build(const Document& doc) {
        NodePtr root = buildNode(doc, doc.root, 0);
        // Buttons join their groups first, since the selections that follow pick them by index.
        // The size and layout pass comes last, over a tree that no longer changes.
        for (auto& link : _links) link(*root);
        for (auto& select : _selections) select(*root);
        finish(*root);
        return root;
    }

private:
    void warnUnknown(const Document& doc, const NodeSpec& spec, const std::string& key) {
        // In strict mode the first unknown property ends the load, with the node's place and kind
        // in the message.
        if (_env.unknownPropertiesFail) {
            throw LoadFailure{LayoutLoadResult::Malformed,
                              "layout " + doc.file + ": " + spec.where + "/" + key + ": unknown property of a " + spec.kind};
        }
        // Warns once for each pair of kind and key in a document: ten Buttons with an unknown
        // "foo" log one line, and a Text with "foo" logs a second. insert reports through its
        // second member whether the pair is new.
        if (!doc.warned.insert(spec.kind + "." + key).second) return;
        logWarning("layout {}: {}/{}: unknown property of a {} (ignored)", doc.file, spec.where, key, spec.kind);
    }

    // One property waiting to be applied. A null prop marks a key that no table knows and that
    // goes to the outside kind's own handler. The value points into the node's spec, so it is
    // valid only while that spec is.
    struct Step {
        int phase;
        const Prop* prop;
        std::string key;
        const json* value;
    };

    NodePtr buildNode(const Document& doc, const NodeSpec& spec, int depth) {
        // The key starts out empty, so failures about the node itself name its place alone.
        Ctx c{doc, _env, spec.where, {}, &spec.props, &_links, &_selections, depth};
        // The environment is asked before the built-in list, so an outside kind takes precedence
        // over a built-in one of the same name.
        const std::optional<OutsideKindInfo> outside =
            _env.outsideKind ? _env.outsideKind(spec.kind) : std::optional<OutsideKindInfo>();
        // An outside kind borrows the tables and the handling of children from its base, which has
        // to be a built-in kind.
        const KindDef* def = kindDef(outside ? std::string_view(outside->base) : std::string_view(spec.kind));
        if (!def) fail(c, "unknown kind \"" + spec.kind + "\"");

        NodePtr node;
        if (def->name == "Include") {
            // The root of the other document becomes this node, with its own properties and
            // children already in place.
            node = buildInclude(c, spec, depth);
        } else {
            node = outside ? outside->factory() : def->make();
            if (!node) fail(c, "the kind \"" + spec.kind + "\" made no node");
        }
        // An Include without a name keeps the name the included root brought along. Other nodes
        // get theirs from the spec even when it is empty.
        if (!spec.name.empty() || def->name != "Include") node->setName(spec.name);

        // On an included tree's root, the node (and widget) properties apply on top.
        std::vector<std::span<const Prop>> tables;
        // The included root can be of any class, so the widget table is added only if it proves to
        // be a widget. Its kind's own table is not offered: a "title" on an Include of a Button
        // counts as unknown.
        if (def->name == "Include") {
            tables.push_back(std::span<const Prop>(kNodeProps));
            if (dynamic_cast<Widget*>(node.get())) tables.push_back(std::span<const Prop>(kWidgetProps));
            tables.push_back(std::span<const Prop>(kIncludeProps));
        } else {
            tables = def->tables;
        }

        // The properties are collected before any is applied, because their order of use comes
        // from the phases and not from the file.
        std::vector<Step> steps;
        for (auto it = spec.props.begin(); it != spec.props.end(); ++it) {
            const Prop* p = findProp(tables, it.key());
            if (p) {
                steps.push_back({p->phase, p, it.key(), &it.value()});
            } else if (outside && outside->extra) {
                // Keys without a row go to the outside kind's handler in kState, after its images,
                // sizes and geometry.
                steps.push_back({kState, nullptr, it.key(), &it.value()});
            } else {
                warnUnknown(doc, spec, it.key());
            }
        }
        // For "position" (3), "image" (0) and "size" (1) the order becomes image, size, position.
        // The sort is stable, so properties of the same phase keep the order in which they were
        // collected.
        std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.phase < b.phase; });

        auto run = [&](const Step& s) {
            // Set for the messages of the handlers and cleared afterwards, so that a failure while
            // adding a child does not blame the last property.
            c.key = s.key;
            if (s.prop) {
                s.prop->fn(*node, *s.value, c);
            } else if (!outside->extra(*node, s.key, LayoutValueAccess::from(*s.value))) {
                // The handler returned false, meaning it does not know the key either, so the key
                // is treated like any other unknown one. Dereferencing outside is sound here, as a
                // step without a prop is created only when the outside kind has a handler.
                warnUnknown(doc, spec, s.key);
            }
            c.key.clear();
        };
        // Everything except kAfterChildren comes before the children, so they join a parent whose
        // type, size and direction are already set.
        for (const auto& s : steps) {
            if (s.phase < kAfterChildren) run(s);
        }
        for (const auto& childSpec : spec.children) {
            // A child is complete, with its own children, before it is attached. The depth is
            // passed on unchanged because it counts nested includes, not levels of the tree.
            NodePtr child = buildNode(doc, childSpec, depth);
            addChild(c, *def, *node, std::move(child), childSpec);
        }
        // Now the properties that refer to the children, such as a page view's "currentPage".
        for (const auto& s : steps) {
            if (s.phase >= kAfterChildren) run(s);
        }
        return node;
    }

    NodePtr buildInclude(Ctx& c, const NodeSpec& spec, int depth) {
        auto file = spec.props.find("file");
        c.key = "file";
        if (file == spec.props.end()) {
            // There is no such property to point at, so the message names the node only.
            c.key.clear();
            fail(c, "an Include needs a \"file\"");
        }
        const std::string path = str(*file, c);
        // The outermost document has depth 0 and each include adds 1, so sixteen nested includes
        // work and a seventeenth fails. This also ends a layout that includes itself, which would
        // otherwise recurse without limit.
        if (depth >= 16) fail(c, "layouts include each other too deeply");
        std::shared_ptr<const Document> included;
        try {
            included = _env.include(path);
        } catch (const LoadFailure& f) {
            // Reports the failure at the Include that asked for the file and keeps the original
            // message in brackets. The result code becomes Malformed, whatever it was before.
            fail(c, "the included layout could not be used (" + f.message + ")");
        }
        if (!included->hasRoot) fail(c, "the included layout \"" + path + "\" has no root");
        c.key.clear();
        // Passes the included document along, so errors inside it name its own file. This stands
        // outside the try block, and such errors are therefore not wrapped a second time.
        return buildNode(*included, included->root, depth + 1);
    }

    static void addChild(const Ctx& c, const KindDef& def, Node& parent, NodePtr child, const NodeSpec& spec) {
        // Taken before the child is moved away. It stays null for a node that is not a widget,
        // which only the list and page cases object to.
        auto widget = std::dynamic_pointer_cast<Widget>(child);
        switch (def.container) {
            case Container::Plain:
                parent.addChild(std::move(child));
                return;
            case Container::Scroll:
                static_cast<ScrollView&>(parent).addChild(std::move(child));
                return;
            case Container::List:
            case Container::Page:
                if (!widget) {
                    // The context belongs to the parent, so the copy is pointed at the child's
                    // place, where the mistake was made.
                    Ctx at = c;
                    at.where = spec.where;
                    fail(at, "a " + std::string(def.name) + " holds widgets only, not a " + spec.kind);
                }
                // Page views come through here too and are filled as the lists they build on, so
                // children become items in the order of the file.
                static_cast<ListView&>(parent).pushBackCustomItem(std::move(widget));
                return;
        }
    }

    // Percent sizes and positions, top-down, now that every widget has its
    // parent; rich texts are laid out with all their properties set.
    static void finish(Node& node) {
        // The parent is updated before the loop below reaches its children, whose percentages
        // refer to it.
        if (auto* w = dynamic_cast<Widget*>(&node)) w->updateSizeAndPosition();
        if (auto* rich = dynamic_cast<RichText*>(&node)) rich->formatText();
        for (const auto& child : node.getChildren()) finish(*child);
    }

    const BuildEnvironment& _env;
    std::vector<std::function<void(Node&)>> _links;
    std::vector<std::function<void(Node&)>> _selections;
};

}  // namespace

// Looks at the built-in kinds alone, without asking an environment for outside ones. "Include"
// counts as built in.
bool isBuiltInKind(const std::string& kind) {
    return kindDef(kind) != nullptr;
}

NodePtr buildTree(const Document& doc, const BuildEnvironment& env) {
    // Checked before a builder exists, because build reads the root without testing for it.
    if (!doc.hasRoot)
        throw LoadFailure{LayoutLoadResult::Malformed, "layout " + doc.file + ": the file has no \"root\""};
    // A fresh builder for each tree starts with empty queues. It holds the environment by
    // reference, which is enough because it does not outlive this call. When a failure is thrown,
    // no partly built tree is returned.
    Builder builder(env);
    return builder.build(doc);
}

}  // namespace layout_detail
}  // namespace engine
