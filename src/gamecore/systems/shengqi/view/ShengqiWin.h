// The holy artifact window "ShengqiWin": one tab per artifact open at the hero's level, and the selected
// artifact in one of two panels: the artifact panel (model, four totems, attributes with the gain of the next
// step, fight value, skill and the cost of activation or the next totem) and, once enough totems are active,
// the soul-binding panel (level, five star elements, attributes and gain, the special attribute, fight value
// and the cost of the next star). Replies refresh it through showDetail, which ignores other artifacts.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class CsbFileEffect;

class ShengqiWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShengqiWin;
    static constexpr const char* kLayout = "shengqi/ShengqiWin";
    static constexpr const char* kActivate = "圣器激活";
    static constexpr const char* kTotem = "图腾激活";

    ShengqiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    void selectTab(std::size_t i);
    void showDetail(int shengqiId);
    void clickChange();
    void clickJihuo();
    void clickFuhun();

    // ---- what the window shows: the artifact selected, its tabs, the model shown ----
    std::optional<int> selected() const { return selected_; }
    std::size_t tabCount() const { return tabs_.size(); }
    int modelShown() const { return modelShown_; }

private:
    void refreshModel();
    void refreshChange();
    void refreshArtifact();
    void refreshFuhun();
    void attrRows(const char* name, const char* value, const char* next, const char* flag,
                  const ShengqiModel::Lists& lists, bool alwaysPlus);
    void costSlot(const char* holder, const std::optional<ShengqiConfig::Cost>& cost);

    struct Tab {
        int id = 0;
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::Button> button;
    };
    std::vector<Tab> tabs_;
    std::optional<std::size_t> highlighted_;
    std::optional<int> selected_;
    std::optional<int> asked_;
    std::optional<ShengqiModel::Info> shown_;
    int modelShown_ = 0;
    std::array<std::shared_ptr<CsbFileEffect>, 5> elementEffects_;
    std::array<std::shared_ptr<CsbFileEffect>, 2> modelEffects_;
    std::shared_ptr<BagSlot> jihuoSlot_;
    std::shared_ptr<BagSlot> fuhunSlot_;
};
