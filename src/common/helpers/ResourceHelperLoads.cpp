// resourceHelper: background loads of textures, frame animations, layout
// textures and resource groups, finished a few per frame by priority.
#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include "common/Log.h"
#include "common/helpers/LFuncToCFunc.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/ResourceHelperDetail.h"
#include "engine/base/Scheduler.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace resourceHelper {
namespace {

// Selects the loader that perform runs for a request. All kinds wait in one list and compete by
// priority alone.
enum class Kind { Texture, Animation, Layout, Group };

using Finish = std::function<void(int code, const std::string& message)>;

// A load waiting for its turn. It is moved out of the pending list before it is performed, so it
// can be cancelled only while it still waits.
struct Request {
    LoadHandle handle = 0;
    Kind kind = Kind::Texture;
    std::string name;
    int priority = 0;
    // The pump runs made before the request: it waits for a later one.
    std::uint64_t run = 0;
    Finish finish;
};

// The waiting requests and the frame callback that works them off. The callback is scheduled while
// there is something to do: enqueue starts it and pump cancels it once the list is empty.
struct Loads {
    std::vector<Request> pending;
    // Number of pump runs begun, compared with Request::run to tell older requests from those made
    // during the current run.
    std::uint64_t runs = 0;
    int perFrame = 4;
    engine::ScheduleHandle pump;
    // Tells the frame callback whether these loads are still the ones it was made for.
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

Loads& loads() {
    static Loads l;
    return l;
}

// Result of one load. The default is success, so loaders return {} when all went well.
struct Outcome {
    int code = eOK;
    std::string message;
};

// Fails only when the cache returns no texture at all. A missing image gives eOK with a message,
// so a caller who must know has to look at the message.
Outcome loadTexture(const std::string& name) {
    auto texture = engine::TextureCache::getInstance().addImage(name);
    if (!texture) return {eFileLoadError, "no renderer can load textures"};
    // A missing image is no error: the placeholder stands in for it.
    if (!texture->isFound()) return {eOK, "the image is missing; a placeholder stands in"};
    return {};
}

// A sheet that is already loaded succeeds at once. After a failure, whether the .json file exists
// decides between eNotFound and eFileLoadError.
Outcome loadSheet(const std::string& name) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (frames.isSpriteFramesWithFileLoaded(name)) return {};
    if (frames.addSpriteFramesWithFile(name)) return {};
    if (!engine::ResourceFiles::exists(engine::ResourceFiles::replaceExtension(name, ".json"))) {
        return {eNotFound, "no such sheet"};
    }
    return {eFileLoadError, "the sheet cannot be read"};
}

Outcome loadLayout(const std::string& path) {
    // Building the tree once reads the file into the loader's cache and the
    // images its widgets show into the texture cache; the tree itself goes.
    const auto result = engine::LayoutLoader::instance().load(path);
    switch (result.code) {
        case engine::LayoutLoadResult::Ok:
            return {};
        case engine::LayoutLoadResult::NotFound:
            return {eNotFound, "no such layout file"};
        case engine::LayoutLoadResult::Cancelled:
            return {eCancel, "cancelled"};
        case engine::LayoutLoadResult::Malformed:
            break;
    }
    return {eFileLoadError, "the layout file cannot be used"};
}

// The extension in lower case with its dot, or an empty string. The dot must follow the last
// slash: "ui/Main.JSON" gives ".json", while "v1.2/readme" gives nothing.
std::string lowerExtension(std::string_view name) {
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(name.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// One resource of a group, by its kind.
Outcome loadResource(const std::string& resource) {
    const std::string ext = lowerExtension(resource);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return loadTexture(resource);
    if (ext == ".plist") return loadSheet(resource);
    if (ext == ".csb" || ext == ".csd") return loadLayout(resource);
    // Layout files as the dependency table names them: "ui/<layout path>.json".
    constexpr std::string_view kUiFolder = "ui/";
    // The folder prefix is cut off before loading, so "ui/shop/Main.json" is loaded as
    // "shop/Main.json". A .json file elsewhere is an unknown kind.
    if (ext == ".json" && resource.starts_with(kUiFolder)) return loadLayout(resource.substr(kUiFolder.size()));
    return {eFileLoadError, "unknown kind of resource: " + resource};
}

// Loads the members and their dependencies in one go, so a whole group counts as one load of the
// frame's share. A failure does not stop the rest; the first one is reported, as eFileLoadError
// whatever its own code was.
Outcome loadGroup(const std::string& name) {
    auto members = detail::findGroup(name);
    if (!members) return {eNotFound, "no such resource group"};
    // Each resource once, with what it needs, however the dependencies nest.
    std::set<std::string> seen;
    // The list is used as a stack and filled in reverse, so resources come out in their listed
    // order. With members A and B, where A needs C, the order is A, C, B.
    std::vector<std::string> todo(members->rbegin(), members->rend());
    Outcome outcome;
    while (!todo.empty()) {
        std::string resource = std::move(todo.back());
        todo.pop_back();
        // Skipping resources already seen also ends the loop when dependencies form a circle.
        if (!seen.insert(resource).second) continue;
        auto needed = dependenciesOf(resource);
        todo.insert(todo.end(), needed.rbegin(), needed.rend());
        const Outcome one = loadResource(resource);
        if (one.code != eOK && outcome.code == eOK) {
            Log::logError("resourceHelper.loadGroupAsync:", name, "-", resource, "failed:", one.message);
            outcome = {eFileLoadError, one.message};
        }
    }
    return outcome;
}

Outcome perform(const Request& request) {
    switch (request.kind) {
        case Kind::Texture:
            return loadTexture(request.name);
        case Kind::Animation:
            return loadSheet(request.name);
        case Kind::Layout:
            return loadLayout(request.name);
        case Kind::Group:
            return loadGroup(request.name);
    }
    return {eFileLoadError, "unknown request"};
}

// One frame's work: up to perFrame requests, each performed and reported before the next is
// chosen.
void pump() {
    auto& l = loads();
    // A request made by a callback during run 5 carries run = 5 and is passed over until run 6;
    // one made before run 5 began carries 4 or less. A callback that keeps requesting therefore
    // cannot use up the current frame's share.
    const std::uint64_t run = ++l.runs;
    for (int n = 0; n < l.perFrame; ++n) {
        // Highest priority first, ties in request order; only requests made before this run.
        auto best = l.pending.end();
        for (auto it = l.pending.begin(); it != l.pending.end(); ++it) {
            if (it->run >= run) continue;
            if (best == l.pending.end() || it->priority > best->priority) best = it;
        }
        if (best == l.pending.end()) break;
        // Taken out of the list before it runs, because its callback may add or cancel requests
        // and so invalidate iterators. The search starts afresh each round for the same reason.
        Request request = std::move(*best);
        l.pending.erase(best);
        const Outcome outcome = perform(request);
        try {
            if (request.finish) request.finish(outcome.code, outcome.message);
        } catch (const std::exception& e) {
            Log::logError("resourceHelper: the callback of", request.name, "failed:", e.what());
        } catch (...) {
            Log::logError("resourceHelper: the callback of", request.name, "failed");
        }
    }
    // Requests put in by callbacks keep the frame callback going; otherwise the next enqueue
    // schedules it again.
    if (l.pending.empty()) l.pump.cancel();
}

// Adds a request and makes sure a frame callback exists. Nothing is loaded here, so the caller has
// its handle before the finish callback can run.
LoadHandle enqueue(Kind kind, std::string name, int priority, Finish finish) {
    auto& l = loads();
    Request request;
    request.handle = detail::nextSerial();
    request.kind = kind;
    request.name = std::move(name);
    request.priority = priority;
    request.run = l.runs;
    request.finish = std::move(finish);
    l.pending.push_back(std::move(request));
    // A new director (tests make one per case) gets its own frame callback.
    if (!l.pump.isScheduled()) {
        // The callback holds the token weakly, so its own copy does not keep the token alive, and
        // it does not pump once the token is gone.
        std::weak_ptr<int> alive = l.token;
        l.pump = engine::Director::instance().getScheduler().scheduleUpdate(
            [alive](float) {
                if (!alive.expired()) pump();
            },
            &l, engine::Scheduler::kPrioritySystem + 2, false, l.token);
    }
    return l.pending.back().handle;
}

}  // namespace

LoadHandle loadTextureAsync(std::string name, int customID, int priority, TextureLoadFn fn) {
    // The name is copied into the callback here, before the call below moves it away. Of the four
    // load functions this one alone passes the message on.
    auto finish = [fn = std::move(fn), customID, name](int code, const std::string& message) {
        if (fn) fn(code, customID, name, message);
    };
    return enqueue(Kind::Texture, std::move(name), priority,
                   LFuncToCFunc::convert<void(int, const std::string&)>(finish));
}

LoadHandle loadAnimationAsync(std::string name, CustomID customID, int priority, LoadFn fn) {
    auto finish = [fn = std::move(fn), customID = std::move(customID)](int code, const std::string&) {
        if (fn) fn(code, customID);
    };
    // Copied for the log line, since name is moved into the request.
    const std::string logged = name;
    const LoadHandle handle = enqueue(Kind::Animation, std::move(name), priority,
                                      LFuncToCFunc::convert<void(int, const std::string&)>(finish));
    Log::print("resourceHelper.loadAnimationAsync", logged, handle);
    return handle;
}

LoadHandle loadCSBTextureAsync(std::string path, CustomID customID, int priority, LoadFn fn) {
    auto finish = [fn = std::move(fn), customID = std::move(customID)](int code, const std::string&) {
        if (fn) fn(code, customID);
    };
    const std::string logged = path;
    const LoadHandle handle =
        enqueue(Kind::Layout, std::move(path), priority, LFuncToCFunc::convert<void(int, const std::string&)>(finish));
    Log::print("resourceHelper.loadCSBTextureAsync", logged, handle);
    return handle;
}

LoadHandle loadGroupAsync(std::string name, CustomID customID, int priority, LoadFn fn) {
    auto finish = [fn = std::move(fn), customID = std::move(customID)](int code, const std::string&) {
        if (fn) fn(code, customID);
    };
    const std::string logged = name;
    const LoadHandle handle =
        enqueue(Kind::Group, std::move(name), priority, LFuncToCFunc::convert<void(int, const std::string&)>(finish));
    Log::print("resourceHelper.loadGroupAsync", logged, handle);
    return handle;
}

// Only bundles the arguments; no request is made and nothing is loaded.
AsyncLoadOption getAsyncLoadOption(std::string file, CustomID customID, int priority, LoadFn fn) {
    return AsyncLoadOption{std::move(file), std::move(customID), priority,
                           LFuncToCFunc::convert<void(int, const CustomID&)>(std::move(fn))};
}

// Handles of loads and unpackings come from one serial, so a handle not found here is tried as an
// unpacking. Downloads are not covered; they are cancelled by name. A cancelled load never calls
// its callback.
bool cancelLoadAsync(LoadHandle handle) {
    auto& pending = loads().pending;
    const auto before = pending.size();
    std::erase_if(pending, [handle](const Request& r) { return r.handle == handle; });
    if (pending.size() != before) return true;
    return detail::cancelUnpack(handle);
}

void setLoadsPerFrame(int count) {
    // At least 1, because with 0 the pump would run each frame without ever taking a request.
    loads().perFrame = count > 0 ? count : 1;
}

std::size_t pendingLoadCount() {
    return loads().pending.size();
}

namespace detail {

// Drops waiting loads without calling their callbacks and restores the defaults. The new token
// gives up this state's hold on the old one, which an earlier frame callback tests before it
// pumps.
void resetLoads() {
    auto& l = loads();
    l.pump.cancel();
    l.pending.clear();
    l.runs = 0;
    l.perFrame = 4;
    l.token = std::make_shared<int>(0);
}

}  // namespace detail

}  // namespace resourceHelper
