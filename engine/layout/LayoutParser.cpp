// Reading and checking a layout file: the node tree with its styles merged,
// the anchors between siblings and the timeline.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutValues.h"

namespace engine::layout_detail {

namespace {

// Checks one parsed JSON file and turns its parts into the document's own structures. It holds
// references only, so the document and the kind test must outlive it. It also reads the document
// while it works: styles and style files must be in place before parseNode, and the root before
// parseTimeline. A fault ends in an exception, so a caller never receives a partly checked result.
class Parser {
public:
    Parser(Document& doc, const KindKnown& kindKnown) : _doc(doc), _kindKnown(kindKnown) {}

    // Takes the JSON path of the fault, giving for example "layout res/ui/a.json:
    // /root/children/1/kind: ...". As it never returns, the code after a call can rely on the
    // condition just tested.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw LoadFailure{LayoutLoadResult::Malformed, "layout " + _doc.file + ": " + where + ": " + what};
    }

    template <typename Fn>
    auto read(const std::string& where, Fn&& fn) const -> decltype(fn()) {
        // The conversion functions throw ValueError with only what they expected, since they do
        // not know where the value stands; the place is added here. A bad opacity reads
        // "/timeline/tracks/0/keyframes/2/value: expected an opacity from 0 to 255". A conversion
        // called without read would let its ValueError slip past the handlers that wait for
        // LoadFailure.
        try {
            return fn();
        } catch (const ValueError& e) {
            fail(where, "expected " + e.expected);
        }
    }

    // The style's properties with its bases merged under them.
    json resolveStyle(const std::string& name, const std::string& where, std::vector<std::string>& visiting) const {
        // The list holds the styles from the one the node names down to the current one. Meeting a
        // name again would recurse without end: "a" based on "b" based on "a" is reported as "a ->
        // b -> a".
        if (std::find(visiting.begin(), visiting.end(), name) != visiting.end()) {
            std::string chain;
            for (const auto& v : visiting) chain += v + " -> ";
            fail(where, "styles inherit in a circle: " + chain + name);
        }
        // Names are looked up from the document in hand, even for a base named inside a style
        // file, so a style of this file hides one of the same name in its style files.
        const json* style = _doc.findStyle(name);
        if (!style) fail(where, "there is no style \"" + name + "\"");
        if (!style->is_object()) fail("/styles/" + name, "a style must be a JSON object");
        // parseNode takes children from the node itself and not from the merged properties, so
        // children in a style would otherwise vanish without a word.
        if (style->contains("children")) fail("/styles/" + name, "a style cannot hold children");
        visiting.push_back(name);
        json merged = json::object();
        if (auto base = style->find("style"); base != style->end()) {
            const std::string baseName = read("/styles/" + name + "/style", [&] { return stringOf(*base); });
            merged = resolveStyle(baseName, "/styles/" + name + "/style", visiting);
        }
        // The base is in place already and the style's own keys overwrite it, whole value by whole
        // value. A base with "color" and "size" under a style with "size" keeps its color and
        // loses its size; a "layout" object is likewise replaced and not merged field by field.
        for (auto it = style->begin(); it != style->end(); ++it) {
            if (it.key() != "style") merged[it.key()] = it.value();
        }
        visiting.pop_back();
        return merged;
    }

    // Deeper trees than this are taken for a broken file.
    static constexpr int kMaxDepth = 64;

    NodeSpec parseNode(const json& j, const std::string& where, int depth = 0) const {
        if (!j.is_object()) fail(where, "a node must be a JSON object");
        // The root has depth 0, so 64 levels (0 to 63) are accepted and a node at depth 64 is
        // refused. This also bounds the recursion of later walks over the specs, such as hasName.
        if (depth >= kMaxDepth) fail(where, "nodes nest more than " + std::to_string(kMaxDepth) + " deep");
        json effective = json::object();
        if (auto s = j.find("style"); s != j.end()) {
            const std::string name = read(where + "/style", [&] { return stringOf(*s); });
            std::vector<std::string> visiting;
            effective = resolveStyle(name, where + "/style", visiting);
        }
        // The node's own keys win over the style's. The loop copies "style" and "children" as
        // well; they are taken out again below.
        for (auto it = j.begin(); it != j.end(); ++it) effective[it.key()] = it.value();

        NodeSpec spec;
        spec.where = where;
        // Kind and name come from the merged properties, so a style can supply either one.
        auto kind = effective.find("kind");
        if (kind == effective.end()) fail(where, "the node has no \"kind\"");
        spec.kind = read(where + "/kind", [&] { return stringOf(*kind); });
        if (!_kindKnown(spec.kind)) fail(where + "/kind", "unknown kind \"" + spec.kind + "\"");
        if (auto name = effective.find("name"); name != effective.end()) {
            spec.name = read(where + "/name", [&] { return stringOf(*name); });
        }
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) fail(where + "/children", "expected an array of nodes");
            for (std::size_t i = 0; i < children->size(); ++i) {
                spec.children.push_back(parseNode((*children)[i], where + "/children/" + std::to_string(i), depth + 1));
            }
        }
        // Erased only now because the kind iterator above still pointed into this object.
        for (const char* key : {"kind", "name", "style", "children"}) effective.erase(key);
        spec.props = std::move(effective);
        checkSiblingAnchors(spec);
        return spec;
    }

    // An anchor to a sibling must name one.
    void checkSiblingAnchors(const NodeSpec& parent) const {
        // A sibling can be addressed by its node name or by the "relativeName" in its layout, so
        // both go into one set. The set is filled in a pass of its own so that a child can anchor
        // to one that comes later in the array.
        std::set<std::string> names;
        for (const auto& c : parent.children) {
            names.insert(c.name);
            if (auto l = c.props.find("layout"); l != c.props.end() && l->is_object()) {
                if (auto r = l->find("relativeName"); r != l->end() && r->is_string())
                    names.insert(r->get<std::string>());
            }
        }
        for (const auto& c : parent.children) {
            auto l = c.props.find("layout");
            if (l == c.props.end() || !l->is_object()) continue;
            auto to = l->find("relativeTo");
            if (to == l->end()) continue;
            const std::string target = read(c.where + "/layout/relativeTo", [&] { return stringOf(*to); });
            // Nameless children put the empty string into the set, so an empty target needs its
            // own test.
            if (target.empty() || !names.count(target)) {
                fail(c.where + "/layout/relativeTo", "the anchor names \"" + target + "\", which is not a sibling");
            }
        }
    }

    // ---- timeline ----

    static bool hasPath(const NodeSpec& root, const std::string& target) {
        // An empty target means the root. A plain name may lie at any depth, but a path is
        // followed step by step from the root's direct children: "title" finds a title inside a
        // panel, while "title/icon" needs title to be a child of the root itself.
        if (target.empty()) return true;
        if (target.find('/') == std::string::npos) return hasName(root, target);
        const NodeSpec* n = &root;
        std::size_t begin = 0;
        while (true) {
            const std::size_t slash = target.find('/', begin);
            const std::string part =
                target.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
            const NodeSpec* next = nullptr;
            // The first child with the name is taken for good. If two children are called "row"
            // and only the second holds "icon", "row/icon" is not found.
            for (const auto& c : n->children) {
                if (c.name == part) {
                    next = &c;
                    break;
                }
            }
            if (!next) return false;
            n = next;
            // No slash after this part means it was the last one. For "panel/title" the first
            // round finds the slash at 5 and sets begin to 6; the second finds none and ends here.
            if (slash == std::string::npos) return true;
            begin = slash + 1;
        }
    }

    // Searches depth first below the node and leaves out the node itself, so the root's own name
    // does not match. Only nodes written in this file are seen, not those an include brings in.
    static bool hasName(const NodeSpec& n, const std::string& name) {
        for (const auto& c : n.children) {
            if (c.name == name || hasName(c, name)) return true;
        }
        return false;
    }

    static TimelineProperty propertyOf(const json& v) {
        return enumOf<TimelineProperty>(v, {{"position", TimelineProperty::Position},
                                            {"positionX", TimelineProperty::PositionX},
                                            {"positionY", TimelineProperty::PositionY},
                                            {"scale", TimelineProperty::Scale},
                                            {"scaleX", TimelineProperty::ScaleX},
                                            {"scaleY", TimelineProperty::ScaleY},
                                            {"rotation", TimelineProperty::Rotation},
                                            {"skew", TimelineProperty::Skew},
                                            {"anchor", TimelineProperty::Anchor},
                                            {"opacity", TimelineProperty::Opacity},
                                            {"color", TimelineProperty::Color},
                                            {"visible", TimelineProperty::Visible},
                                            {"texture", TimelineProperty::Texture},
                                            {"zOrder", TimelineProperty::ZOrder}});
    }

    static TimelineEase easeOf(const json& v) {
        // A static initializer_list keeps its backing array for the whole run, so later calls can
        // still read it.
        static const std::initializer_list<std::pair<std::string_view, TimelineEase::Kind>> kinds = {
            {"linear", TimelineEase::Kind::Linear},
            {"constant", TimelineEase::Kind::Constant},
            {"easeIn", TimelineEase::Kind::EaseIn},
            {"easeOut", TimelineEase::Kind::EaseOut},
            {"easeInOut", TimelineEase::Kind::EaseInOut},
            {"sineIn", TimelineEase::Kind::SineIn},
            {"sineOut", TimelineEase::Kind::SineOut},
            {"sineInOut", TimelineEase::Kind::SineInOut},
            {"elasticIn", TimelineEase::Kind::ElasticIn},
            {"elasticOut", TimelineEase::Kind::ElasticOut},
            {"elasticInOut", TimelineEase::Kind::ElasticInOut}};
        TimelineEase ease;
        if (v.is_string()) {
            ease.kind = enumOf<TimelineEase::Kind>(v, kinds);
        } else if (v.is_object() && v.contains("type")) {
            ease.kind = enumOf<TimelineEase::Kind>(v["type"], kinds);
            const bool elastic = ease.kind == TimelineEase::Kind::ElasticIn ||
                                 ease.kind == TimelineEase::Kind::ElasticOut ||
                                 ease.kind == TimelineEase::Kind::ElasticInOut;
            // The elastic kinds start from this period; the others keep the default of
            // TimelineEase.
            if (elastic) ease.parameter = 0.3f;
            if (auto r = v.find("rate"); r != v.end()) ease.parameter = numberOf(*r);
            // Rate and period fill the same field, and period is read last, so it wins when both
            // are given. An "elasticOut" with a period of 0.5 ends with 0.5, and with neither key
            // it stays at 0.3.
            if (auto p = v.find("period"); p != v.end()) ease.parameter = numberOf(*p);
        } else {
            throw ValueError{"an ease name or {\"type\": ...}"};
        }
        return ease;
    }

    // Fills only the fields that belong to the property, so a reader of the keyframe must know the
    // track's property to tell which ones count. Pairs use v[0] and v[1], a color uses three
    // slots, single values use v[0], and a texture uses image and imageType. It throws ValueError
    // and therefore has to run inside read.
    static void valueOf(TimelineProperty p, const json& v, TimelineKeyframe& k) {
        switch (p) {
            case TimelineProperty::Position:
            case TimelineProperty::Skew:
            case TimelineProperty::Anchor: {
                const Vec2 xy = vec2Of(v);
                k.v[0] = xy.x;
                k.v[1] = xy.y;
                break;
            }
            case TimelineProperty::Scale: {
                const Vec2 xy = scaleOf(v);
                k.v[0] = xy.x;
                k.v[1] = xy.y;
                break;
            }
            case TimelineProperty::PositionX:
            case TimelineProperty::PositionY:
            case TimelineProperty::ScaleX:
            case TimelineProperty::ScaleY:
            case TimelineProperty::Rotation:
                // Single-axis properties keep their number in v[0] too, so a PositionY or ScaleY
                // value is not found in v[1].
                k.v[0] = numberOf(v);
                break;
            case TimelineProperty::Opacity: {
                const int o = intOf(v);
                if (o < 0 || o > 255) throw ValueError{"an opacity from 0 to 255"};
                // Stored on the 0 to 255 scale, not as a fraction: 255 becomes 255.0.
                k.v[0] = static_cast<float>(o);
                break;
            }
            case TimelineProperty::ZOrder:
                k.v[0] = static_cast<float>(intOf(v));
                break;
            case TimelineProperty::Color: {
                const Color3B c = color3Of(v);
                k.v[0] = c.r;
                k.v[1] = c.g;
                k.v[2] = c.b;
                break;
            }
            case TimelineProperty::Visible:
                k.v[0] = boolOf(v) ? 1.0f : 0.0f;
                break;
            case TimelineProperty::Texture:
                if (v.is_string()) {
                    // The short form sets the path alone and leaves imageType at its default; the
                    // object form can set both.
                    k.image = v.get<std::string>();
                } else if (v.is_object() && v.contains("image")) {
                    k.image = stringOf(v["image"]);
                    if (auto t = v.find("type"); t != v.end()) k.imageType = imageTypeOf(*t);
                } else {
                    throw ValueError{"an image path or {\"image\": ..., \"type\": ...}"};
                }
                break;
        }
    }

    // Goes through tracks, events and animations while lastFrame gathers the highest frame they
    // use, and settles the duration last because it depends on all three. Targets are looked up in
    // the document's root, so that must be parsed already.
    std::shared_ptr<TimelineData> parseTimeline(const json& t, const std::string& where) const {
        if (!t.is_object()) fail(where, "the timeline must be a JSON object");
        auto data = std::make_shared<TimelineData>();
        int lastFrame = 0;
        // Reads the required "frame" of a keyframe or an event and raises lastFrame on the way, so
        // a frame read by other means has to be counted separately.
        auto frameAt = [&](const json& obj, const std::string& at) {
            auto f = obj.find("frame");
            if (f == obj.end()) fail(at, "missing \"frame\"");
            const int frame = read(at + "/frame", [&] { return intOf(*f); });
            if (frame < 0) fail(at + "/frame", "a frame cannot be negative");
            lastFrame = std::max(lastFrame, frame);
            return frame;
        };
        for (auto it = t.begin(); it != t.end(); ++it) {
            static const std::set<std::string> known = {"fps", "duration", "tracks", "events", "animations"};
            if (!known.count(it.key())) {
                // The strict setting does not reach the parser, so an unknown timeline key is only
                // a warning in either mode.
                logWarning("layout {}: {}/{}: unknown timeline property (ignored)", _doc.file, where, it.key());
            }
        }
        if (auto fps = t.find("fps"); fps != t.end()) {
            data->fps = read(where + "/fps", [&] { return numberOf(*fps); });
            if (data->fps <= 0.0f || data->fps > 1000.0f) fail(where + "/fps", "expected a frame rate from 1 to 1000");
        }
        if (auto tracks = t.find("tracks"); tracks != t.end()) {
            if (!tracks->is_array()) fail(where + "/tracks", "expected an array of tracks");
            for (std::size_t i = 0; i < tracks->size(); ++i) {
                const std::string at = where + "/tracks/" + std::to_string(i);
                const json& tr = (*tracks)[i];
                if (!tr.is_object()) fail(at, "a track must be a JSON object");
                TimelineTrack track;
                if (auto target = tr.find("target"); target != tr.end()) {
                    track.target = read(at + "/target", [&] { return stringOf(*target); });
                }
                // A track without a target animates the root, as the empty path matches it, but
                // even that needs a file that has a root.
                if (!_doc.hasRoot || !hasPath(_doc.root, track.target)) {
                    fail(at + "/target", "the timeline animates \"" + track.target + "\", which the tree lacks");
                }
                auto property = tr.find("property");
                if (property == tr.end()) fail(at, "missing \"property\"");
                track.property = read(at + "/property", [&] { return propertyOf(*property); });
                auto keys = tr.find("keyframes");
                // Refusing an empty list lets code that uses a track count on at least one
                // keyframe.
                if (keys == tr.end() || !keys->is_array() || keys->empty()) {
                    fail(at + "/keyframes", "expected a non-empty array of keyframes");
                }
                for (std::size_t k = 0; k < keys->size(); ++k) {
                    const std::string kat = at + "/keyframes/" + std::to_string(k);
                    const json& kj = (*keys)[k];
                    if (!kj.is_object()) fail(kat, "a keyframe must be a JSON object");
                    TimelineKeyframe key;
                    key.frame = frameAt(kj, kat);
                    auto value = kj.find("value");
                    if (value == kj.end()) fail(kat, "missing \"value\"");
                    // How the value is read depends on the track's property, which is why that is
                    // settled before the keyframes.
                    read(kat + "/value", [&] {
                        valueOf(track.property, *value, key);
                        return 0;
                    });
                    if (auto e = kj.find("ease"); e != kj.end())
                        key.ease = read(kat + "/ease", [&] { return easeOf(*e); });
                    // The order is strict, so two keyframes on one frame are refused as well:
                    // frames 0, 10, 10 fail at "/keyframes/2/frame". Unlike events, keyframes are
                    // not sorted here.
                    if (!track.keyframes.empty() && key.frame <= track.keyframes.back().frame) {
                        fail(kat + "/frame", "keyframes must come in rising frame order");
                    }
                    track.keyframes.push_back(std::move(key));
                }
                data->tracks.push_back(std::move(track));
            }
        }
        if (auto events = t.find("events"); events != t.end()) {
            if (!events->is_array()) fail(where + "/events", "expected an array of event frames");
            for (std::size_t i = 0; i < events->size(); ++i) {
                const std::string at = where + "/events/" + std::to_string(i);
                const json& ej = (*events)[i];
                if (!ej.is_object()) fail(at, "an event frame must be a JSON object");
                TimelineEvent event;
                event.frame = frameAt(ej, at);
                auto name = ej.find("name");
                if (name == ej.end()) fail(at, "missing \"name\"");
                event.name = read(at + "/name", [&] { return stringOf(*name); });
                if (event.name.empty()) fail(at + "/name", "an event needs a name");
                // An event may go without a target, and then it does not need a root in the file
                // either.
                if (auto target = ej.find("target"); target != ej.end()) {
                    event.target = read(at + "/target", [&] { return stringOf(*target); });
                    if (!_doc.hasRoot || !hasPath(_doc.root, event.target)) {
                        fail(at + "/target", "the event belongs to \"" + event.target + "\", which the tree lacks");
                    }
                }
                data->events.push_back(std::move(event));
            }
            // Events may be written in any order. The sort is stable, so those on the same frame
            // keep the order of the file.
            std::stable_sort(data->events.begin(), data->events.end(),
                             [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
        }
        if (auto animations = t.find("animations"); animations != t.end()) {
            if (!animations->is_array()) fail(where + "/animations", "expected an array of animations");
            std::set<std::string> names;
            for (std::size_t i = 0; i < animations->size(); ++i) {
                const std::string at = where + "/animations/" + std::to_string(i);
                const json& aj = (*animations)[i];
                if (!aj.is_object()) fail(at, "an animation must be a JSON object");
                AnimationInfo info;
                auto name = aj.find("name");
                if (name == aj.end()) fail(at, "missing \"name\"");
                info.name = read(at + "/name", [&] { return stringOf(*name); });
                // insert reports through second whether the name was new, so the test and the
                // bookkeeping are one step; an empty name is refused before it gets there.
                if (info.name.empty() || !names.insert(info.name).second) {
                    fail(at + "/name", "animation names must be given and unique");
                }
                auto start = aj.find("start");
                auto end = aj.find("end");
                if (start == aj.end() || end == aj.end()) fail(at, "an animation needs \"start\" and \"end\"");
                info.startIndex = read(at + "/start", [&] { return intOf(*start); });
                info.endIndex = read(at + "/end", [&] { return intOf(*end); });
                // Start and end may be the same frame, which gives an animation of a single frame.
                if (info.startIndex < 0 || info.endIndex < info.startIndex) {
                    fail(at, "an animation runs from a start frame to an end frame not before it");
                }
                // Animation frames do not pass through frameAt, so the end is counted here; the
                // start is never higher.
                lastFrame = std::max(lastFrame, info.endIndex);
                if (auto loop = aj.find("loop"); loop != aj.end())
                    info.loop = read(at + "/loop", [&] { return boolOf(*loop); });
                if (auto speed = aj.find("speed"); speed != aj.end()) {
                    info.speed = read(at + "/speed", [&] { return numberOf(*speed); });
                    if (info.speed <= 0.0f) fail(at + "/speed", "expected a speed above 0");
                }
                data->animations.push_back(std::move(info));
            }
        }
        // Without a "duration" the timeline ends on the highest frame used. With keyframes up to
        // 40, an event at 55 and an animation ending at 50, that is 55; a given duration of 60 is
        // accepted and one of 50 fails.
        data->duration = lastFrame;
        if (auto duration = t.find("duration"); duration != t.end()) {
            data->duration = read(where + "/duration", [&] { return intOf(*duration); });
            if (data->duration < lastFrame) {
                fail(where + "/duration", "the timeline uses frame " + std::to_string(lastFrame) +
                                              ", past its duration of " + std::to_string(data->duration));
            }
        }
        return data;
    }

private:
    Document& _doc;
    const KindKnown& _kindKnown;
};

}  // namespace

// This file's own styles come first, then the style files in their listed order, each searched
// together with its own style files before the next. The recursion ends because the loader refuses
// style files that form a circle. The pointer leads into the document that holds the style, so it
// must not outlive that document.
const json* Document::findStyle(const std::string& name) const {
    if (auto it = styles.find(name); it != styles.end()) return &*it;
    for (const auto& file : styleFiles) {
        if (const json* s = file->findStyle(name)) return s;
    }
    return nullptr;
}

// Works in a fixed order: styles, style files, root, timeline. Nodes look up styles and tracks
// look up nodes, so moving a step would make valid names seem unknown. The root may be absent,
// which lets a file with nothing but styles serve as a style file.
std::shared_ptr<Document> parseDocument(std::string layoutPath, std::string file, const std::string& text,
                                        const KindKnown& kindKnown, const StyleFileLoader& loadStyleFile) {
    auto doc = std::make_shared<Document>();
    doc->layoutPath = std::move(layoutPath);
    doc->file = std::move(file);
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // Only syntax errors become LoadFailure here; other exceptions of the JSON library travel
        // on to the caller.
        throw LoadFailure{LayoutLoadResult::Malformed,
                          "layout " + doc->file + ": malformed JSON at byte " + std::to_string(e.byte)};
    }
    Parser parser(*doc, kindKnown);
    if (!j.is_object()) parser.fail("/", "the file must hold a JSON object");
    static const std::set<std::string> known = {"version", "root", "styles", "styleFiles", "timeline"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!known.count(it.key())) logWarning("layout {}: /{}: unknown property (ignored)", doc->file, it.key());
    }
    // A missing version is accepted. The value must be an integer, so 1.0, which the JSON library
    // stores as a floating-point number, is refused.
    if (auto v = j.find("version"); v != j.end() && !(v->is_number_integer() && v->get<int>() == 1)) {
        parser.fail("/version", "only version 1 is known");
    }
    if (auto styles = j.find("styles"); styles != j.end()) {
        if (!styles->is_object()) parser.fail("/styles", "expected an object of named styles");
        doc->styles = *styles;
    }
    if (auto files = j.find("styleFiles"); files != j.end()) {
        if (!files->is_array()) parser.fail("/styleFiles", "expected an array of layout paths");
        for (std::size_t i = 0; i < files->size(); ++i) {
            const std::string at = "/styleFiles/" + std::to_string(i);
            const std::string path = parser.read(at, [&] { return stringOf((*files)[i]); });
            try {
                // The shared pointer keeps the style file's document alive even after the loader
                // drops it from its cache.
                doc->styleFiles.push_back(loadStyleFile(path));
            } catch (const LoadFailure& f) {
                // The code becomes Malformed even if the style file was not found, because the
                // layout that was asked for does exist. The inner message is kept in brackets, so
                // nested style files show the whole way to the fault.
                throw LoadFailure{
                    LayoutLoadResult::Malformed,
                    "layout " + doc->file + ": " + at + ": the style file could not be used (" + f.message + ")"};
            }
        }
    }
    if (auto root = j.find("root"); root != j.end()) {
        doc->root = parser.parseNode(*root, "/root");
        doc->hasRoot = true;
    }
    // Without this key the pointer stays null, which is how the loader sees that a file has no
    // timeline.
    if (auto timeline = j.find("timeline"); timeline != j.end())
        doc->timeline = parser.parseTimeline(*timeline, "/timeline");
    return doc;
}

}  // namespace engine::layout_detail
