// The row of tabs along the top of the equipment window: one touchable tab
// picture per open tab row, left to right, each carrying the row's label.
// Positions are 1-based, in row order. A tap on a tab (taken when the touch
// ends) that is not the selected one selects it and calls the callback with
// its position; setSelect only marks a position. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/equip/model/EquipModel.h"

namespace engine {
class ImageView;
class Text;
class Widget;
}  // namespace engine

class EquipTopMenu {
public:
    using Callback = std::function<void(int position)>;

    static constexpr float kFirstX = 50.0f;
    static constexpr float kStep = 103.0f;
    static constexpr float kTabWidth = 100.0f;
    static constexpr float kTabHeight = 52.0f;
    static constexpr const char* kFont = "font0.ttf";
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kSelectedPicture = "ui/common_/tab_top_s_2.png";
    static constexpr const char* kPicture = "ui/common_/tab_top_s_1.png";
    static inline const engine::Color3B kSelectedLabel{123, 38, 0};
    static inline const engine::Color3B kLabel{255, 241, 196};
    // Where a tab shows its red dot.
    static constexpr float kDotX = 90.0f;
    static constexpr float kDotY = 48.0f;

    // Builds the tabs of the rows on the parent panel and keeps the callback.
    void create(std::vector<EquipModel::MenuRow> dataList, engine::Widget* parent, Callback callback);
    void setCallBack(Callback callback) { callback_ = std::move(callback); }
    void initView();
    void onClick(int position);
    void setSelect(int position);
    int selected() const { return selected_; }
    // The tab pictures in position order.
    const std::vector<std::shared_ptr<engine::ImageView>>& getMenuList() const { return tabs_; }
    // The label of a tab (1-based), or none.
    std::shared_ptr<engine::Text> label(int position) const;

private:
    std::vector<EquipModel::MenuRow> rows_;
    engine::Widget* parent_ = nullptr;
    Callback callback_;
    std::vector<std::shared_ptr<engine::ImageView>> tabs_;
    std::vector<std::shared_ptr<engine::Text>> labels_;
    int selected_ = 0;
};
