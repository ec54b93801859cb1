/*
 * Gives the sect windows lookups that do nothing when a widget is absent, rows and tables built
 * from layouts, and calls that open related windows. A table from tableIn makes its rows through
 * rowFrom and leaves their content to the caller's filler. Nothing is stored here, so callers keep
 * what they get back.
 */
#include "gamecore/systems/guild/view/GuildViewKit.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/guild/view/GuildBuildWins.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "outside/GUIRichText.h"

namespace guildkit {

void setText(const engine::Node* root, std::string_view name, const std::string& text) {
    if (auto label = child<engine::Text>(root, name)) label->setString(text);
}

void setIcon(const engine::Node* root, std::string_view name, const std::string& path) {
    if (auto image = child<engine::ImageView>(root, name)) image->loadTexture(path, engine::TextureResType::Frame);
}

void setDot(engine::Widget* dot, bool on) {
    // Null is accepted, so a caller can pass the result of a failed lookup straight in.
    if (!dot) return;
    dot->setVisible(on);
    dot->setNoticeVisibleState(on);
}

std::shared_ptr<engine::Widget> rowFrom(const char* layout) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(layout);
    // A layout that does not load and one without the node end in the same branch below.
    auto row = tree ? child(tree.get(), "model") : nullptr;
    if (!row) {
        Log::logError("GuildViewKit: the row layout", layout, "has no node model");
        return engine::Widget::create();
    }
    // The row leaves its layout tree so that it can take a new parent; the shared pointer keeps it
    // alive when the tree is released on return.
    row->removeFromParent();
    return row;
}

std::shared_ptr<engine::TableView> tableIn(engine::Widget& place, const char* rowLayout,
                                           std::function<void(engine::Widget& row, std::size_t index)> filler) {
    auto table = engine::TableView::create();
    table->setContentSize(place.getContentSize());
    table->setAnchorPoint({0.0f, 0.0f});
    table->setPosition(0.0f, 0.0f);
    table->setRowHeight(63.0f);
    // Only the pointer is captured, so the layout name must outlive the table, as a string
    // constant does.
    table->setRowMaker([rowLayout] { return rowFrom(rowLayout); });
    table->setRowFiller(std::move(filler));
    place.addChild(table);
    return table;
}

std::shared_ptr<GUIRichText> richTextIn(engine::Widget& area, const std::string& markup,
                                        const std::shared_ptr<GUIRichText>& previous, int fontSize) {
    // Without this the old text would stay under the new one, so callers must store the returned
    // pointer and pass it next time.
    if (previous) previous->view()->removeFromParent();
    auto text = GUIRichText::create(markup, area.getContentSize().width, fontSize, {0x32, 0x37, 0x3b});
    // Anchor (0, 1) is the text's top-left corner: in an area 120 high it sits at y 120 and
    // further lines run downwards.
    text->view()->setAnchorPoint({0.0f, 1.0f});
    text->view()->setPosition(0.0f, area.getContentSize().height);
    area.addChild(text->view());
    return text;
}

void bindClose(GUIWindow& win, const char* button, const char* window) {
    auto close = win.seekWidgetByName(button);
    if (!close) return;
    auto fn = [window](engine::Widget*) { UIManager::instance().hide_window(window); };
    close->addClickEventListenerEx(fn);
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(), fn, 1);
}

void openNoticeEdit(int mode) {
    NoticeEditWin::openByType(mode);
}

void openAssist(std::int32_t memberId, const std::string& name) {
    auto win = UIManager::instance().showWindowAs<GuildAssistWin>(GuildAssistWin::kWindowName);
    if (win) win->setPlayerMessage(memberId, name);
}

void paintTab(const std::shared_ptr<engine::Node>& caption, bool chosen) {
    // A null caption, or one whose parent is not a Button, changes nothing.
    if (auto* tab = caption ? dynamic_cast<engine::Button*>(caption->getParent()) : nullptr) {
        tab->loadTextureNormal(chosen ? "ui/common_/btn_yellow2.png" : "ui/common_/tab_top1.png");
    }
}

}  // namespace guildkit
