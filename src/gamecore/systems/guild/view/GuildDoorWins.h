// The windows at the sect's door: the sect list "guildListWin" (pages of
// seven sects, the selected sect's declaration, apply and found) and the
// founding window "guildCreateWin" (name, declaration, camp and one of two
// prices).
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/model/GuildViews.h"

class GUIRichText;
namespace engine {
class ListView;
class Widget;
}  // namespace engine

class GuildListWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildListWin;
    static constexpr const char* kLayout = "guild/guildListWin";
    static constexpr const char* kRow = "csd/guild/GuildModel";
    static constexpr int kRowsPerPage = 7;

    GuildListWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    void updateGuildPage(const std::vector<GuildListStruct>& rows, int page, int pageCount) override;
    void updateListState(int result) override;
    void updateNotice(const std::string& text) override;

    // The camp column's text: "无", "神", else "魔".
    static const char* campText(int camp);
    std::optional<std::int32_t> selected() const { return selected_; }
    const std::shared_ptr<engine::ListView>& list() const { return list_; }
    int page() const { return page_; }

private:
    void select(const GuildListStruct& row, engine::Widget& widget);
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> highlighted_;
    std::map<std::int32_t, std::shared_ptr<engine::Widget>> markers_;
    std::optional<std::int32_t> selected_;
    std::shared_ptr<GUIRichText> notice_;
    int page_ = 1;
    int pageCount_ = 1;
};

class GuildCreateWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::guildCreateWin;
    static constexpr const char* kLayout = "guild/guildCreateWin";

    GuildCreateWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void chooseOption(int option);
    void chooseCamp(int camp);
    // Runs the checks in order; sends the founding request when all pass.
    void confirm();

private:
    int option_ = 1;
    int moneyType_ = 2;
    int camp_ = 0;
};
