// The treasure window "fabaoWin": one row per treasure (the rows of the
// layout "csd/fabao/FabaoModel.csb"), and for the selected treasure its
// model, name, quality mark and skills, the activation panel while it is not
// activated, the formation of three, and the detail area: stage and star,
// attributes and fight value, the material of the next step, the train or
// breakthrough button with the auto-buy box, and the four passive skills.
//
// The window only sends requests; the treasure model's handlers refresh it
// with the server's state. The formation mark and count change at the click,
// before the reply (the server applies its own rule).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabao/view/FabaoViews.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class BagSlot;

class FabaoWin : public GUIWindow, public FabaoWinView {
public:
    static constexpr const char* kLayout = "fabao/fabaoWin";
    static constexpr const char* kRowLayout = "csd/fabao/FabaoModel.csb";
    static constexpr const char* kDigits = "ui/common_/fabao_number.png";
    static constexpr int SELECT_MAX_NUM = 3;
    static constexpr const char* kNotActive = "无法上阵未激活的法宝";
    static constexpr const char* kFull = "已超出上阵最大值";
    static constexpr const char* kNoItem = "道具不足";
    static constexpr const char* kTrain = "培养";
    static constexpr const char* kBreak = "突破";

    FabaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    // ---- called by the model ----
    void updateList(std::optional<int> curIdx = std::nullopt) override;
    void updateFazhen() override;

    // ---- the detail area ----
    void updateProp(const FabaoModel::FabaoInfo& data, int idx);
    void updateNextProp(const FabaoModel::FabaoInfo& data, const AttributeList& curProp, int idx);
    // The purchase refresh: the material count and the train dot.
    void updateNumberChange();

    // ---- the controls ----
    void selectRow(int p);
    void clickFormation(int p);
    void clickActive();
    void clickPeiyang();
    void clickAutoBuy();
    void clickAdd();
    void clickPreview();
    void clickSkill(int k);
    void clickPassive(int k);
    void clickClose();

    // ---- what the window shows: the treasure selected, the top count, the auto buy, the break mode ----
    int selectFabaoIdx() const { return selectFabaoIdx_; }
    int curMaxNum() const { return curMaxNum_; }
    bool autoBuyState() const { return autoBuyState_; }
    bool breakMode() const { return breakMode_; }

    struct Row {
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::ImageView> modelbg;
        std::shared_ptr<engine::ImageView> itemBg;
        std::shared_ptr<engine::ImageView> itemIcon;
        std::shared_ptr<engine::Text> fabaoName;
        std::shared_ptr<engine::Text> fabaoJieShu;
        std::shared_ptr<engine::ImageView> embedImage;
        std::shared_ptr<engine::Text> tagText;
        std::shared_ptr<engine::ImageView> unselectImage;
        std::shared_ptr<engine::ImageView> selectImage;
        bool active = false;
    };
    struct Widgets {
        std::shared_ptr<engine::ListView> listView;
        std::shared_ptr<engine::Layout> displayBg;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::ImageView> quality;
        std::vector<std::shared_ptr<engine::ImageView>> skillBg;  // 1 to 4 at 0 to 3
        std::shared_ptr<engine::Button> previewBtn;
        std::shared_ptr<engine::Layout> activePanel;
        std::shared_ptr<engine::Button> activeBtn;
        std::shared_ptr<engine::Text> cond;
        std::shared_ptr<engine::Layout> passivePanel;
        std::vector<std::shared_ptr<engine::Button>> passiveBtn;
        std::vector<std::shared_ptr<engine::Text>> passiveName;
        std::vector<std::shared_ptr<engine::ImageView>> passiveLock;
        std::vector<std::shared_ptr<engine::ImageView>> fazhenBg;
        std::shared_ptr<engine::ImageView> desImage;
        std::shared_ptr<engine::TextAtlas> stageLabel;
        std::shared_ptr<engine::TextAtlas> starLabel;
        std::shared_ptr<engine::Layout> jiePanel;
        std::shared_ptr<engine::Layout> starPanel;
        std::shared_ptr<engine::Text> stageCaption;
        std::shared_ptr<engine::Text> starTxt;
        std::shared_ptr<engine::Text> attackValue, defenceValue, lifeValue;
        std::shared_ptr<engine::Text> tempAttackValue, tempDefenceValue, tempLifeValue;
        std::shared_ptr<engine::Text> fightValue;
        std::shared_ptr<engine::TextAtlas> fightAtlas;
        std::shared_ptr<engine::Text> tempTotalAddValue;
        std::vector<std::shared_ptr<engine::ImageView>> upFlag;  // 1 to 4 at 0 to 3
        std::shared_ptr<engine::Layout> materialSlot;
        std::shared_ptr<engine::Text> matiralNum;
        std::shared_ptr<engine::Text> totalJinjiedan;
        std::shared_ptr<engine::Layout> materialBg;
        std::shared_ptr<engine::Text> costCaption;
        std::shared_ptr<engine::ImageView> maxImage;
        std::shared_ptr<engine::Button> peiyangBtn;
        std::shared_ptr<engine::Layout> selectBuyBg;
        std::shared_ptr<engine::ImageView> autoBuy;
        std::shared_ptr<engine::Text> autoBuyCaption;
        std::shared_ptr<engine::Button> addBtn;
    };
    const Widgets& widgets() const { return w_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::shared_ptr<BagSlot>& materialItem() const { return material_; }

private:
    void refreshRow(int p, const FabaoModel::FabaoInfo& record);
    void placeStageGroup(int stage);
    void setFight(long long value);

    Widgets w_;
    std::vector<Row> rows_;
    std::shared_ptr<BagSlot> material_;

    int selectFabaoIdx_ = 1;
    int pageIndex_ = 1;
    int idx_ = 0;
    std::optional<FabaoModel::FabaoInfo> curSelData_;
    int curMaxNum_ = 0;
    int lastSelected_ = 0;
    int itemId_ = 0;
    bool autoBuyState_ = false;
    bool breakMode_ = false;
    bool hasSelected_ = false;
    std::optional<FabaoModel::ActiveRecord> activeData_;
    std::vector<int> passiveSkill_;
    long long shownFight_ = 0;
};
