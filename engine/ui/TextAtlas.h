// Digits (or any characters) drawn from a character map image: a grid of
// cells of item width by item height, read left to right and top to bottom,
// the first cell holding the start character. Characters outside the map are
// skipped but keep their cell of space.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    TextAtlas();
    static std::shared_ptr<TextAtlas> create() { return std::make_shared<TextAtlas>(); }
    static std::shared_ptr<TextAtlas> create(std::string text, std::string charMapFile, int itemWidth, int itemHeight,
                                             std::string startCharMap);

    // `startCharMap` gives the first cell's character as its first byte.
    void setProperty(std::string text, std::string charMapFile, int itemWidth, int itemHeight,
                     std::string startCharMap);
    void setString(std::string text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const { return _text.size(); }
    const std::string& getCharMapFile() const { return _map.path(); }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    char getStartChar() const { return _startChar; }

    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    UiImage _map;
    std::string _text;
    int _itemWidth = 0;
    int _itemHeight = 0;
    char _startChar = '0';
};

}  // namespace engine
