// Building node trees from parsed layout files, private to the layout loader.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine::layout_detail {

// Whether a kind is one of the engine's own.
bool isBuiltInKind(const std::string& kind);

struct OutsideKindInfo {
    std::string base;
    std::function<NodePtr()> factory;
    std::function<bool(Node&, std::string_view, const LayoutValue&)> extra;
};

struct BuildEnvironment {
    // Kinds registered from outside.
    std::function<std::optional<OutsideKindInfo>(const std::string& kind)> outsideKind;
    // Documents of included files; throws LoadFailure.
    std::function<std::shared_ptr<const Document>(const std::string& layoutPath)> include;
    // An unknown property fails the build instead of being ignored.
    bool unknownPropertiesFail = false;
};

// Builds the document's tree; throws LoadFailure (nothing is left half built).
NodePtr buildTree(const Document& doc, const BuildEnvironment& env);

}  // namespace engine::layout_detail
