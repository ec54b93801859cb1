// The divine web, as the advancement window asks it: a line's red flag by its
// feature id, and the web window opened on the line.
#include "application/ports/PortImpls.h"
#include "gamecore/systems/shenluo/config/ShenLuoConfig.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "outside/UpStepLines.h"

namespace assembly {

namespace {

class DivineWebLines final : public UpStepLines {
public:
    bool webNotice(int line) const override {
        const auto& lines = ShenLuoConfig::lines();
        if (line < 1 || line > static_cast<int>(lines.size())) return false;
        return ShenLuoModel::instance().checkNoticeBySysId(lines[static_cast<std::size_t>(line - 1)].sysId);
    }
    void enterWeb(int line) override { ShenLuoModel::instance().enterShenLuoWin(line); }
};

}  // namespace

void installUpStepLines() {
    static DivineWebLines lines;
    UpStepLines::port.install(lines);
}

}  // namespace assembly
