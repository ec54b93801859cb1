// The parsed form of a layout file, private to the layout loader (it carries
// nlohmann-json, which stays out of the public headers).
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

namespace engine::layout_detail {

using json = nlohmann::json;

// A load that failed, with the one line that reports it.
struct LoadFailure {
    LayoutLoadResult code;
    std::string message;
};

struct NodeSpec {
    std::string kind;
    std::string name;
    // JSON path of the node in its file ("/root/children/1").
    std::string where;
    // The properties, style included, without kind, name, style and children.
    json props = json::object();
    std::vector<NodeSpec> children;
};

struct Document {
    std::string layoutPath;
    // The file relative to the loader's root ("res/ui/....json").
    std::string file;
    bool hasRoot = false;
    NodeSpec root;
    std::shared_ptr<const TimelineData> timeline;
    json styles = json::object();
    std::vector<std::shared_ptr<const Document>> styleFiles;
    // Unknown properties already reported ("Kind.key").
    mutable std::unordered_set<std::string> warned;

    // A named style of this file or of its style files.
    const json* findStyle(const std::string& name) const;
};

// Whether a kind name is known (built in, or registered from outside).
using KindKnown = std::function<bool(const std::string& kind)>;
// Loads a style file; throws LoadFailure.
using StyleFileLoader = std::function<std::shared_ptr<const Document>(const std::string& layoutPath)>;

// Parses and checks a file's text; throws LoadFailure.
std::shared_ptr<Document> parseDocument(std::string layoutPath, std::string file, const std::string& text,
                                        const KindKnown& kindKnown, const StyleFileLoader& loadStyleFile);

}  // namespace engine::layout_detail
