// One group of the compose menu with its two levels below: the group entry
// ("BigTypeNode"), its subgroups and, under the subgroup opened last, that
// subgroup's products. Tapping the group opens or shuts its subgroups;
// tapping a subgroup opens its products (the subgroup opened last shuts
// again); tapping a product highlights it and calls the menu callback with
// its id.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/compose/ComposeModel.h"

namespace engine {
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class ComposeMenuItem {
public:
    using Callback = std::function<void(int id, bool fromTap)>;
    static constexpr float kWidth = 244.0f;
    static constexpr float kHeight = 61.0f;

    ComposeMenuItem();

    void setMenuItemData(const ComposeModel::Entry& entry, Callback callback,
                         std::shared_ptr<engine::ListView> scrollView, int index);
    void setSelect(bool selected);
    void setOpenSubMenu(bool open);
    void onSubMenuClick(bool fromTap, int k);
    void setOpenMoreSubMenu(bool grow, bool open, std::optional<int> subgroupId);
    void onMoreSubMenuClick(int n);
    void setSubSelect(int) {}

    // The entries whose red dots follow a product id: (subgroup, product, group).
    using RedPointEntries = std::vector<std::shared_ptr<engine::Widget>>;
    const std::map<int, RedPointEntries>& getRedPointList() const { return redPoints_; }

    std::shared_ptr<engine::Layout> view;
    int id() const { return id_; }
    bool isOpen() const { return open_; }
    // The subgroup (from 1) whose products show, 0 for none.
    int openSubgroup() const { return moreOpen_ ? lastSub_ : 0; }
    // Product entry n (from 1, in build order) and whether it is highlighted.
    bool isProductSelected(int n) const;
    int productId(int n) const;
    bool isProductShown(int n) const;
    // The group entry, a tap on it.
    void onTopTap();
    void onSubTap(int k) { onSubMenuClick(true, k); }

private:
    struct Sub {
        int id = 0;
        std::shared_ptr<engine::Layout> node;
        std::shared_ptr<engine::ImageView> selected;
        std::shared_ptr<engine::ImageView> normal;
        std::shared_ptr<engine::Text> title;
        std::vector<int> products;  // indexes into products_
    };
    struct Product {
        int id = 0;
        int sub = 0;
        std::shared_ptr<engine::Layout> node;
        std::shared_ptr<engine::ImageView> selected;
    };
    void createSubMenu(const std::vector<ComposeModel::Entry>& children);

    int id_ = 0;
    int index_ = 0;
    std::optional<std::string> tips_;
    Callback callback_;
    std::weak_ptr<engine::ListView> scroll_;
    std::shared_ptr<engine::Layout> top_;
    std::shared_ptr<engine::ImageView> topBg_;
    std::shared_ptr<engine::Layout> container_;
    std::vector<Sub> subs_;
    std::vector<Product> products_;
    std::map<int, RedPointEntries> redPoints_;
    bool open_ = false;
    bool moreOpen_ = false;
    int lastSub_ = 0;
};
