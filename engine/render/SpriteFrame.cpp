/*
 * Builds sprite frames from JSON sheets and caches them by name. A sheet is read as text and
 * parsed, and each valid entry becomes a frame that shares the sheet's one texture. The cache
 * keeps two linked tables, frames by name and, for each sheet, the names it added, so unloading a
 * sheet goes from the second table to the first. Sheet names pass through sheetKey before they are
 * stored or looked up, so "ui/a.plist" and "ui/a.json" mean the same sheet.
 */
#include "engine/render/SpriteFrame.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

// The largest magnitude accepted for any number read from a sheet, offsets included; the limit
// itself is allowed.
constexpr float kMaxSide = 16384.0f;

// Needs an array of exactly count numbers. Values are written as they are read, so after a failure
// out may be partly filled and must not be used.
bool readNumbers(const nlohmann::json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        const double v = j[i].get<double>();
        if (!std::isfinite(v) || std::fabs(v) > kMaxSide) return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

}  // namespace

// An empty original size means the frame was not trimmed, so the rectangle's own size stands in.
SpriteFrame::SpriteFrame(Texture2DPtr texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : _texture(std::move(texture)),
      _rect(rect),
      _rotated(rotated),
      _offset(offset),
      _originalSize(originalSize.empty() ? rect.size : originalSize) {}

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::string& file, Rect rect) {
    return std::make_shared<SpriteFrame>(TextureCache::getInstance().addImage(file), rect);
}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithTexture(Texture2DPtr texture, Rect rect, bool rotated, Vec2 offset,
                                                            Size originalSize) {
    return std::make_shared<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

// ---- cache ----

namespace {
std::unique_ptr<SpriteFrameCache>& frameSlot() {
    static std::unique_ptr<SpriteFrameCache> slot;
    return slot;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    auto& slot = frameSlot();
    if (!slot) slot.reset(new SpriteFrameCache());
    return *slot;
}

// Destroys the cache with its frames, sheets and resident marks; the next getInstance builds an
// empty one. References obtained earlier dangle after this call.
void SpriteFrameCache::resetInstance() {
    frameSlot().reset();
}

std::string SpriteFrameCache::sheetKey(std::string_view sheet) {
    return ResourceFiles::replaceExtension(sheet, ".json");
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet, std::string_view texturePath) {
    const std::string file = sheetKey(sheet);
    auto text = ResourceFiles::readText(file);
    if (!text) {
        logWarning("SpriteFrameCache: sheet '{}' is missing", file);
        return false;
    }
    return addSpriteFramesWithJson(*text, sheet, texturePath);
}

bool SpriteFrameCache::addSpriteFramesWithJson(std::string_view jsonText, std::string_view sheetName,
                                               std::string_view texturePath) {
    const std::string key = sheetKey(sheetName);
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches together with a wrong document shape.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
        logError("SpriteFrameCache: sheet '{}' is not a valid sheet", key);
        return false;
    }
    std::string texName;
    // An explicit path wins, then the sheet's own "texture" entry, then the sheet's name. For
    // "ui/a.plist", a texture entry "b.png" gives "ui/b.png", and no entry gives "ui/a.png".
    if (!texturePath.empty()) {
        texName = std::string(texturePath);
    } else if (doc.contains("texture") && doc["texture"].is_string()) {
        texName = ResourceFiles::folderOf(key) + doc["texture"].get<std::string>();
    } else {
        texName = ResourceFiles::replaceExtension(key, ".png");
    }
    Texture2DPtr texture = TextureCache::getInstance().addImage(texName);

    // This creates the sheet's entry even if no frame below is valid, so the sheet then counts as
    // loaded.
    auto& names = _sheets[key];
    std::size_t index = 0;
    for (const auto& f : doc["frames"]) {
        // Counted before the checks, so the logged number is the entry's position from 1, skipped
        // entries included.
        ++index;
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) {
            logError("SpriteFrameCache: frame {} of '{}' has no name", index, key);
            continue;
        }
        const std::string name = f["name"].get<std::string>();
        float r[4];
        // readNumbers must come first: the range tests read r only once it is filled. A zero x or
        // y is fine, a zero width or height is not.
        if (!f.contains("rect") || !readNumbers(f["rect"], 4, r) || r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
            logError("SpriteFrameCache: frame '{}' of '{}' has no valid rect", name, key);
            continue;
        }
        bool rotated = false;
        if (f.contains("rotated")) {
            if (!f["rotated"].is_boolean()) {
                logError("SpriteFrameCache: frame '{}' of '{}': rotated is not true or false", name, key);
                continue;
            }
            rotated = f["rotated"].get<bool>();
        }
        float off[2] = {0, 0};
        if (f.contains("offset") && !readNumbers(f["offset"], 2, off)) {
            logError("SpriteFrameCache: frame '{}' of '{}' has a bad offset", name, key);
            continue;
        }
        // Starts as the rect's size, so an entry without sourceSize is treated as untrimmed.
        float src[2] = {r[2], r[3]};
        if (f.contains("sourceSize") && (!readNumbers(f["sourceSize"], 2, src) || src[0] <= 0 || src[1] <= 0)) {
            logError("SpriteFrameCache: frame '{}' of '{}' has a bad sourceSize", name, key);
            continue;
        }
        auto frame = std::make_shared<SpriteFrame>(texture, Rect{r[0], r[1], r[2], r[3]}, rotated, Vec2{off[0], off[1]},
                                                   Size{src[0], src[1]});
        // A name already in the cache now points to the new frame. Sprites that hold the old one
        // keep it alive through their shared pointer.
        _frames[name] = std::move(frame);
        names.push_back(name);
    }
    // Bad entries are logged and skipped without failing the sheet; only an unusable document
    // returns false.
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view sheet) const {
    return _sheets.find(sheetKey(sheet)) != _sheets.end();
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    auto it = _sheets.find(sheetKey(sheet));
    if (it == _sheets.end()) return;
    for (const auto& name : it->second) {
        auto f = _frames.find(name);
        // The name may already be gone, removed singly or listed twice, hence the lookup first.
        // Erasing drops only the cache's reference, so a sprite still showing the frame is not
        // affected.
        if (f != _frames.end()) _frames.erase(f);
    }
    _sheets.erase(it);
}

// The frame is recorded under no sheet. A null frame is ignored, and an existing name is replaced.
void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, std::string name) {
    if (!frame) return;
    _frames[std::move(name)] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) _frames.erase(it);
}

void SpriteFrameCache::keepSheetResident(std::string_view sheet) {
    // Only the key is stored, so a sheet may be marked before it is loaded; the key is matched
    // against the loaded sheets at each sweep.
    _resident.insert(sheetKey(sheet));
}

std::size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    // The views point into the name strings held by _sheets, so this set must not be used after
    // the loop below starts erasing them.
    std::set<std::string_view, std::less<>> kept;
    for (const auto& sheet : _resident) {
        const auto it = _sheets.find(sheet);
        if (it == _sheets.end()) continue;
        kept.insert(it->second.begin(), it->second.end());
    }
    std::size_t removed = 0;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means the cache is the only owner. A frame shown by one sprite has a count
        // of at least 2 and stays, as do the frames of resident sheets.
        if (it->second.use_count() == 1 && !kept.count(it->first)) {
            it = _frames.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    // Sheets whose frames are all gone count as unloaded.
    for (auto it = _sheets.begin(); it != _sheets.end();) {
        // Names without a frame are dropped first, then the sheet if none is left. A sheet with
        // one of three frames still in use keeps that one name and stays listed.
        std::erase_if(it->second, [this](const std::string& n) { return _frames.find(n) == _frames.end(); });
        it = it->second.empty() ? _sheets.erase(it) : std::next(it);
    }
    return removed;
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _sheets.clear();
    // The resident marks go too, so a sheet loaded again later must be marked again to survive a
    // sweep.
    _resident.clear();
}

}  // namespace engine
