// Sprite frames: a rectangle of a texture with the trimming data of an atlas,
// and the cache that reads sheets of them.
//
// Sheet files are our own JSON next to the image (see docs/engine.md):
//   { "texture": "0.png",
//     "frames": [ { "name": "ui/fonteffect/r0.png", "rect": [x, y, w, h],
//                   "rotated": false, "offset": [ox, oy], "sourceSize": [w, h] } ] }
// A sheet named with another extension (".plist") is read from the file of
// the same name with ".json".
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame {
public:
    // `rect` in texels (origin top-left) with the frame's upright size;
    // `rotated`: stored turned 90 degrees clockwise in the texture; `offset`:
    // the trimmed rectangle's centre relative to the untrimmed centre (y up);
    // `originalSize`: the untrimmed size (empty: the rect's size).
    SpriteFrame(Texture2DPtr texture, Rect rect, bool rotated = false, Vec2 offset = {}, Size originalSize = {});

    static std::shared_ptr<SpriteFrame> create(const std::string& file, Rect rect);
    static std::shared_ptr<SpriteFrame> createWithTexture(Texture2DPtr texture, Rect rect, bool rotated = false,
                                                          Vec2 offset = {}, Size originalSize = {});

    const Texture2DPtr& getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    Vec2 getOffset() const { return _offset; }
    Size getOriginalSize() const { return _originalSize; }

private:
    Texture2DPtr _texture;
    Rect _rect;
    bool _rotated;
    Vec2 _offset;
    Size _originalSize;
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    static void resetInstance();

    // Reads a sheet and adds its frames (an existing name is replaced). The
    // texture is `texturePath` when given, else the sheet's "texture" entry
    // (relative to the sheet's folder), else the sheet's name with ".png".
    // False (logged) when the sheet file is missing or unreadable; bad frame
    // entries are logged and skipped.
    bool addSpriteFramesWithFile(std::string_view sheet, std::string_view texturePath = {});
    // The same from sheet text already in memory (`sheetName` keys the frames for removal).
    bool addSpriteFramesWithJson(std::string_view json, std::string_view sheetName, std::string_view texturePath);
    bool isSpriteFramesWithFileLoaded(std::string_view sheet) const;
    void removeSpriteFramesFromFile(std::string_view sheet);

    void addSpriteFrame(SpriteFramePtr frame, std::string name);
    // nullptr when no frame has that name.
    SpriteFramePtr getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    // Drops every frame that only the cache holds, but for the frames of the
    // sheets kept resident; returns how many.
    std::size_t removeUnusedSpriteFrames();
    // The frames of the sheet (loaded now or later) stay when unused ones are
    // dropped: a sheet loaded ahead for pictures built later by name.
    void keepSheetResident(std::string_view sheet);
    void removeSpriteFrames();
    std::size_t frameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    static std::string sheetKey(std::string_view sheet);

    std::map<std::string, SpriteFramePtr, std::less<>> _frames;
    // Sheet -> names of the frames it added.
    std::map<std::string, std::vector<std::string>, std::less<>> _sheets;
    std::set<std::string, std::less<>> _resident;
};

}  // namespace engine
