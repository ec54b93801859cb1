// The confession wall model (operational activity 101): the HUD button, the
// requests and replies of system 175 (sub ids 1 to 4), the gifts and the two
// lists of declarations (all players', and those made to the hero) and the
// flag that somebody confessed to the hero. A list read from the wire is read
// whole before it replaces the stored one, so a truncated reply changes
// nothing. The windows are refreshed through biaoBaiViews while open.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// What the model asks of the wall's windows.
class biaoBaiViews {
public:
    virtual ~biaoBaiViews() = default;
    // "biaoBaiMainWin": tab 1 all players, tab 2 those to the hero.
    virtual void updateView(int /*tab*/) {}
    // "biaoBaiSelectWin": the gifts arrived.
    virtual void initTypeItem() {}
};

class biaoBaiModel : public ModelSingleton<biaoBaiModel> {
public:
    static constexpr int kSys = 175;
    static constexpr int kActivityId = 101;
    static constexpr const char* kSuccessNotice = "表白成功！";
    static constexpr float kRefreshDelay = 1.5f;

    struct Gift {
        int index = 0;  // position in the reply, from 1
        int itemId = 0;
        std::string showStr;
    };
    // One declaration; on the list of those made to the hero the target
    // fields stay empty and isNew is set by the server.
    struct Declaration {
        bool isNew = false;
        std::int64_t biaoBaiId = 0;
        std::string biaoBaiName;
        std::int64_t beiBiaoBaiId = 0;
        std::string beiBiaoBaiName;
        std::string str;
        int index = 0;
        int biaoBaiSex = 0;
        int biaoBaiHeadIcon = 0;
    };

    // Registers the handlers of (175, 1) to (175, 4).
    void initProtocol();
    // Forgets the button and stops a pending refresh; the lists and the flag stay.
    void fini();
    // fini, and the lists and the flag forgotten too: as the program started.
    void reset();

    // At a level change: the button while activity 101 runs and the hero has its open level.
    void checkIsOpen();
    void addMainpanelIcon();
    void removeMainpanelIcon();
    bool hasButton() const { return stay_.button != nullptr; }

    bool isBeBiaoBaiFlag() const { return kept_.isBebiaoBai; }
    void clearBeBiaoBaiFlag() { kept_.isBebiaoBai = false; }
    const std::vector<Gift>& itemList() const { return kept_.itemList; }
    const std::vector<Declaration>& allList() const { return kept_.allList; }
    const std::vector<Declaration>& myList() const { return kept_.myList; }

    // (175, 1): declaration, gift index, friend id, friend name, buy flag.
    void askToBiaoBai(const std::string& text, int giftIndex, std::int64_t friendId, const std::string& friendName,
                      int buy);
    void askBiaoBaiMyInfo();
    void askBiaoBaiAllInfo();

private:
    friend ModelSingleton;
    biaoBaiModel() = default;

    void repConfessed();
    void repMyList(native::NetPacket& p);
    void repWall(native::NetPacket& p);
    void repAccepted();

    struct Stay {
        engine::WidgetPtr button;
    };
    struct Kept {
        bool isBebiaoBai = false;
        std::vector<Gift> itemList;
        std::vector<Declaration> allList, myList;
    };
    Stay stay_;
    Kept kept_;
    Callback updateShowTimer_;
};
