/*
 * Draws a string as a row of equal cells cut from one image, where a byte's distance from the
 * start character picks its cell. The natural size comes from the cell size and the byte count
 * alone, so it is known before the image is resolved. prepareToDraw must have resolved the map
 * before draw shows anything.
 */
#include "engine/ui/TextAtlas.h"

#include <utility>

namespace engine {

TextAtlas::TextAtlas() {
    _ignoreSize = true;
}

std::shared_ptr<TextAtlas> TextAtlas::create(std::string text, std::string charMapFile, int itemWidth, int itemHeight,
                                             std::string startCharMap) {
    auto atlas = create();
    atlas->setProperty(std::move(text), std::move(charMapFile), itemWidth, itemHeight, std::move(startCharMap));
    return atlas;
}

void TextAtlas::setProperty(std::string text, std::string charMapFile, int itemWidth, int itemHeight,
                            std::string startCharMap) {
    // Negative sizes become 0, which both measuring and drawing treat as nothing to show.
    _itemWidth = itemWidth > 0 ? itemWidth : 0;
    _itemHeight = itemHeight > 0 ? itemHeight : 0;
    _startChar = startCharMap.empty() ? '0' : startCharMap[0];
    _map.load(std::move(charMapFile), TextureResType::File);
    // Assigned directly rather than through setString, which would skip the size update for an
    // unchanged text although the cell size may be new.
    _text = std::move(text);
    rendererSizeChanged();
}

void TextAtlas::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    rendererSizeChanged();
}

Size TextAtlas::getVirtualRendererSize() const {
    if (_text.empty() || _itemWidth == 0 || _itemHeight == 0) return {};
    // One cell for each byte: "12:30" with cells of 20 by 30 measures 100 by 30. A multi-byte
    // UTF-8 character takes several cells.
    return Size(static_cast<float>(_itemWidth) * static_cast<float>(_text.size()), static_cast<float>(_itemHeight));
}

void TextAtlas::prepareToDraw() {
    if (!_map.empty() && !_map.isResolved()) _map.resolve();
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_map.isResolved() || !_map.frame().valid() || _itemWidth == 0 || _itemHeight == 0) return;
    const ImageFrame& f = _map.frame();
    Rect source = f.source;
    // A frame without a source rectangle uses the whole image.
    if (source.size.empty() && !f.size.empty()) source = Rect(0, 0, f.size.width, f.size.height);
    // Without a known image size the map is taken as one row.
    const int columns =
        source.size.width >= static_cast<float>(_itemWidth) ? static_cast<int>(source.size.width) / _itemWidth : 0;
    const int rows =
        source.size.height >= static_cast<float>(_itemHeight) ? static_cast<int>(source.size.height) / _itemHeight : 0;
    // The glyphs fill the box: a fixed size stretches them.
    const Size s = getContentSize();
    // An empty text would divide by zero here.
    const float cellW = _text.empty() ? 0.0f : s.width / static_cast<float>(_text.size());
    const float cellH = s.height;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // The unsigned casts keep bytes above 127 from turning negative. With start '0', the
        // character '7' has index 7; in a map of 5 columns that is column 2 of row 1.
        const int index = static_cast<unsigned char>(_text[i]) - static_cast<unsigned char>(_startChar);
        // A skipped character leaves a gap, since positions follow i and not the number of glyphs
        // drawn.
        if (index < 0) continue;
        const int col = columns > 0 ? index % columns : index;
        const int row = columns > 0 ? index / columns : 0;
        // With an unknown height rows is 0 and this bound is not applied; otherwise characters
        // past the last row are left out.
        if (rows > 0 && row >= rows) continue;
        QuadCommand q;
        q.texture = f.texture;
        q.source = Rect(source.origin.x + static_cast<float>(col * _itemWidth),
                        source.origin.y + static_cast<float>(row * _itemHeight), static_cast<float>(_itemWidth),
                        static_cast<float>(_itemHeight));
        q.rect = Rect(cellW * static_cast<float>(i), 0, cellW, cellH);
        q.transform = toWorld;
        q.color = displayedColor4B();
        q.program = getProgram();
        renderer.drawQuad(q);
    }
}

void TextAtlas::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const TextAtlas*>(&model);
    if (!m) return;
    _itemWidth = m->_itemWidth;
    _itemHeight = m->_itemHeight;
    _startChar = m->_startChar;
    _text = m->_text;
    // Loads by path and type, so the copy resolves its own map in prepareToDraw.
    if (!m->_map.empty()) _map.load(m->_map.path(), m->_map.type());
}

}  // namespace engine
