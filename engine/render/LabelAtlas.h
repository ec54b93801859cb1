// A label of fixed-size glyphs cut from one image (a character map): the
// glyph of character c is cell (c - startChar) of the image, counted left to
// right, top to bottom, each itemWidth x itemHeight texels. Each character
// takes one cell's width; a character outside the map takes its place and
// draws nothing. A missing image counts as one row of cells.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    struct Glyph {
        char character = 0;
        bool drawn = false;
        Rect source;  // texels in the image
        Rect rect;    // in node space
    };

    static std::shared_ptr<LabelAtlas> create(std::string_view text, std::string_view charMapFile, int itemWidth,
                                              int itemHeight, char startChar);

    void setString(std::string_view text);
    const std::string& getString() const { return _text; }
    const std::vector<Glyph>& getGlyphs() const { return _glyphs; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    const Texture2DPtr& getTexture() const { return _texture; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void layout();

    std::string _text;
    Texture2DPtr _texture;
    int _itemWidth = 0;
    int _itemHeight = 0;
    unsigned char _startChar = '0';
    std::vector<Glyph> _glyphs;
};

}  // namespace engine
