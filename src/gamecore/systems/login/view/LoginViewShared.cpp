/*
 * Helpers that turn server data and texts into what the login windows show: a state code becomes a
 * mark number, a mark number becomes a sprite path, and a percent-encoded name becomes a readable
 * title. They keep no state, so they can be called in any order.
 */
#include "gamecore/systems/login/view/LoginViewShared.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/ui/RichText.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/text/Percent.h"
#include "native/time/Clock.h"
#include "outside/RichTextHelper.h"

namespace loginview {

std::string serverStateFrame(int mark) {
    return fmt::format("ui/login/serverState_{}.png", mark);
}

int loginStateMark(int state) {
    switch (state) {
        case POPULAR_SERVER_STATE:
            return 1;
        case RECOMMEND_SERVER_STATE:
        case FAST_SERVER_STATE:
        case NEW_SERVER_STATE:
            return 2;
        default:
            return 3;
    }
}

int serverListStateMark(int state) {
    switch (state) {
        case NOT_OPEN_SERVER_STATE:
        case MAINTAIN_SERVER_STATE:
        case REVIEW_SEVER_STATE:
        case TODAY_OPEN_SERVER_STATE:
            return 3;
        case RECOMMEND_SERVER_STATE:
        case FAST_SERVER_STATE:
        case NEW_SERVER_STATE:
            return 2;
        // The popular state has no case of its own here: it gets its 1 together with unknown
        // codes.
        default:
            return 1;
    }
}

std::string serverTitle(int index, std::string_view encodedName) {
    return fmt::format("{}服 {}", index, native::percentDecode(encodedName));
}

std::shared_ptr<engine::RichText> paragraph(const std::string& text, float width, engine::Color3B colour) {
    // The service's texts may carry colour and size marks and line breaks.
    auto item = RichTextHelper::create(RichTextHelper::label(text, 20, colour, 255));
    // A width of 1 or less, such as that of an empty panel, becomes 1. The width is set before
    // formatText, which lays the text out with it.
    item->setWrapWidth(width > 1.0f ? width : 1.0f);
    item->formatText();
    return item;
}

std::int64_t wallSecond() {
    return static_cast<std::int64_t>(std::floor(native::Clock::now()));
}

}  // namespace loginview
