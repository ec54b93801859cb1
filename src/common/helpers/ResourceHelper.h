// The one door to the resource loader for the client: layout files loaded at
// once, the resource dependency table and the textures kept for the whole
// run. Background loads, downloads and unpacking come with their callers.
//
// Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutLoader.h"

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

// Forgets the dependency table and the retained textures (tests).
void resetForTests();

}  // namespace resourceHelper
