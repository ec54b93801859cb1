// The fashion window "clothesWin": every fashion of the table in a list
// sorted by its state when the window is built (can be activated, worn, can
// be worn, expired, not gained), and the selected fashion in detail: the
// hero wearing it, its attributes with the star bonus, how it is gained, its
// state with the activate or wear button, the time left of a worn
// time-limited fashion, the combat power with the suit bonus, the suit
// progress, and its stars with the material of the next star.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"
#include "gamecore/systems/clothes/view/ClothesWinView.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class GroupButton;

class ClothesWin : public GUIWindow, public ClothesWinView {
public:
    static constexpr const char* kLayout = "clothes/clothesWin";
    static constexpr const char* kItemLayout = "csd/clothes/clothes_item";
    static constexpr const char* kStarOn = "ui/clothes/star1.png";
    static constexpr const char* kStarOff = "ui/clothes/star2.png";
    // The rim round the selected row.
    static constexpr const char* kSelectImage = "ui/common_/bg_item_select.png";
    static constexpr int kSuccessEffect = 68;

    ClothesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    ~ClothesWin() override;

    static std::shared_ptr<ClothesWin> find();

    // ---- ClothesWinView ----
    void updateSelect(int id) override;
    void setSelectClothes(int index, bool firstOpen) override;
    void UpStarSuccessEffect() override;

    void update();
    // The list position (0 first) of a fashion; nothing when no row shows it.
    std::optional<int> indexOf(int id) const;

    // The rows in display order: owned rows first, then by state 5, 3, 2, 4, 1.
    static std::vector<const ClothesConf*> getSortConfigList();
    // "1天1小时1分钟"; "不到1分钟" below a minute.
    static std::string getTimeString(long long seconds);
    // The format with its one integer placeholder ("%d") filled; nothing for
    // a format without exactly one, or with another directive.
    static std::optional<std::string> formatOneInt(const std::string& format, long long value);

    // ---- what the window shows ----
    const std::vector<const ClothesConf*>& displayOrder() const { return curDataList_; }
    int curIndex() const { return curIndex_; }
    const std::shared_ptr<engine::ListView>& listView() const { return list_; }
    std::shared_ptr<engine::Widget> listItem(int index) const;
    const std::shared_ptr<engine::Button>& wearButton() const { return wear_; }
    const std::shared_ptr<engine::Button>& upStarButton() const { return upStar_; }
    int starImages() const { return CurStarNum_; }
    bool canWear() const { return canWear_; }
    bool canActive() const { return canActive_; }

private:
    void updateClothesList();
    void updateDetails();
    void updateSuit();
    void setClothesStar();
    void onMainButton();
    const ClothesConf* selected() const;

    int sex_ = 0;
    std::vector<const ClothesConf*> curDataList_;
    std::vector<std::shared_ptr<engine::Widget>> selectBgList_;
    // The rows as one group: a touch that ends on a row selects it.
    std::unique_ptr<GroupButton> rows_;
    int curIndex_ = 0;
    bool canWear_ = false;
    bool canActive_ = false;
    int link_ = 0;
    int CurStarNum_ = 0;
    std::string suitStr_;

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> fightValue_;
    std::shared_ptr<engine::ImageView> stateMark_;
    std::shared_ptr<engine::Button> wear_;
    std::shared_ptr<engine::Text> desc_;
    std::shared_ptr<engine::ImageView> kindMark_;
    std::shared_ptr<engine::Text> leftTime_;
    std::shared_ptr<engine::Widget> heroPanel_;
    std::shared_ptr<engine::Widget> goButton_;
    std::array<std::shared_ptr<engine::Text>, 3> attrNames_;
    std::array<std::shared_ptr<engine::Text>, 3> attrValues_;
    std::array<std::shared_ptr<engine::Widget>, 3> upArrows_;
    std::shared_ptr<engine::Text> suitText_;
    std::shared_ptr<engine::Text> suitCount_;
    std::shared_ptr<engine::Text> suitAdd_;
    std::shared_ptr<engine::Widget> stars_;
    std::shared_ptr<engine::Widget> material_;
    std::shared_ptr<engine::Widget> materialHolder_;
    std::shared_ptr<engine::Text> materialNum_;
    std::shared_ptr<BagSlot> materialSlot_;
    std::shared_ptr<engine::Button> upStar_;
    std::shared_ptr<engine::Widget> upStarDot_;
    std::shared_ptr<engine::Widget> effectHolder_;
};
