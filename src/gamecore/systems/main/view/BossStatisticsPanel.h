// The boss statistics panel of the main HUD. For now it keeps only whether it
// should show; the open HUD shows or hides its task panel by it once the
// panel comes with its feature.
// Game thread only.
#pragma once

class BossStatisticsPanel {
public:
    BossStatisticsPanel() = delete;

    static void setNeedShow(bool flag) { needShow() = flag; }
    static bool getNeedShow() { return needShow(); }

private:
    static bool& needShow() {
        static bool flag = false;
        return flag;
    }
};
