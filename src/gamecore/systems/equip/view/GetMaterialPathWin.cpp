/*
 * Fills a list with one row per source of a material and wires each row's go button to its link.
 * The constructor prepares the row model once; setItemId then clones it for every configured
 * source, so the window shows no rows until setItemId has been called. Following a link first
 * lowers this window among its siblings and then opens the destination.
 */
#include "gamecore/systems/equip/view/GetMaterialPathWin.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/main/model/GameSysModel.h"

GetMaterialPathWin::GetMaterialPathWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    list_ = requiredWidget<engine::ListView>("ListView_path");
    auto rowTemplate = requiredWidget<engine::Widget>("Panel_row");
    // The list gets a visible copy as its model, so the rows show even if the template in the
    // layout is hidden, and changes to the copy leave the template alone.
    auto model = rowTemplate->clone();
    model->setVisible(true);
    list_->setItemModel(model);
    list_->setItemsMargin(kRowMargin);
}

void GetMaterialPathWin::setItemId(int itemId) {
    // The old rows go first, so repeated calls replace the list instead of adding to it. A
    // material without sources ends with an empty list.
    list_->removeAllItems();
    rows_ = EquipConfig::getMaterialPathConf(itemId);
    for (const auto& row : rows_) {
        list_->pushBackDefaultItem();
        // The row just pushed is the last item, so the list keeps the order of rows_.
        auto item = list_->getItems().back();
        if (auto name = engineUIHelper::findWidgetByName<engine::Text>(item.get(), "Text_name"))
            name->setString(row.title);
        if (auto desc = engineUIHelper::findWidgetByName<engine::Text>(item.get(), "Text_desc"))
            desc->setString(row.desc);
        if (auto icon = engineUIHelper::findWidgetByName<engine::ImageView>(item.get(), "Image_icon")) {
            icon->ignoreContentAdaptWithSize(true);
            // An explicitly ungated link (-1) belongs to no feature.
            auto sysId = HyperLink::getSystemIdByLink(row.linkId);
            if (sysId && *sysId < 0) sysId.reset();
            icon->loadTexture(GameSysModel::instance().geticonPathBySysId(sysId));
        }
        if (auto go = engineUIHelper::findWidgetByName<engine::Button>(item.get(), "btn_go")) {
            // The id is copied into the handler because row refers into rows_, which the next
            // setItemId replaces.
            const int linkId = row.linkId;
            go->addClickEventListenerEx([this, linkId](engine::Widget*) {
                // The list stays open under where it leads: it steps down
                // among the plain windows, above those open, so that the
                // destination, opened now or when its data comes, shows over it.
                if (windowView && windowView->getParent()) {
                    windowView->getParent()->reorderChild(windowView.get(), UIManager::kWindowZOrder);
                }
                HyperLink::gotoLink(linkId);
            });
        }
    }
}
