// The chat feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatSmallWins.h"
#include "gamecore/systems/chat/view/ChatWin.h"

namespace features {

// Gathers in one table what the chat feature brings to the client. The entries hold functions
// rather than results, so building the table creates neither model and opens no window; that work
// waits until an entry is called. A new chat window or protocol handler needs its row here as well
// as its class.
const feature::Descriptor& chat() {
    // The static is built on the first call and shared by later ones. Windows listed without a
    // WINDOW_TYPE take the default of feature::window, while the rest name theirs. The ChatModel
    // reset carries ChatModel::exists beside its action, where the MailModel reset has null. The
    // startUp entry calls a static function of TrumpetWin, so it needs no open window.
    static const feature::Descriptor descriptor{
        .name = "chat",
        .modules =
            {
                {"gamecore/systems/chat/model/ChatModel", [] { ChatModel::instance(); }},
                {"gamecore/systems/chat/model/MailModel", [] { MailModel::instance(); }},
            },
        .handlers =
            {
                {14, "ChatModel", "registerProtocol", [] { ChatModel::instance().registerProtocol(); }},
                {15, "MailModel", "registerProtocol", [] { MailModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<ChatWin>(ChatWin::kWindowName, ChatWin::kLayoutPath),
                feature::window<Chat_mail_gift>(Chat_mail_gift::kWindowName, Chat_mail_gift::kLayoutPath),
                feature::window<ChatSenderFuncWin>(ChatSenderFuncWin::kWindowName, ChatSenderFuncWin::kLayoutPath,
                                                   WINDOW_TYPE::NONE),
                // A plain frame: the mall its buy button opens comes over it.
                feature::window<TrumpetWin>(TrumpetWin::kWindowName, TrumpetWin::kLayoutPath),
                feature::window<chatSetUpWin>(chatSetUpWin::kWindowName, chatSetUpWin::kLayoutPath,
                                              WINDOW_TYPE::DIALOG),
                feature::window<ChatInputItemWin>(ChatInputItemWin::kWindowName, ChatInputItemWin::kLayoutPath,
                                                  WINDOW_TYPE::DIALOG),
                feature::window<ChatNoticeWin>(ChatNoticeWin::kWindowName, ChatNoticeWin::kLayoutPath,
                                               WINDOW_TYPE::NONE),
                feature::window<ChatPlayerWin>(ChatPlayerWin::kWindowName, ChatPlayerWin::kLayoutPath,
                                               WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {24, "MailModel", "fini", nullptr, [] { MailModel::instance().fini(); }},
                {28, "ChatModel", "fini", &ChatModel::exists, [] { ChatModel::instance().fini(); }},
            },
        .startUp = {[] { TrumpetWin::listenPurchases(); }},
    };
    // The reference stays valid until the program ends, so a caller may keep it.
    return descriptor;
}

}  // namespace features
