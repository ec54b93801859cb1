// The client core's dialogs, shown by the features' popup.
#include <utility>

#include "application/ports/PortImpls.h"
#include "common/ui/Dialogs.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace assembly {

namespace {

// Turns the core's dialog requests into popups and centre notices. Messages and questions take the
// short way through Popup::create, while the way back to the log-in is filled in field by field
// for Popup::open. Callbacks are moved on to the popup, so none stays here.
class PopupDialogs final : public Dialogs {
public:
    void message(const std::string& text) override { Popup::create(text); }
    void notice(const std::string& text) override { CenterNotice::addNotice(text); }
    void backToLogin(const std::string& content, const std::string& title, const std::string& button,
                     const std::string& uniqueKey, std::function<void()> onOk) override {
        Popup::Args args;
        args.content = content;
        args.btnNum = 1;
        args.btnCaptions = {button};
        args.txtTitle = title;
        args.uniqueKey = uniqueKey;
        // The fields must all be set before this line, since args is given away by the move. The
        // callback is not among them and is attached to the returned box.
        auto box = Popup::open(std::move(args));
        box->setOkBtnClickedCallback(std::move(onOk));
    }
    void question(const std::string& text, std::function<void()> onYes, const std::string& uniqueKey) override {
        // Two buttons. The empty captions and the nullopts hold the places before uniqueKey, which
        // comes last.
        Popup::create(text, std::move(onYes), 2, {}, std::nullopt, std::nullopt, uniqueKey);
    }
};

}  // namespace

void installDialogs() {
    static PopupDialogs dialogs;
    Dialogs::port.install(dialogs);
}

}  // namespace assembly
