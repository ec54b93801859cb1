// The one door to the resource loader for the client: layout files loaded at
// once, the resource dependency table, the textures kept for the whole run,
// background texture loads with the request id and result code the figure
// classes expect, and the record of the monster and NPC models that were
// loaded, so that their sprite-frame sheets ("frame/monster/<id>/0.plist",
// "frame/npc/<id>/0.plist") can be dropped together later. Downloads and
// unpacking come with their callers.
//
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutLoader.h"

// Priority classes of the background loader (higher loads first).
struct ASYNC_PRIORITY {
    static constexpr int TEXTURE = 1;
    static constexpr int ANIMATION = 2;
};

namespace resourceHelper {

// Loads a layout file at once: getNode() gives its tree and, with
// `bWithTimeline`, getTimeline() its timeline (made, not started). Without
// `bCache` the parsed file is not kept after this load. A file that cannot be
// loaded gives an empty result and one error line (the loader's).
engine::LayoutResult loadCSB(std::string_view path, bool bWithTimeline = false, bool bCache = true);

// Reads the resource dependency table the build produces: a JSON object
// {"version": 1, "dependencies": {"<resource>": ["<needed resource>", ...]}}.
// False (logged) when the file cannot be read or is not of that form; the
// table read before stays.
bool loadDependency(const std::string& fullPath);
// The resources the named one needs, from the dependency table; empty when
// none are listed.
std::vector<std::string> dependenciesOf(std::string_view resource);
bool hasDependencyTable();

// Keeps a cached texture alive until fini: retained once per key; a key that
// is not in the texture cache, or already held, changes nothing.
void retainTexture(std::string_view key);
std::size_t retainedTextureCount();

// Logs "异步调用退出检查" and releases every retained texture; the quit state
// calls it once.
void fini();

// Result codes of a background load.
inline constexpr int kLoaded = 0;
inline constexpr int kNotLoaded = 2;

// (result code, request id, file name, message).
using TextureLoaded = std::function<void(int code, int requestId, const std::string& file, const std::string& message)>;

// Loads the image in the background; the completion gets kLoaded once the
// texture is there (an image the repository lacks loads as the engine's
// placeholder) and kNotLoaded when the cache gave nothing. Without a
// renderer nothing loads: logged, and the completion never runs. The
// completion never runs inside this call.
void loadTextureAsync(const std::string& path, int requestId, int priority, TextureLoaded done);

// The monster and NPC models loaded in this run.
void addLoadedMonsterID(int modelId);
void addLoadedNPCID(int modelId);
const std::set<int>& getLoadedMonsterIDs();
const std::set<int>& getLoadedNPCIDs();
// Forgets both records (after their sheets were dropped; tests).
void clearLoadedIDs();

// Forgets the dependency table, the retained textures and the loaded model
// records (tests).
void resetForTests();

}  // namespace resourceHelper
