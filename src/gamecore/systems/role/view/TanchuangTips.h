// The confirm window "TanchuangTips": the two-button confirm of
// `showTipsWin` (the same filling as "skillResetTips"), with the captions on
// the labels `Text_close` and `Text_confirm` of its buttons. The bag offers
// the level-up pill through it. Its corner close button, and its left button
// when no func_1 is given, close it.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/view/ConfirmTipsWin.h"

class TanchuangTips : public ConfirmTipsWin {
public:
    static constexpr const char* kWindowName = winnames::TanchuangTips;
    static constexpr const char* kLayout = "csd/tanchuang_tips/tanchuangConfirm";

    TanchuangTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    std::string leftCaption() const override;
    std::string rightCaption() const override;

protected:
    void setLeftCaption(const std::string& caption) override;
    void setRightCaption(const std::string& caption) override;

private:
    std::shared_ptr<engine::Text> closeCaption_;
    std::shared_ptr<engine::Text> confirmCaption_;
};
