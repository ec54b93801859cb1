/*
 * Turns an image path into a frame and draws that frame as quads. UiImage resolves its path once
 * the director has a renderer, through the installed provider or else the sprite-frame and texture
 * caches. The draw functions skip images that are unresolved or invalid, then stretch the frame,
 * cut it into nine slices or show a fraction of it. Destination rectangles have y up while source
 * rectangles run from the top down, which shapes the nine-slice tables.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/UiImageUniforms.h"

namespace engine {

namespace {

ImageFrame fromTexture(const Texture2DPtr& texture) {
    ImageFrame frame;
    if (!texture) return frame;
    frame.texture = texture->getName();
    frame.found = texture->isFound();
    // A missing image's placeholder size is nobody's size: the widget keeps its own.
    if (frame.found) frame.size = texture->getContentSize();
    // Holds the texture for as long as the frame exists; the frame otherwise carries just its
    // name.
    frame.keepAlive = texture;
    return frame;
}

ImageFrame fromSpriteFrame(const SpriteFramePtr& f) {
    ImageFrame frame;
    const Texture2DPtr& texture = f->getTexture();
    if (!texture) return frame;
    frame.texture = texture->getName();
    frame.found = texture->isFound();
    frame.source = f->getRect();
    frame.rotated = f->isRotated();
    const Size rect = f->getRect().size;
    // A sprite frame without an original size counts as untrimmed, so its own rectangle gives the
    // size.
    frame.size = f->getOriginalSize().empty() ? rect : f->getOriginalSize();
    // Works out where the trimmed picture sits inside the full one, from the lower-left corner. An
    // original of 100 by 80 trimmed to 60 by 40 with offset (5, -10) gives x = 20 + 5 = 25 and y =
    // 20 - 10 = 10.
    if (frame.size != rect) {
        // The offset is the trimmed centre relative to the untrimmed centre, y up.
        frame.trimmed = Rect((frame.size.width - rect.width) * 0.5f + f->getOffset().x,
                             (frame.size.height - rect.height) * 0.5f + f->getOffset().y, rect.width, rect.height);
    }
    frame.keepAlive = f;
    return frame;
}

// Frames come from the sprite-frame cache; a name it lacks, and every file,
// from the texture cache, which shares each image with the sprites.
ImageFrame loadFromCaches(const std::string& path, TextureResType type) {
    if (type == TextureResType::Frame) {
        if (auto f = SpriteFrameCache::getInstance().getSpriteFrameByName(path)) return fromSpriteFrame(f);
    }
    return fromTexture(TextureCache::getInstance().addImage(path));
}

ImageProvider& currentProvider() {
    // Built on first use, so a provider can be installed even during static initialisation.
    static ImageProvider provider;
    return provider;
}

struct Cell {
    Rect dest;
    Rect source;
};

// The source rectangle in texels and the image's size in image units.
bool sourceGeometry(const ImageFrame& f, Rect& source, Size& imageSize) {
    source = f.source;
    imageSize = f.size;
    // Either value can stand in for the other: no source means the whole image, no size means the
    // size of the source. With neither known there is nothing to slice or crop, and callers fall
    // back to stretching.
    if (source.size.empty()) {
        if (imageSize.empty()) return false;
        source = Rect(0, 0, imageSize.width, imageSize.height);
    }
    if (imageSize.empty()) imageSize = source.size;
    return true;
}

// Fills in what the quads of one image share; the caller still has to set rect and, where needed,
// source. Just the pointer to the uniforms is stored, so the vector must live at least until
// drawQuad is called.
QuadCommand baseQuad(const ImageFrame& f, const AffineTransform& toWorld, const ImageDrawOptions& o,
                     const std::vector<ProgramUniform>* uniforms = nullptr) {
    QuadCommand q;
    q.texture = f.texture;
    q.sourceRotated = f.rotated;
    q.flipX = o.flipX;
    q.flipY = o.flipY;
    q.transform = toWorld;
    q.color = o.color;
    q.blend = o.blend;
    q.program = o.program;
    q.uniforms = uniforms;
    return q;
}

void drawStretched(Renderer& renderer, const ImageFrame& f, const Rect& dest, const AffineTransform& toWorld,
                   const ImageDrawOptions& o,
                   const std::vector<ProgramUniform>* uniforms = nullptr) {
    QuadCommand q = baseQuad(f, toWorld, o, uniforms);
    q.source = f.source;
    q.rect = dest;
    // Keeps the transparent margin of a trimmed frame by drawing into the matching part of dest. A
    // 100 by 80 frame with its picture at (25, 10), 60 by 40, drawn into 200 by 160 at the origin,
    // fills (50, 20) with 120 by 80.
    if (!f.trimmed.size.empty() && !f.size.empty()) {
        const float sx = dest.size.width / f.size.width;
        const float sy = dest.size.height / f.size.height;
        float tx = f.trimmed.origin.x;
        float ty = f.trimmed.origin.y;
        // Flipping swaps the margins as well: in that example the left margin becomes 100 - 85 =
        // 15, so the picture starts at x = 30.
        if (o.flipX) tx = f.size.width - (f.trimmed.origin.x + f.trimmed.size.width);
        if (o.flipY) ty = f.size.height - (f.trimmed.origin.y + f.trimmed.size.height);
        q.rect = Rect(dest.origin.x + tx * sx, dest.origin.y + ty * sy, f.trimmed.size.width * sx,
                      f.trimmed.size.height * sy);
    }
    renderer.drawQuad(q);
}

void drawNineSlice(Renderer& renderer, const ImageFrame& f, const Rect& dest, const AffineTransform& toWorld,
                   const ImageDrawOptions& o,
                   const std::vector<ProgramUniform>* uniforms = nullptr) {
    Rect source;
    Size image;
    // Rotated frames are not sliced, because the cell arithmetic below assumes an upright source.
    if (f.rotated || !sourceGeometry(f, source, image)) {
        drawStretched(renderer, f, dest, toWorld, o, uniforms);
        return;
    }
    Rect caps = o.capInsets;
    // Cap insets describe the stretchable centre, measured from the image's top-left corner;
    // without them the middle third is used.
    if (caps.size.empty())
        caps = Rect(image.width / 3.0f, image.height / 3.0f, image.width / 3.0f, image.height / 3.0f);
    // The origin is clamped first, since the limits for width and height depend on it. After this
    // no border can be negative.
    caps.origin.x = std::clamp(caps.origin.x, 0.0f, image.width);
    caps.origin.y = std::clamp(caps.origin.y, 0.0f, image.height);
    caps.size.width = std::clamp(caps.size.width, 0.0f, image.width - caps.origin.x);
    caps.size.height = std::clamp(caps.size.height, 0.0f, image.height - caps.origin.y);

    // Border widths in image units, then in destination units (shrunk in
    // proportion when the destination is smaller than both borders).
    const float left = caps.origin.x;
    const float right = image.width - caps.origin.x - caps.size.width;
    const float top = caps.origin.y;
    const float bottom = image.height - caps.origin.y - caps.size.height;
    // Borders of 20 and 20 in a destination 30 wide get kx = 0.75, so each shrinks to 15 and the
    // middle column has no width left.
    const float kx = (left + right) > dest.size.width && left + right > 0 ? dest.size.width / (left + right) : 1.0f;
    const float ky = (top + bottom) > dest.size.height && top + bottom > 0 ? dest.size.height / (top + bottom) : 1.0f;
    const float dl = left * kx;
    const float dr = right * kx;
    const float dt = top * ky;
    const float db = bottom * ky;
    // Image units and texels can differ, so source cells are scaled by this ratio.
    const float texX = source.size.width / image.width;
    const float texY = source.size.height / image.height;

    const std::array<float, 3> destX{dest.origin.x, dest.origin.x + dl, dest.getMaxX() - dr};
    const std::array<float, 3> destW{dl, std::max(0.0f, dest.size.width - dl - dr), dr};
    // Destination rows bottom-up; source rows top-down.
    const std::array<float, 3> destY{dest.origin.y, dest.origin.y + db, dest.getMaxY() - dt};
    const std::array<float, 3> destH{db, std::max(0.0f, dest.size.height - db - dt), dt};
    const std::array<float, 3> srcX{source.origin.x, source.origin.x + left * texX,
                                    source.origin.x + (caps.origin.x + caps.size.width) * texX};
    const std::array<float, 3> srcW{left * texX, caps.size.width * texX, right * texX};
    // Index 0 is the bottom row here, as in destY, although it lies furthest down the texture. The
    // order of the destination and source arrays has to stay matched.
    const std::array<float, 3> srcY{source.origin.y + (caps.origin.y + caps.size.height) * texY,
                                    source.origin.y + top * texY, source.origin.y};
    const std::array<float, 3> srcH{bottom * texY, caps.size.height * texY, top * texY};

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Drops cells without area, such as the borders of insets that touch the image's edge.
            if (destW[col] <= 0.0f || destH[row] <= 0.0f || srcW[col] <= 0.0f || srcH[row] <= 0.0f) continue;
            Rect d(destX[col], destY[row], destW[col], destH[row]);
            // Mirrors the cell's place, while the flip flag from baseQuad mirrors its content;
            // both are needed. In a destination from 0 to 100, the cell from 0 to 20 moves to 80.
            if (o.flipX) d.origin.x = dest.origin.x + dest.getMaxX() - d.getMaxX();
            if (o.flipY) d.origin.y = dest.origin.y + dest.getMaxY() - d.getMaxY();
            QuadCommand q = baseQuad(f, toWorld, o, uniforms);
            q.rect = d;
            q.source = Rect(srcX[col], srcY[row], srcW[col], srcH[row]);
            renderer.drawQuad(q);
        }
    }
}

}  // namespace

// Affects later loads; an image already resolved keeps its frame until it is loaded again. An
// empty provider brings back the caches.
void setImageProvider(ImageProvider provider) {
    currentProvider() = std::move(provider);
}

ImageFrame loadUiImage(const std::string& path, TextureResType type) {
    if (path.empty()) return {};
    if (const auto& p = currentProvider()) return p(path, type);
    return loadFromCaches(path, type);
}

// Returns whether the path was resolved, not whether the picture was found. An empty path counts
// as success and leaves the image empty.
bool UiImage::load(std::string path, TextureResType type) {
    _path = std::move(path);
    _type = type;
    _frame = {};
    _resolved = false;
    if (_path.empty()) return true;
    resolve();
    return _resolved;
}

void UiImage::clear() {
    _path.clear();
    _frame = {};
    _resolved = false;
}

void UiImage::resolve() {
    if (_resolved || _path.empty()) return;
    Director* d = Director::current();
    // Stays unresolved without a renderer, so that the call can be repeated later, as
    // EditBox::prepareToDraw does.
    if (!d || !d->getRenderer()) return;
    _frame = loadUiImage(_path, _type);
    _resolved = true;
}

Size UiImage::size() const {
    if (!_resolved) return {};
    // A frame that came without a size reports its source rectangle instead.
    if (!_frame.size.empty()) return _frame.size;
    return _frame.source.size;
}

void drawUiImage(Renderer& renderer, const UiImage& image, const Rect& dest, const AffineTransform& toWorld,
                 const ImageDrawOptions& options) {
    if (!image.isResolved() || !image.frame().valid() || dest.size.empty()) return;
    if (options.scale9) {
        drawNineSlice(renderer, image.frame(), dest, toWorld, options);
    } else {
        drawStretched(renderer, image.frame(), dest, toWorld, options);
    }
}

void drawUiImagePart(Renderer& renderer, const UiImage& image, const Rect& dest, float fraction, bool fromRight,
                     const AffineTransform& toWorld, const ImageDrawOptions& options) {
    // The explicit null selects the overload that takes uniforms, so this does not call itself.
    drawUiImagePart(renderer, image, dest, fraction, fromRight, toWorld, options, nullptr);
}

void drawUiImagePart(Renderer& renderer, const UiImage& image, const Rect& dest, float fraction, bool fromRight,
                     const AffineTransform& toWorld, const ImageDrawOptions& options,
                     const std::vector<ProgramUniform>* uniforms) {
    if (!image.isResolved() || !image.frame().valid() || dest.size.empty()) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0.0f) return;
    // A quarter of a 200 wide destination is 50 wide, starting at its left edge, or 150 further in
    // with fromRight.
    const float w = dest.size.width * fraction;
    const Rect part(fromRight ? dest.getMaxX() - w : dest.origin.x, dest.origin.y, w, dest.size.height);
    if (options.scale9) {
        // The whole image is sliced into the narrower part, so both end caps stay visible at any
        // fraction that leaves them room.
        drawNineSlice(renderer, image.frame(), part, toWorld, options, uniforms);
        return;
    }
    const ImageFrame& f = image.frame();
    Rect source;
    Size imageSize;
    if (f.rotated || !sourceGeometry(f, source, imageSize)) {
        // Without a known source size the whole texture stands in for the part.
        drawStretched(renderer, f, part, toWorld, options, uniforms);
        return;
    }
    QuadCommand q = baseQuad(f, toWorld, options, uniforms);
    // Crops the source by the same fraction, so the picture is uncovered and not squeezed: a
    // quarter of a source 80 wide shows 20, taken from 60 onwards with fromRight.
    const float sw = source.size.width * fraction;
    q.source = Rect(fromRight ? source.getMaxX() - sw : source.origin.x, source.origin.y, sw, source.size.height);
    q.rect = part;
    renderer.drawQuad(q);
}

void drawSolidRect(Renderer& renderer, const Rect& rect, const AffineTransform& toWorld, Color4B color) {
    // Nothing would be seen of an empty or fully transparent rectangle, so no quad is issued.
    if (rect.size.empty() || color.a == 0) return;
    QuadCommand q;
    q.texture = kNoTexture;
    q.rect = rect;
    q.transform = toWorld;
    q.color = color;
    renderer.drawQuad(q);
}

}  // namespace engine
