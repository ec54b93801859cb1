// The ring contest's bracket "KuaFuLeiTaiRankWin": one list (heaven or earth,
// by tab) from the sixteen to the champion, with branch marks that show who
// advanced, dimmed eliminated players, place badges of the top four, and the
// cheer for a selected contestant.
// Game thread only.
#pragma once

#include <any>
#include <optional>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"

class KuaFuLeiTaiRankWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::KuaFuLeiTaiRankWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/KuaFuLeiTaiRankWin";
    static constexpr const char* kNotCheerTime = "现在不是助威时间";
    static constexpr const char* kNoSelection = "请选择要助威的选手";
    // A grey light enough for the dark words on a dimmed plate to read.
    static inline const engine::Color3B kDimmed{0xC8, 0xC8, 0xC8};
    // Slots per drawn stage (stage 4 has none).
    static constexpr std::array<int, 5> kSlots{16, 8, 4, 0, 1};
    static constexpr std::array<int, 3> kBranches{8, 4, 2};

    KuaFuLeiTaiRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<KuaFuLeiTaiRankWin> find();

    void SetSelectTab(int index);
    void OnClickItem(int stage, int position);
    void UpdateRankList();
    void SetItemData(engine::Widget& slot, const KuaFuLeiTaiModel::Entry& entry, int stage, int position);
    // The cheer button.
    void pressZhuWei();

    int selectedTab() const { return cur_select_tab_; }
    std::optional<std::pair<int, int>> selectedItem() const;
    engine::WidgetPtr slot(int stage, int position) const;
    engine::WidgetPtr branch(int stage, int k) const;

private:
    int cur_select_tab_ = 0;
    std::optional<int> cur_select_item_type_;
    std::optional<int> cur_select_item_index_;
};
