// The material tooltip "materialTips": the description of an item that is
// not gear or a special item (materials, consumables, gems, gift packs,
// tokens): its name in the quality colour, icon, owned count, description,
// where it comes from, the expiry of a timed item, the money a compound of
// it costs and the bind mark, with the context's buttons in a column beside
// it (the first at 8, each next 55 higher).
//
// Filled once per instance: with a record (an owned stack) or by item id
// alone (no record, no buttons). A button click passes the item id and the
// bind flag (the record's flag), never the record; the window stays open
// (the actions that lead elsewhere hide it).
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

class BagSlot;
namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class MaterialTips : public GUIWindow, public TipsDataWindow, public TipsButtonHost {
public:
    static constexpr const char* kWindowName = winnames::materialTips;
    static constexpr const char* kLayout = "bag/materialTips";
    static constexpr const char* kBindImage = "ui/common_/bind.png";
    static constexpr float kFirstButtonY = 8;
    static constexpr float kTextWidth = 265;
    static constexpr float kStripWidth = 288;
    static constexpr float kStripTitle = 26;
    static constexpr float kDesignHeight = 640;

    MaterialTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Fills the window: series and record for an owned stack, neither for an id alone.
    void setData(int itemId, std::optional<std::int64_t> series, std::shared_ptr<UserItem> item);
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override;
    using GUIWindow::setData;
    // The count text becomes the total of the item the hero owns, whatever its bind flag.
    void update() override;
    void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) override;
    void closeWin();

    std::optional<std::int64_t> getSeries() const { return series_; }
    int getIsBind() const { return bindFlag_; }
    const std::shared_ptr<UserItem>& getItem() const { return item_; }
    int getItemId() const { return itemId_; }
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<engine::ImageView>& bindMark() const { return bindMark_; }

private:
    // A rich text of the markup in the strip, which grows to hold it.
    void fillStrip(const std::shared_ptr<engine::Widget>& strip, const std::string& markup, float extra,
                   std::optional<int> fontSize = std::nullopt);

    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Widget> topPanel_;
    std::shared_ptr<engine::Text> count_;
    std::shared_ptr<engine::Widget> desc_;
    std::shared_ptr<engine::Widget> getPath_;
    std::shared_ptr<engine::Widget> time_;
    std::shared_ptr<engine::Widget> coin_;
    std::shared_ptr<engine::Widget> frame_;
    std::shared_ptr<engine::Widget> btnsPanel_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::ImageView> bindMark_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;

    int itemId_ = 0;
    std::optional<std::int64_t> series_;
    std::shared_ptr<UserItem> item_;
    int bindFlag_ = 0;
    float nextButtonY_ = kFirstButtonY;
};
