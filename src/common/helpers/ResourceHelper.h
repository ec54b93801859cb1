// The one door to resource loading for the client: layout files loaded at
// once; background loads of textures, frame animations, the textures of
// layout files and resource groups, by priority; downloads and unpacking into
// the writable folder; the resource dependency and configuration tables; the
// textures kept for the whole run and the monster and NPC sheets dropped at
// each scene change.
//
// Request serial: one counter for downloads and every kind of background
// load (and unpacking); each request takes the next value, the first request
// 1, and that value is its handle. 0 means no request was made.
//
// Background loads complete on a later frame of the director, never inside
// the request call: each frame loads a few of the requests made before it,
// the highest priority first and ties in request order. Callbacks run on the
// game thread and may create nodes. A callback that throws is logged.
//
// Downloads and unpacking write ONLY inside the writable folder
// (getWritablePath(), a folder of the user's data directory). A download is
// saved under a plain file name, in an optional sub-folder that the client's
// own code names; a name or folder that is empty, absolute, climbs with ".."
// or carries a separator where none may stand is refused with a logged
// error, and the error callback is told on a later frame. Archive entries
// are checked the same way before anything is written. Their completions
// arrive through the native pollers (native::pollAll), on the game thread.
//
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/layout/LayoutLoader.h"

// Priority classes of background loads (higher loads first). TEXTUTRE is the
// name the loading code of skill effects uses; TEXTURE is the same class.
struct ASYNC_PRIORITY {
    static constexpr int TEXTURE = 1;
    static constexpr int TEXTUTRE = TEXTURE;
    static constexpr int ANIMATION = 2;
};

namespace resourceHelper {

// The result code of every load callback.
enum XAsyncLoaderCode : int {
    eOK = 0,
    eProgress = 1,
    eFileLoadError = 2,
    eNotFound = 3,
    eCancel = 4,
    eDownloadError = 5,
    eUnzipError = 6,
    eQuit = 7,
};

// The codes the figure classes test: a finished load and a failed one.
inline constexpr int kLoaded = eOK;
inline constexpr int kNotLoaded = eFileLoadError;

// A value of the caller's choice handed back in the callback to tell
// requests apart (an effect id, a file name...).
using CustomID = std::variant<std::int64_t, std::string>;
using LoadHandle = std::uint64_t;

// fn(ret, customID, filename, message): the message says why a load failed.
// Texture loads carry a number as their custom id (an effect id, 0).
using TextureLoadFn =
    std::function<void(int ret, int customID, const std::string& filename, const std::string& message)>;
using LoadFn = std::function<void(int ret, const CustomID& customID)>;

// What a background load is made from.
struct AsyncLoadOption {
    std::string file;
    CustomID customID;
    int priority = 0;
    LoadFn callback;
};

// ---- set-up and tables ----

// Does nothing (the module is ready on first use).
void init();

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

// Reads the resource configuration: a JSON object
// {"version": 1, "groups": {"<group>": ["<resource>", ...]}}, the resource
// groups that loadGroupAsync loads. False (logged) when the file cannot be
// read or is not of that form; the table read before stays.
bool loadResourceConfig(const std::string& fullPath);
// The resources of a group; empty when there is no such group.
std::vector<std::string> groupResources(std::string_view group);

// Drops the cached layout files and the textures and sprite frames that
// nothing else holds.
void purgeCache();

// ---- background loads ----

// A texture (image file). eOK once the texture is in the cache, also for an
// image the repository lacks (the engine's placeholder stands in and the
// message says so); eFileLoadError when nothing can load textures (no
// renderer).
LoadHandle loadTextureAsync(std::string name, int customID, int priority, TextureLoadFn fn);
// A frame animation: the sprite-frame sheet that holds its frames
// ("frame/monster/12/0.plist", read from its ".json"), frames and texture.
LoadHandle loadAnimationAsync(std::string name, CustomID customID, int priority, LoadFn fn);
// The textures of a layout file: the file is read, checked and kept parsed,
// and the images its widgets show are loaded.
LoadHandle loadCSBTextureAsync(std::string path, CustomID customID, int priority, LoadFn fn);
// A resource group of the resource configuration: every resource of the
// group and the resources they need (dependency table), each by its kind:
// images (.png, .jpg, .jpeg) as textures, ".plist" sheets as frames,
// ".csb"/".csd" or "ui/...json" as layout files. eNotFound for an unknown
// group, eFileLoadError when a resource of it fails.
LoadHandle loadGroupAsync(std::string name, CustomID customID, int priority, LoadFn fn);
// The option of a background load, fn kept as given.
AsyncLoadOption getAsyncLoadOption(std::string file, CustomID customID, int priority, LoadFn fn);
// Cancels a background load or an unpacking that has not finished: its
// callbacks never run. False when nothing of that handle is pending.
bool cancelLoadAsync(LoadHandle handle);
// Background loads finished per frame at most (default 4).
void setLoadsPerFrame(int count);
std::size_t pendingLoadCount();

// ---- downloads ----

// Where a download is saved: the writable folder, then `folder` (optional:
// a relative folder the client's own code names, such as "voice"), then
// `file` (a plain file name; names from outside must pass engine::ResourceFiles::isPlainName).
struct DownloadOption {
    std::string url;
    std::string file;
    std::string folder;
    // Higher starts first when downloads queue.
    int priority = 0;
    // Further attempts after a failed one.
    int retry = 0;
    // A digest the saved file must have (hexadecimal, either case); empty for none.
    std::string md5;
    // The size the file must have; 0 for any.
    std::int64_t fileSize = 0;
    // Accepted for the callers that pass it: a file is fetched whole and
    // written in one step, so no interrupted file is ever left to resume.
    bool resume = false;
};

// Stages a download can fail at (errFn's first and third argument).
enum DownloadStage : int {
    eStageRefused = 0,   // the option's name or folder is not allowed
    eStageTransfer = 1,  // no reply, or an HTTP error status
    eStageVerify = 2,    // the size or the digest is not the expected one
    eStageWrite = 3,     // the file could not be written
};

// okFn(saved path). errFn(stage, file, stage, HTTP status (0 for none),
// attempts made). progressFn(total, downloaded, local size) once the body
// has arrived.
using DownloadOkFn = std::function<void(const std::string& savedPath)>;
using DownloadErrFn =
    std::function<void(int stage, const std::string& file, int stageAgain, long httpStatus, long attempts)>;
using DownloadProgressFn = std::function<void(std::int64_t total, std::int64_t downloaded, std::int64_t localSize)>;

// Starts a download (queued by priority; two run at once); logs
// "resourceHelper.loadWWW" with the handle. A refused option still takes a
// handle; its errFn runs on a later poll.
LoadHandle loadWWW(const DownloadOption& option, DownloadOkFn okFn, DownloadErrFn errFn,
                   DownloadProgressFn progressFn = {});
// Cancels the download saved under that name (the option's `file`, or
// "folder/file"): no callback runs. False when none is queued or running.
bool cancelDownload(std::string_view name);
std::size_t pendingDownloadCount();

// ---- unpacking ----

// finishFn(ret, path): eOK, or eUnzipError (nothing written when the archive
// is refused). progressFn(unpacked files, all files).
using UnpackFinishFn = std::function<void(int ret, const std::string& path)>;
using UnpackProgressFn = std::function<void(int done, int total)>;
// Unpacks a tar archive (a relative path inside the writable folder) into
// the archive's folder, a few files per poll: progressFn once per
// `progressThreshold` files, finishFn at the end. Only plain files and
// folders are unpacked; an archive holding a link, an unsafe entry name or a
// damaged header is refused before anything is written. A file handed over
// before logs "file already unziped" and is unpacked again.
LoadHandle decompressAsync(const std::string& path, int progressThreshold, UnpackFinishFn finishFn,
                           UnpackProgressFn progressFn = {});

// ---- the writable folder and its names ----

// The folder downloads and unpacking write into: "downloads" in the user's
// data directory (native::dataDir()), so nothing else of that directory
// (preferences, credentials) can be overwritten.
std::string getWritablePath();
// Names of downloads and archives are checked with the resolver's rules
// (engine::ResourceFiles::isPlainName and isRelativePath).

// ---- kept textures and the monster and NPC sheets ----

// Keeps a cached texture alive until fini: retained once per key; a key that
// is not in the texture cache, or already held, changes nothing.
void retainTexture(std::string_view key);
std::size_t retainedTextureCount();

// Records a model id whose sheet "frame/monster/<id>/0.plist" (or
// "frame/npc/<id>/0.plist") may have been loaded; the sets only grow.
void addLoadedMonsterID(int modelId);
void addLoadedNPCID(int modelId);
// Drops the frames of every recorded monster and NPC sheet that is loaded;
// the ids stay recorded.
void removeAllMonsterAndNpc();
const std::set<int>& getLoadedMonsterIDs();
const std::set<int>& getLoadedNPCIDs();
// Forgets both records (as at program start).
void clearLoadedIDs();

// The last request serial given (0 before the first request).
LoadHandle requestSerial();

// Logs "异步调用退出检查" and releases every retained texture; the quit state
// calls it once.
void fini();

// Back to the start: no tables, textures, ids, requests or serial.
void reset();

}  // namespace resourceHelper
