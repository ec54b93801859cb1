// Layout files: our JSON description of a widget tree with its timeline
// (docs/layout-format.md describes every kind and property).
//
// Paths: a layout path keeps its folders and name and changes only its
// extension: "csd/campvocation/camprank_item", "csb/common/title.csb" and
// "frame_res/csb/effect/12/act_all.csb" are the files
// "res/ui/csd/campvocation/camprank_item.json", "res/ui/csb/common/title.json"
// and "res/ui/frame_res/csb/effect/12/act_all.json" below the loader's root
// (the folder that holds "res/", the working directory by default). A path
// that is absolute or climbs out with ".." is refused.
//
// Errors: a missing file, malformed JSON, a structural fault (an unknown kind,
// a bad value, a style or anchor that names nothing, a timeline track for a
// node the file lacks) or a required widget that the tree lacks gives ONE
// error line naming the file (and the JSON path or widget) and an empty
// result; nothing is half built. An unknown property is a warning, logged once
// per file, kind and property; the property is ignored. In strict mode (the
// tests switch it on to catch misspelt keys) an unknown property of a node or
// of its layout parameter is a structural fault that fails the load.
//
// Cache: a file is read and checked once and kept parsed; every load builds a
// fresh tree from it. Files that fail are not kept.
//
// Asynchronous loads complete on a later frame, through the director's
// scheduler, never during the call; a cancelled load never calls its
// completion. Everything runs on the game thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

namespace layout_detail {
struct Document;
}

// Result codes, numbered as the resource loader numbers its own.
enum class LayoutLoadResult {
    Ok = 0,
    // The file could not be used: malformed JSON, a structural fault or a
    // required widget missing.
    Malformed = 2,
    NotFound = 3,
    Cancelled = 4,
};

std::string_view layoutLoadResultName(LayoutLoadResult code);

struct LayoutLoadOptions {
    // Also make the file's timeline (not yet running: run it on the node).
    bool withTimeline = false;
    // Widgets the caller relies on; one that the tree lacks fails the load.
    std::vector<std::string> requiredWidgets;
};

struct LayoutResult {
    LayoutLoadResult code = LayoutLoadResult::NotFound;
    NodePtr node;
    TimelinePtr timeline;

    bool ok() const { return code == LayoutLoadResult::Ok && node != nullptr; }
    const NodePtr& getNode() const { return node; }
    const TimelinePtr& getTimeline() const { return timeline; }
};

// A property value handed to the applier of a kind registered from outside.
class LayoutValue {
public:
    enum class Type { Null, Bool, Number, String, Numbers, Other };

    Type type() const { return _type; }
    bool asBool() const { return _bool; }
    double asNumber() const { return _numbers.empty() ? 0.0 : _numbers[0]; }
    const std::string& asString() const { return _text; }
    // The numbers of an array of numbers ([x, y], [r, g, b]...).
    const std::vector<double>& asNumbers() const { return _numbers; }
    // Anything else as JSON text.
    const std::string& json() const { return _text; }

private:
    friend struct LayoutValueAccess;
    Type _type = Type::Null;
    bool _bool = false;
    std::vector<double> _numbers;
    std::string _text;
};

using LayoutLoadHandle = std::uint64_t;

class LayoutLoader {
public:
    using Completion = std::function<void(LayoutLoadResult code, LayoutResult result)>;
    using KindFactory = std::function<NodePtr()>;
    // Applies one property of a registered kind; false when it does not know the key.
    using PropertyApplier = std::function<bool(Node& node, std::string_view key, const LayoutValue& value)>;

    // One for the process.
    static LayoutLoader& instance();

    // The folder that holds "res/"; an empty path means the working directory.
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& getRoot() const { return _root; }
    // The file of a layout path relative to the root ("res/ui/....json");
    // nothing for a path that is empty, absolute or climbs out.
    static std::optional<std::string> filePathFor(std::string_view layoutPath);

    LayoutResult load(std::string_view layoutPath, const LayoutLoadOptions& options = {});
    // The tree alone, or nullptr.
    NodePtr createNode(std::string_view layoutPath);
    // The file's timeline alone (to run on a tree built from the same file), or nullptr.
    TimelinePtr createTimeline(std::string_view layoutPath);

    LayoutLoadHandle loadAsync(std::string layoutPath, LayoutLoadOptions options, Completion done);
    // True when the load was still pending; its completion will never run.
    bool cancelLoadAsync(LayoutLoadHandle handle);
    bool isLoading(LayoutLoadHandle handle) const;

    bool isCached(std::string_view layoutPath) const;
    void removeFromCache(std::string_view layoutPath);
    void purgeCache();
    // Drops the cached files whose timeline (their actions) nothing uses any
    // more: no timeline made from the file is alive and no other cached file
    // includes it. Files without a timeline stay. A dropped file is read
    // again on its next load. Returns how many were dropped.
    std::size_t removeUnusedTimelines();
    std::size_t getCacheSize() const { return _cache.size(); }

    // A node kind from outside the engine's widget set: made by `factory` and
    // given the properties of `baseKind` ("Node", "Widget" or any built-in
    // kind that the node derives from) plus those `extra` accepts.
    void registerKind(std::string kind, std::string baseKind, KindFactory factory, PropertyApplier extra = {});

    // Strict mode: an unknown property fails the load rather than being ignored.
    void setUnknownPropertiesFail(bool fail) { _unknownPropertiesFail = fail; }
    bool unknownPropertiesFail() const { return _unknownPropertiesFail; }

    LayoutLoader(const LayoutLoader&) = delete;
    LayoutLoader& operator=(const LayoutLoader&) = delete;

private:
    friend struct LayoutBuild;
    struct Pending;
    struct OutsideKind {
        std::string base;
        KindFactory factory;
        PropertyApplier extra;
    };

    LayoutLoader();
    ~LayoutLoader();

    // The parsed file, from the cache or read now; null after logging the error.
    std::shared_ptr<const layout_detail::Document> document(std::string_view layoutPath, LayoutLoadResult& code,
                                                            std::vector<std::string>& chain);
    void finishAsync(LayoutLoadHandle handle);
    void dropStalePending();

    std::filesystem::path _root = ".";
    std::unordered_map<std::string, std::shared_ptr<const layout_detail::Document>> _cache;
    std::unordered_map<std::string, OutsideKind> _outsideKinds;
    std::unordered_map<LayoutLoadHandle, std::shared_ptr<Pending>> _pending;
    LayoutLoadHandle _nextHandle = 1;
    bool _unknownPropertiesFail = false;
};

}  // namespace engine
