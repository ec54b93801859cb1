// Images drawn by widgets: where they come from and how they are drawn.
//
// A widget names an image by path and kind (a file, or a frame of a loaded
// sprite sheet). The image provider turns that into a texture and a source
// rectangle. The default provider takes frames from the sprite-frame cache
// (a name the cache lacks is looked for as a file) and files from the texture
// cache, so widgets and sprites share one texture per image; a test or tool
// may install another provider, which then serves every widget.
//
// Missing images are not errors: they give a usable texture (drawn as a
// placeholder on the desktop, recorded headless) with found = false and no
// size, and the widget keeps the size it was given.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// What the provider gives for one image.
struct ImageFrame {
    TextureId texture = kNoTexture;
    // Part of the texture in texels, origin top-left; empty means the whole texture.
    Rect source;
    // The source is stored rotated by 90 degrees clockwise (atlases).
    bool rotated = false;
    // The image's full (untrimmed) size in design units; empty when not known.
    Size size;
    // Where the source rectangle lies inside the full size, origin bottom-left;
    // empty means it covers the full size.
    Rect trimmed;
    bool found = false;
    // Keeps the texture alive while a widget shows the image.
    std::shared_ptr<void> keepAlive;

    bool valid() const { return texture != kNoTexture; }
};

using ImageProvider = std::function<ImageFrame(const std::string& path, TextureResType type)>;

// Replaces the provider; an empty function restores the default one.
void setImageProvider(ImageProvider provider);
// The image through the current provider; an empty path or no renderer gives an invalid frame.
ImageFrame loadUiImage(const std::string& path, TextureResType type);

// One image slot of a widget: the path asked for and the frame it resolved
// to. Resolution waits until a renderer exists.
class UiImage {
public:
    // Sets the image; an empty path clears it. Returns true when the frame is
    // known now (a renderer exists).
    bool load(std::string path, TextureResType type);
    void clear();
    // Resolves a pending load once a renderer exists.
    void resolve();

    const std::string& path() const { return _path; }
    TextureResType type() const { return _type; }
    bool empty() const { return _path.empty(); }
    bool isResolved() const { return _resolved; }
    const ImageFrame& frame() const { return _frame; }
    // The image's size when known, else an empty size.
    Size size() const;

private:
    std::string _path;
    TextureResType _type = TextureResType::File;
    ImageFrame _frame;
    bool _resolved = false;
};

struct ImageDrawOptions {
    Color4B color = Color4B::WHITE;
    ProgramId program = kStandardProgram;
    BlendMode blend = BlendMode::Normal;
    bool flipX = false;
    bool flipY = false;
    // Nine-slice drawing with the given centre rectangle (in image units,
    // origin top-left); an empty rectangle takes the middle third.
    bool scale9 = false;
    Rect capInsets;
};

// Draws the image stretched over `dest` (node space). An unresolved or
// invalid image draws nothing.
void drawUiImage(Renderer& renderer, const UiImage& image, const Rect& dest, const AffineTransform& toWorld,
                 const ImageDrawOptions& options);

// Draws a horizontal part of the image: the left (or right) `fraction` of it,
// as a progress bar does, over the same part of `dest`.
void drawUiImagePart(Renderer& renderer, const UiImage& image, const Rect& dest, float fraction, bool fromRight,
                     const AffineTransform& toWorld, const ImageDrawOptions& options);

// A solid quad.
void drawSolidRect(Renderer& renderer, const Rect& rect, const AffineTransform& toWorld, Color4B color);

}  // namespace engine
