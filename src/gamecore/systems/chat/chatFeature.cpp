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

const feature::Descriptor& chat() {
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
        .resets =
            {
                {24, "MailModel", "fini", nullptr, [] { MailModel::instance().fini(); }},
                {28, "ChatModel", "fini", &ChatModel::exists, [] { ChatModel::instance().fini(); }},
            },
        .startUp = {[] { TrumpetWin::listenPurchases(); }},
        .legacyWindows = {
            [] { ChatWin::registerIfAbsent(); },
            [] { Chat_mail_gift::registerIfAbsent(); },
            [] { ChatSenderFuncWin::registerIfAbsent(); },
            [] { TrumpetWin::registerIfAbsent(); },
            [] { chatSetUpWin::registerIfAbsent(); },
            [] { ChatInputItemWin::registerIfAbsent(); },
            [] { ChatNoticeWin::registerIfAbsent(); },
            [] { ChatPlayerWin::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
