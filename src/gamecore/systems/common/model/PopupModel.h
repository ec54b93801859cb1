// The popup model: the tip keys whose boxes the player ticked "do not ask
// again". The flags live in memory until the player leaves the game scene
// (fini); they are not saved.
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "gamecore/model/ModelSingleton.h"

class PopupModel : public ModelSingleton<PopupModel> {
public:
    // True when the box of the tip key must still be shown (nothing stored
    // counts as true).
    bool getNeedTipFlag(std::string_view tipKey) const {
        auto it = needTipSelect_.find(tipKey);
        return it == needTipSelect_.end() || it->second;
    }
    void setNeedTipFlag(std::string_view tipKey, bool flag) {
        needTipSelect_.insert_or_assign(std::string(tipKey), flag);
    }
    // Forgets every flag: every tip key asks again.
    void fini() { needTipSelect_.clear(); }

private:
    friend ModelSingleton;
    PopupModel() = default;

    std::map<std::string, bool, std::less<>> needTipSelect_;
};
