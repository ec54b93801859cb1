/*
 * Builds and drives one group of the compose menu: a top row, with subgroups and their products
 * folding out below it. setMenuItemData must run first, since it creates the rows that the other
 * methods use. A tap on the top row only reports the group's id, and the owner answers through
 * setSelect; subgroup taps are handled here, and product taps report the product's id. Folding
 * goes through setOpenMoreSubMenu, which places the rows again and resizes the view for the list.
 */
#include "gamecore/systems/compose/ComposeMenuItem.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

using Touch = engine::Widget::TouchEventType;

const engine::Color3B kTopColour{129, 56, 13};
const engine::Color3B kSubColour{50, 55, 59};
const engine::Color3B kWhite{255, 255, 255};

std::shared_ptr<engine::ImageView> image(const std::string& path, engine::Layout& parent, bool visible) {
    auto img = engine::ImageView::create(path);
    img->setScale9Enabled(true);
    img->setContentSize({ComposeMenuItem::kWidth, ComposeMenuItem::kHeight});
    img->setAnchorPoint({0.5f, 0.5f});
    img->setPosition({ComposeMenuItem::kWidth / 2, ComposeMenuItem::kHeight / 2});
    img->setVisible(visible);
    parent.addChild(img);
    return img;
}

std::shared_ptr<engine::Text> title(const std::string& text, engine::Layout& parent, engine::Color3B colour) {
    auto t = engine::Text::create(text, "font0.ttf", 23.0f);
    t->setTextColor(engine::Color4B(colour));
    t->setAnchorPoint({0.5f, 0.5f});
    t->setPosition({ComposeMenuItem::kWidth / 2, ComposeMenuItem::kHeight / 2});
    // The z order keeps the text above the row's images, which are added without one.
    parent.addChild(t, 1);
    return t;
}

std::shared_ptr<engine::Layout> entry(std::function<void()> onTap) {
    auto node = engine::Layout::create();
    node->setContentSize({ComposeMenuItem::kWidth, ComposeMenuItem::kHeight});
    // Anchored at the top left, a row's position is its upper edge, which the layout in
    // setOpenMoreSubMenu counts on.
    node->setAnchorPoint({0.0f, 1.0f});
    node->setTouchEnabled(true);
    node->addTouchEventListener([fn = std::move(onTap)](engine::Widget*, Touch type) {
        // Only a touch that ends on the row counts; a cancelled one does nothing.
        if (type == Touch::Ended) fn();
    });
    return node;
}

}  // namespace

ComposeMenuItem::ComposeMenuItem() : view(engine::Layout::create()) {
    view->setContentSize({kWidth, kHeight});
}

void ComposeMenuItem::setMenuItemData(const ComposeModel::Entry& data, Callback callback,
                                      std::shared_ptr<engine::ListView> scrollView, int index) {
    id_ = data.id;
    callback_ = std::move(callback);
    scroll_ = scrollView;
    tips_ = data.tips;
    index_ = index;
    top_ = entry([this] { onTopTap(); });
    top_->setName("BigTypeNode");
    topBg_ = image("ui/common_2/long_btn_normal_1.png", *top_, true);
    title(data.text, *top_, kTopColour);
    view->addChild(top_, 2);
    createSubMenu(data.children);
    // Starts folded: without grow the view is one row high.
    setOpenMoreSubMenu(false, false, std::nullopt);
}

void ComposeMenuItem::onTopTap() {
    // An entry with tips only shows that text. The callback is not called, so the selection stays
    // as it was.
    if (tips_) {
        ChatModel::instance().showText(*tips_);
        return;
    }
    if (callback_) callback_(id_, true);
}

void ComposeMenuItem::createSubMenu(const std::vector<ComposeModel::Entry>& children) {
    container_ = engine::Layout::create();
    container_->setAnchorPoint({0.0f, 1.0f});
    container_->setVisible(false);
    view->addChild(container_, 1);
    int k = 0;
    for (const auto& child : children) {
        ++k;
        Sub sub;
        sub.id = child.id;
        // k counts from 1 and is captured by value, which leaves 0 free to mean no subgroup.
        sub.node = entry([this, k] { onSubMenuClick(true, k); });
        sub.selected = image("ui/common_2/long_btn_select_2.png", *sub.node, false);
        sub.normal = image("ui/common_2/long_btn_normal_2.png", *sub.node, true);
        sub.title = title(child.text, *sub.node, kWhite);
        container_->addChild(sub.node);
        for (const auto& third : child.children) {
            // n also counts from 1, but runs on across the subgroups: after a first subgroup with
            // 2 products, the next one's first product is n 3, kept in sub.products as index 2.
            const int n = static_cast<int>(products_.size()) + 1;
            Product p;
            p.id = third.id;
            p.sub = k;
            p.node = entry([this, n] { onMoreSubMenuClick(n); });
            p.selected = image("ui/common_2/long_btn_select_3.png", *p.node, false);
            auto divider = engine::ImageView::create("ui/common_/scroll_menu/sub_menu_spilt.png");
            divider->setAnchorPoint({0.5f, 0.0f});
            divider->setPosition({kWidth / 2, 0.0f});
            divider->setScaleX(1.5f);
            p.node->addChild(divider);
            title(third.text, *p.node, kWhite);
            p.node->setVisible(false);
            container_->addChild(p.node);
            // The three rows that carry this product's dot. They are copied here, before sub and p
            // are moved away below.
            redPoints_[third.id] = {sub.node, p.node, top_};
            sub.products.push_back(n - 1);
            products_.push_back(std::move(p));
        }
        subs_.push_back(std::move(sub));
    }
}

void ComposeMenuItem::setSelect(bool selected) {
    topBg_->loadTexture(selected ? "ui/common_2/long_btn_select_1.png" : "ui/common_2/long_btn_normal_1.png");
    setOpenSubMenu(selected ? !open_ : false);
}

void ComposeMenuItem::setOpenSubMenu(bool open) {
    // Must be set before the call below, because the layout reads open_ to choose the view's
    // height.
    open_ = open;
    if (subs_.empty()) return;
    // Subgroup 0 clears the subgroup highlights and folds the products.
    onSubMenuClick(open, 0);
    container_->setVisible(open);
}

void ComposeMenuItem::onSubMenuClick(bool fromTap, int k) {
    for (int i = 1; i <= static_cast<int>(subs_.size()); ++i) {
        auto& sub = subs_[static_cast<std::size_t>(i - 1)];
        const bool on = i == k;
        sub.selected->setVisible(on);
        sub.normal->setVisible(!on);
        sub.title->setTextColor(engine::Color4B(on ? kWhite : kSubColour));
    }
    if (k >= 1 && k <= static_cast<int>(subs_.size())) {
        const int subId = subs_[static_cast<std::size_t>(k - 1)].id;
        // Tapping the same subgroup again toggles its products; another one opens. Closing the
        // group resets moreOpen_ but not lastSub_, so a later tap on that same subgroup opens it.
        if (k == lastSub_) {
            setOpenMoreSubMenu(true, !moreOpen_, subId);
        } else {
            setOpenMoreSubMenu(true, true, subId);
            lastSub_ = k;
        }
        // Clears the product highlight without calling the callback.
        onMoreSubMenuClick(0);
    } else if (k == 0) {
        setOpenMoreSubMenu(fromTap, false, std::nullopt);
    }
}

void ComposeMenuItem::setOpenMoreSubMenu(bool grow, bool open, std::optional<int> subgroupId) {
    moreOpen_ = open;
    // Collects the rows in display order, each subgroup followed by its products if it is the open
    // one; the positions below come from this order.
    std::vector<std::shared_ptr<engine::Layout>> visible;
    for (const auto& sub : subs_) {
        visible.push_back(sub.node);
        const bool mine = open && subgroupId && sub.id == *subgroupId;
        for (int p : sub.products) {
            auto& product = products_[static_cast<std::size_t>(p)];
            product.node->setVisible(mine);
            if (mine) visible.push_back(product.node);
        }
    }
    const float h = kHeight;
    const float len = static_cast<float>(visible.size());
    container_->setContentSize({kWidth, len * h});
    // With 3 subgroups, one of them showing 2 products, len is 5 and an open group is 6 rows high:
    // the top row plus 5. If grow or open_ is false, the height is one row.
    const float itemHeight = grow && open_ ? h + len * h : h;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        // Heights count upward from the bottom, so the first row gets the largest y: of 5 rows,
        // the first sits at 5 * h and the last at h.
        visible[i]->setPosition({0.0f, (len - static_cast<float>(i)) * h});
    }
    view->setContentSize({kWidth, itemHeight});
    // The top row hangs from the view's upper edge and has to move whenever the height changes.
    top_->setPosition({0.0f, itemHeight});
    container_->setPosition({0.0f, itemHeight - h});
    auto list = scroll_.lock();
    // The rows are already placed by now; without a list only the refresh and the scrolling are
    // skipped.
    if (!list) return;
    list->refreshView();
    if (grow && subgroupId) {
        // Bring the opened subgroup into view: the subgroup opened last
        // before this call, as a share of the list's whole height.
        const float total = std::max(list->getInnerContainerSize().height, h);
        // If lastSub_ is 2 and the list is 10 rows high, this jumps to 20 percent. The floor of h
        // on total prevents a division by zero, and the cap keeps the share within 100.
        list->jumpToPercentVertical(std::min(100.0f, static_cast<float>(lastSub_) * h / total * 100.0f));
    }
}

// Highlights product n alone. An n outside the range, such as 0, clears them all and reports
// nothing.
void ComposeMenuItem::onMoreSubMenuClick(int n) {
    for (std::size_t i = 0; i < products_.size(); ++i) {
        products_[i].selected->setVisible(static_cast<int>(i) + 1 == n);
    }
    if (n >= 1 && n <= static_cast<int>(products_.size()) && callback_) {
        callback_(products_[static_cast<std::size_t>(n - 1)].id, false);
    }
}

bool ComposeMenuItem::isProductSelected(int n) const {
    // The visibility of the selected image is itself the record of the choice; there is no
    // separate field to keep in step.
    return n >= 1 && n <= static_cast<int>(products_.size()) &&
           products_[static_cast<std::size_t>(n - 1)].selected->isVisible();
}

int ComposeMenuItem::productId(int n) const {
    // Gives 0 for an n outside the range.
    return n >= 1 && n <= static_cast<int>(products_.size()) ? products_[static_cast<std::size_t>(n - 1)].id : 0;
}

bool ComposeMenuItem::isProductShown(int n) const {
    // The row's own flag is enough, since closing the group hides each product row as well as the
    // container.
    return n >= 1 && n <= static_cast<int>(products_.size()) &&
           products_[static_cast<std::size_t>(n - 1)].node->isVisible();
}
