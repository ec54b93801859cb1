/*
 * Fills a list with one row for each entry of a constant table: a source's name, the icon of its
 * system and a coloured line about what it yields. The constructor wires the close button, makes
 * the layout's sample widget the list's row template and then calls setData, which has to come
 * last because it pushes copies of that template.
 */
#include "gamecore/systems/ancient/view/AncientPathWin.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/GUIRichText.h"

// The quality colours darkened to read on the row's parchment.
const std::array<AncientPathWin::Source, 4> AncientPathWin::kSources = {{
    {"野外挂机", SystemIDS::siFightSys, "{c=32373b}击杀野怪可获取{c=176b22}良品{c=32373b}和{c=1a5fa8}优品器魂"},
    {"野外首领", SystemIDS::siYWBoss, "{c=32373b}击杀首领掉落{c=8e2fae}精品{c=32373b}及以下器魂"},
    {"首领禁地", SystemIDS::siShoulingjingdi, "{c=32373b}击杀首领掉落{c=964600}极品{c=32373b}及以下器魂"},
    {"限购商城", SystemIDS::siStore, "{c=32373b}可直接购买{c=964600}太初器魂{c=32373b}，快速升级"},
}};

AncientPathWin::AncientPathWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Text>("title")->setString("获取途径");
    requiredWidget<engine::Button>("exitBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    auto list = requiredWidget<engine::ListView>("listView");
    auto model = requiredWidget<engine::Widget>("model");
    // The copy is made visible before it becomes the template, and the sample itself is hidden
    // afterwards, so the rows show while the sample does not.
    auto row = model->clone();
    row->setVisible(true);
    list->setItemModel(row);
    model->setVisible(false);
    setData();
}

void AncientPathWin::setData() {
    auto list = requiredWidget<engine::ListView>("listView");
    // Emptying the list first lets setData run again without doubling the rows.
    list->removeAllItems();
    for (const auto& source : kSources) {
        list->pushBackDefaultItem();
        auto row = list->getItems().back();
        const auto* r = row.get();
        // The text wraps 10 short of the row's width, so a row 400 wide gets lines of at most 390.
        auto rich = GUIRichText::create(source.desc, row->getContentSize().width - 10, 18, engine::Color3B::WHITE);
        // Anchored at its top left corner, the text hangs down from the position of "desc", which
        // is blanked and serves as a placeholder.
        rich->view()->setAnchorPoint({0, 1});
        if (auto desc = engine::seekWidgetByName<engine::Text>(r, "desc")) {
            rich->view()->setPosition(desc->getPosition());
            desc->setString("");
        }
        row->addChild(rich->view());
        if (auto name = engine::seekWidgetByName<engine::Text>(r, "pathName")) name->setString(source.name);
        if (auto icon = engine::seekWidgetByName<engine::ImageView>(r, "path")) {
            icon->loadTexture(GameSysModel::instance().geticonPathBySysId(source.sysId));
            icon->ignoreContentAdaptWithSize(true);
        }
        if (auto go = engine::seekWidgetByName<engine::Widget>(r, "gotoBtn")) go->setVisible(false);
    }
}
