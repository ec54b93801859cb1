/*
 * Splits a string into fixed-size cells and draws the matching cells of one character map image.
 * The work is done in layout, which setString runs each time to rebuild the glyph list and content
 * size; draw just turns that list into quads. Cell size, start character and texture must be set
 * before layout runs, which create ensures by calling setString last.
 */
#include "engine/render/LabelAtlas.h"

#include <algorithm>

#include "engine/backend/Renderer.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<LabelAtlas> LabelAtlas::create(std::string_view text, std::string_view charMapFile, int itemWidth,
                                               int itemHeight, char startChar) {
    auto label = std::make_shared<LabelAtlas>();
    if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > 4096 || itemHeight > 4096) {
        logError("LabelAtlas: glyphs of {}x{} for '{}' are not valid", itemWidth, itemHeight, charMapFile);
        // Bad sizes are logged and brought into 1 to 4096, so a label is still returned and layout
        // never divides by zero.
        itemWidth = std::max(itemWidth, 1);
        itemHeight = std::max(itemHeight, 1);
        itemWidth = std::min(itemWidth, 4096);
        itemHeight = std::min(itemHeight, 4096);
    }
    label->_itemWidth = itemWidth;
    label->_itemHeight = itemHeight;
    label->_startChar = static_cast<unsigned char>(startChar);
    label->_texture = TextureCache::getInstance().addImage(charMapFile);
    label->setString(text);
    return label;
}

void LabelAtlas::setString(std::string_view text) {
    _text = std::string(text);
    layout();
}

void LabelAtlas::layout() {
    _glyphs.clear();
    const bool known = _texture && _texture->isFound() && _texture->getPixelsWide() > 0;
    // Without a usable image the row is made so long that any character from the start character
    // on counts as drawn. An image smaller than one cell still counts as one column and one row.
    const int columns = known ? std::max(1, _texture->getPixelsWide() / _itemWidth) : 1 << 20;
    const int rows = known ? std::max(1, _texture->getPixelsHigh() / _itemHeight) : 1;
    float x = 0;
    for (char ch : _text) {
        Glyph g;
        g.character = ch;
        // Unsigned values keep bytes above 127 from turning negative. With start '0' and 10
        // columns, '7' gives index 7, while ':' gives 10, which is column 0 of row 1.
        const int index = static_cast<int>(static_cast<unsigned char>(ch)) - static_cast<int>(_startChar);
        g.rect = {x, 0, static_cast<float>(_itemWidth), static_cast<float>(_itemHeight)};
        if (index >= 0 && index < columns * rows) {
            g.drawn = true;
            g.source = {static_cast<float>((index % columns) * _itemWidth),
                        static_cast<float>((index / columns) * _itemHeight), static_cast<float>(_itemWidth),
                        static_cast<float>(_itemHeight)};
        }
        _glyphs.push_back(g);
        // Advances for undrawn characters too, so they leave a gap of one cell.
        x += static_cast<float>(_itemWidth);
    }
    setContentSize({x, _text.empty() ? 0.0f : static_cast<float>(_itemHeight)});
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_texture) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (const auto& g : _glyphs) {
        if (!g.drawn) continue;
        QuadCommand q;
        q.texture = _texture->getName();
        q.source = g.source;
        q.rect = g.rect;
        q.transform = toWorld;
        q.color = color;
        renderer.drawQuad(q);
    }
}

}  // namespace engine
