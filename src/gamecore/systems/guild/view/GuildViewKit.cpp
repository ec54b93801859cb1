#include "gamecore/systems/guild/view/GuildViewKit.h"

#include "common/Log.h"
#include "common/ui/StandInWin.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/guild/view/GuildBuildWins.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "common/ui/UIManager.h"

namespace guildkit {

void setText(const engine::Node* root, std::string_view name, const std::string& text) {
    if (auto label = child<engine::Text>(root, name)) label->setString(text);
}

void setIcon(const engine::Node* root, std::string_view name, const std::string& path) {
    if (auto image = child<engine::ImageView>(root, name)) image->loadTexture(path, engine::TextureResType::Frame);
}

void setDot(engine::Widget* dot, bool on) {
    if (!dot) return;
    dot->setVisible(on);
    dot->setNoticeVisibleState(on);
}

std::shared_ptr<engine::Widget> rowFrom(const char* layout) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(layout);
    auto row = tree ? child(tree.get(), "model") : nullptr;
    if (!row) {
        Log::logError("GuildViewKit: the row layout", layout, "has no node model");
        return engine::Widget::create();
    }
    row->removeFromParent();
    return row;
}

void showWindow(std::string_view name) {
    StandInWin::show(name);
}

void openNoticeEdit(int mode) {
    NoticeEditWin::openByType(mode);
}

void openAssist(std::int32_t memberId, const std::string& name) {
    auto win = UIManager::instance().showWindowAs<GuildAssistWin>(GuildAssistWin::kWindowName);
    if (win) win->setPlayerMessage(memberId, name);
}

}  // namespace guildkit
