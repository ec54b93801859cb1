#include "gamecore/systems/friends/model/FriendModel.h"

#include "common/ui/StandInWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"

void FriendModel::openSendFlowerWin(std::int64_t roleId) {
    if (friendly_.empty()) {
        ChatModel::instance().showText(kNoFriendNotice);
        return;
    }
    StandInWin::show(kSendFlowerWindow, roleId);
}
