// The push-tip dialog window "TanchuangTips". For now it holds nothing of its
// own; the corner push tips are tanchuangTips (common/ui/tips).
#pragma once

class TanchuangTips {
public:
    TanchuangTips() = delete;
};
