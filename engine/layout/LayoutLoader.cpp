/*
 * Resolves a layout path to a file under the root, parses that file once for as long as it stays
 * cached, and builds a new tree from the parsed document on each load. LayoutBuild does the two
 * steps, load and build, and reports trouble by throwing LoadFailure; the public load and
 * createTimeline turn that into a log line and an empty result. One chain of file names runs
 * through both steps to notice files that lead back to themselves. Asynchronous loads wait in
 * _pending under a handle until the scheduler calls finishAsync, which goes through the same load.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"

namespace engine {

namespace {

// Layout files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

// The size test must come first: the subtraction is unsigned and would wrap for a tail longer than
// the string.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

using layout_detail::Document;
using layout_detail::LoadFailure;

struct LayoutLoader::Pending {
    std::string path;
    LayoutLoadOptions options;
    Completion done;
    ScheduleHandle handle;
};

std::string_view layoutLoadResultName(LayoutLoadResult code) {
    switch (code) {
        case LayoutLoadResult::Ok:
            return "ok";
        case LayoutLoadResult::Malformed:
            return "malformed";
        case LayoutLoadResult::NotFound:
            return "not found";
        case LayoutLoadResult::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

LayoutLoader& LayoutLoader::instance() {
    static LayoutLoader loader;
    return loader;
}

LayoutLoader::LayoutLoader() = default;
LayoutLoader::~LayoutLoader() = default;

// Asynchronous loads still waiting will read from the new root, since they resolve their path only
// when they run.
void LayoutLoader::setRoot(std::filesystem::path root) {
    _root = root.empty() ? std::filesystem::path(".") : std::move(root);
    // Files under another root are other files.
    _cache.clear();
}

// One known extension is cut at most, so "menu.csb", "menu.csd" and "menu" all give
// "res/ui/menu.json". The result is also the cache key, which is why these spellings share one
// document.
std::optional<std::string> LayoutLoader::filePathFor(std::string_view layoutPath) {
    std::string_view p = layoutPath;
    for (std::string_view ext : {".csb", ".csd", ".json"}) {
        if (endsWith(p, ext)) {
            p.remove_suffix(ext.size());
            break;
        }
    }
    if (!ResourceFiles::isRelativePath(p)) return std::nullopt;
    return "res/ui/" + std::string(p) + ".json";
}

// A refused registration leaves the table unchanged. One registered kind cannot be the base of
// another, and registering a kind again replaces its earlier entry.
void LayoutLoader::registerKind(std::string kind, std::string baseKind, KindFactory factory, PropertyApplier extra) {
    if (kind.empty() || !factory || !layout_detail::isBuiltInKind(baseKind) || baseKind == "Include") {
        logError("LayoutLoader: the kind \"{}\" needs a factory and a built-in base kind (\"{}\" is none)", kind,
                 baseKind);
        return;
    }
    _outsideKinds[std::move(kind)] = OutsideKind{std::move(baseKind), std::move(factory), std::move(extra)};
}

// ---- documents ----

struct LayoutBuild {
    static std::shared_ptr<const Document> load(LayoutLoader& loader, std::string_view layoutPath,
                                                std::vector<std::string>& chain) {
        const auto file = LayoutLoader::filePathFor(layoutPath);
        if (!file) {
            throw LoadFailure{LayoutLoadResult::NotFound,
                              "layout path \"" + std::string(layoutPath) + "\" is not a path inside res/ui"};
        }
        // The cache is asked before the chain: a document enters the cache only once its style
        // files have loaded, so a cached one cannot be part of a circle of style files. A file
        // still being parsed is not cached yet and is caught by the chain.
        if (auto it = loader._cache.find(*file); it != loader._cache.end()) return it->second;
        if (std::find(chain.begin(), chain.end(), *file) != chain.end()) {
            std::string circle;
            for (const auto& c : chain) circle += c + " -> ";
            throw LoadFailure{LayoutLoadResult::Malformed,
                              "layouts refer to each other in a circle: " + circle + *file};
        }
        const std::filesystem::path full = loader._root / *file;
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(full, ec);
        // file_size reports a missing file through ec instead of throwing. For a folder its result
        // depends on the platform, hence the second test.
        if (ec || !std::filesystem::is_regular_file(full, ec)) {
            throw LoadFailure{LayoutLoadResult::NotFound,
                              "layout \"" + std::string(layoutPath) + "\": there is no file " + *file};
        }
        if (bytes > kMaxFileBytes) {
            throw LoadFailure{LayoutLoadResult::Malformed, "layout " + *file + ": the file is too large"};
        }
        std::ifstream in(full, std::ios::binary);
        std::ostringstream text;
        // An empty file gives empty text here, which the parser then reports as malformed JSON and
        // not as a missing file.
        text << in.rdbuf();
        if (!in && !in.eof())
            throw LoadFailure{LayoutLoadResult::NotFound, "layout " + *file + ": the file cannot be read"};

        // The parser calls back into this method for each style file, so the file stands in the
        // chain while it is parsed. If a lists b as a style file and b lists a, the message ends
        // in "res/ui/a.json -> res/ui/b.json -> res/ui/a.json".
        chain.push_back(*file);
        auto known = [&loader](const std::string& kind) {
            return layout_detail::isBuiltInKind(kind) || loader._outsideKinds.count(kind) != 0;
        };
        auto styleFile = [&loader, &chain](const std::string& path) { return load(loader, path, chain); };
        std::shared_ptr<Document> doc;
        try {
            doc = layout_detail::parseDocument(std::string(layoutPath), *file, text.str(), known, styleFile);
        } catch (...) {
            // Callers further up share this chain, so it must leave as it came, on failure too.
            chain.pop_back();
            throw;
        }
        chain.pop_back();
        // Stored last, so a file that threw never gets in; its style files may already be cached
        // as documents of their own.
        loader._cache[*file] = doc;
        return doc;
    }

    static NodePtr build(LayoutLoader& loader, const Document& doc, std::vector<std::string>& chain) {
        layout_detail::BuildEnvironment env;
        // Taken from the loader at each build, so a switch of strict mode also reaches files that
        // are already cached.
        env.unknownPropertiesFail = loader._unknownPropertiesFail;
        env.outsideKind = [&loader](const std::string& kind) -> std::optional<layout_detail::OutsideKindInfo> {
            auto it = loader._outsideKinds.find(kind);
            if (it == loader._outsideKinds.end()) return std::nullopt;
            return layout_detail::OutsideKindInfo{it->second.base, it->second.factory, it->second.extra};
        };
        chain.push_back(doc.file);
        env.include = [&loader, &chain](const std::string& path) {
            auto included = load(loader, path, chain);
            // The document being built is normally cached, so load hands it back without looking
            // at the chain. A file that includes itself is therefore caught here.
            if (std::find(chain.begin(), chain.end(), included->file) != chain.end()) {
                std::string circle;
                for (const auto& c : chain) circle += c + " -> ";
                throw LoadFailure{LayoutLoadResult::Malformed,
                                  "layouts include each other in a circle: " + circle + included->file};
            }
            return included;
        };
        NodePtr root;
        try {
            root = layout_detail::buildTree(doc, env);
        } catch (...) {
            chain.pop_back();
            throw;
        }
        chain.pop_back();
        return root;
    }
};

// ---- loading ----

LayoutResult LayoutLoader::load(std::string_view layoutPath, const LayoutLoadOptions& options) {
    LayoutResult result;
    std::vector<std::string> chain;
    try {
        // Holding the document here keeps it alive even if the cache is cleared while its tree is
        // being built.
        auto doc = LayoutBuild::load(*this, layoutPath, chain);
        NodePtr root;
        try {
            root = LayoutBuild::build(*this, *doc, chain);
        } catch (const LoadFailure&) {
            // A file whose tree cannot be built is not kept either.
            removeFromCache(layoutPath);
            throw;
        }
        std::vector<std::string> missing;
        for (const auto& name : options.requiredWidgets) {
            if (!findNodeByName(root.get(), name)) missing.push_back(name);
        }
        // Missing widgets are gathered first so that one line names them all, as in: required
        // widgets "ok", "title" are missing. The document stays cached, since its tree could be
        // built.
        if (!missing.empty()) {
            std::string names;
            for (const auto& m : missing) names += (names.empty() ? "\"" : ", \"") + m + "\"";
            throw LoadFailure{LayoutLoadResult::Malformed, "layout " + doc->file + ": required widget" +
                                                               (missing.size() > 1 ? "s " : " ") + names +
                                                               (missing.size() > 1 ? " are" : " is") + " missing"};
        }
        result.node = std::move(root);
        // A file without a timeline still gives Ok with a null timeline, even when one was asked
        // for.
        if (options.withTimeline && doc->timeline) result.timeline = Timeline::create(doc->timeline);
        result.code = LayoutLoadResult::Ok;
    } catch (const LoadFailure& f) {
        logError("{}", f.message);
        result.code = f.code;
        result.node.reset();
        result.timeline.reset();
    } catch (const std::exception& e) {
        logError("layout \"{}\": {}", layoutPath, e.what());
        // The whole result is replaced because the node is already set if making the timeline
        // threw.
        result = LayoutResult{LayoutLoadResult::Malformed, nullptr, nullptr};
    }
    return result;
}

NodePtr LayoutLoader::createNode(std::string_view layoutPath) {
    return load(layoutPath).node;
}

TimelinePtr LayoutLoader::createTimeline(std::string_view layoutPath) {
    std::vector<std::string> chain;
    try {
        auto doc = LayoutBuild::load(*this, layoutPath, chain);
        if (!doc->timeline) {
            logWarning("layout {} has no timeline", doc->file);
            return nullptr;
        }
        return Timeline::create(doc->timeline);
    } catch (const LoadFailure& f) {
        logError("{}", f.message);
    }
    return nullptr;
}

// ---- asynchronous loads ----

void LayoutLoader::dropStalePending() {
    // An entry whose timer the scheduler no longer holds will not run, so nothing else would
    // remove it.
    std::erase_if(_pending, [](const auto& entry) { return !entry.second->handle.isScheduled(); });
}

LayoutLoadHandle LayoutLoader::loadAsync(std::string layoutPath, LayoutLoadOptions options, Completion done) {
    dropStalePending();
    // Handles count up from 1, so an old handle does not name a newer load.
    const LayoutLoadHandle id = _nextHandle++;
    auto pending = std::make_shared<Pending>();
    pending->path = std::move(layoutPath);
    pending->options = std::move(options);
    pending->done = std::move(done);
    // The loader lives as long as the process, longer than any frame.
    pending->handle =
        Director::instance().getScheduler().scheduleOnce([this, id](float) { finishAsync(id); }, pending.get(), 0.0f);
    _pending[id] = std::move(pending);
    return id;
}

void LayoutLoader::finishAsync(LayoutLoadHandle handle) {
    auto it = _pending.find(handle);
    // The callback carries only the number, so a call for an entry already removed does nothing.
    if (it == _pending.end()) return;
    std::shared_ptr<Pending> pending = std::move(it->second);
    // The entry leaves the map before the load and the completion run, so either may start or
    // cancel loads without disturbing this one.
    _pending.erase(it);
    LayoutResult result = load(pending->path, pending->options);
    if (pending->done) pending->done(result.code, std::move(result));
}

bool LayoutLoader::cancelLoadAsync(LayoutLoadHandle handle) {
    auto it = _pending.find(handle);
    if (it == _pending.end()) return false;
    // False when the scheduler no longer held the load. The completion is not called with
    // Cancelled; it is simply dropped with the entry.
    const bool wasPending = it->second->handle.cancel();
    _pending.erase(it);
    return wasPending;
}

bool LayoutLoader::isLoading(LayoutLoadHandle handle) const {
    auto it = _pending.find(handle);
    return it != _pending.end() && it->second->handle.isScheduled();
}

// ---- cache ----

bool LayoutLoader::isCached(std::string_view layoutPath) const {
    const auto file = filePathFor(layoutPath);
    return file && _cache.count(*file) != 0;
}

void LayoutLoader::removeFromCache(std::string_view layoutPath) {
    if (const auto file = filePathFor(layoutPath)) _cache.erase(*file);
}

void LayoutLoader::purgeCache() {
    _cache.clear();
}

std::size_t LayoutLoader::removeUnusedTimelines() {
    // Only the cache holds such a file and only the file holds its timeline.
    return std::erase_if(_cache, [](const auto& entry) {
        const auto& doc = entry.second;
        // Documents that list this one as a style file hold it too. If such a document is dropped
        // in this pass, its style file may go now or only on a later call, depending on the map's
        // order.
        return doc.use_count() == 1 && doc->timeline && doc->timeline.use_count() == 1;
    });
}

}  // namespace engine
