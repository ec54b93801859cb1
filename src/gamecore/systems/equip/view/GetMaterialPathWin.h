// The material source window "getMaterialPathWin": one row per source of a
// material (the source's name, its description, the icon of the feature it
// belongs to and a go button that follows its link), from the material
// source table. The window stays open when a link is followed, under the
// window the link opens.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/equip/config/EquipConfig.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

class GetMaterialPathWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::getMaterialPathWin;
    static constexpr const char* kLayout = "csd/equip/getMaterialPathWin";
    static constexpr float kRowMargin = 5.0f;

    GetMaterialPathWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);

    // Replaces the rows with the sources of the material.
    void setItemId(int itemId);

    const std::vector<EquipConfig::MaterialPathRow>& rows() const { return rows_; }
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    std::shared_ptr<engine::ListView> list_;
    std::vector<EquipConfig::MaterialPathRow> rows_;
};
