// The chat line, the centre notices and the toast.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace assembly {

namespace {

class FeatureNotices final : public Notices {
public:
    // The chat model gets a std::string built here, because a string_view does not convert to one
    // implicitly.
    void chatLine(std::string_view text) override { ChatModel::instance().showText(std::string(text)); }
    void centerNotice(std::string_view text) override { CenterNotice::addNotice(text); }
    void bigNotice(std::string_view text) override { CenterNotice::addBigTextNotice(text); }
    // The leading :: selects the global function. Without it the name would find this member first
    // and the call would recurse without end.
    void toast(std::string_view text) override { ::toast(text); }
};

}  // namespace

void installNotices() {
    static FeatureNotices notices;
    Notices::port.install(notices);
}

}  // namespace assembly
