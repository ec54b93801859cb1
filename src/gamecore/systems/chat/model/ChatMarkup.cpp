// Chat block text: raw tags typed into the input box ("<" code payload ">")
// become blocks "<type=N name=value ...>" with escaped values; received block
// text is cut back into blocks; the item payload carries the exact item.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "config/AttrTypes.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr char kBegin = '<';
constexpr char kEnd = '>';

// The value goes in as it stands, so a caller whose value may hold ">" has to escape it first.
std::string block(int type, const char* attribute, std::string_view value) {
    return fmt::format("<type={} {}={}>", type, attribute, value);
}

// The block maker of a raw tag's code, or nothing for an unknown code.
std::optional<std::string> makeBlock(std::string_view code, std::string_view payload) {
    using Utils = ::Utils;
    const auto escaped = [&](int type, const char* attribute) {
        return block(type, attribute, Utils::encodeChatTextAttri(payload));
    };
    if (code == "/s") return escaped(ChatMsgType::TEXT, "text");
    if (code == "/t") return escaped(ChatMsgType::TEXTURE, "path");
    if (code == "/f") return escaped(ChatMsgType::FACE, "faceId");
    if (code == "/a") return escaped(ChatMsgType::ANIMATION, "path");
    if (code == "/i") return escaped(ChatMsgType::ITEM, "propId");
    // Position and notice payloads are not escaped: the block carries exactly what stood between
    // the code and ">".
    if (code == "/p") return block(ChatMsgType::POSI, "text", payload);
    if (code == "/n") return block(ChatMsgType::SYSTEM_NOTICE, "text", payload);
    if (code == "/v") return escaped(ChatMsgType::VOICE, "text");
    if (code == "/m") return escaped(ChatMsgType::TEAM, "text");
    return std::nullopt;
}

// Builds a block with an empty payload and throws it away, so that the codes are listed in
// makeBlock alone and a code added there is recognised here too.
bool isCode(std::string_view code) { return makeBlock(code, "").has_value(); }

std::string textBlock(std::string_view text) {
    return block(ChatMsgType::TEXT, "text", Utils::encodeChatTextAttri(text));
}


}  // namespace

std::string ChatMarkup::formatChatFace(int faceId) { return fmt::format("</f{}>", faceId); }
std::string ChatMarkup::formatChatItem(int itemId) { return fmt::format("</i{}>", itemId); }
std::string ChatMarkup::formatChatAnimation(std::string_view path) { return fmt::format("</a{}>", path); }

// The fields are parted by "//", each number behind its own letter: scene A with id 3 at 10, 20
// and dungeon 0 gives </pA//s3//x10//y20//f0>.
std::string ChatMarkup::formatPos(std::string_view sceneName, int sceneId, int x, int y, int dungeonId) {
    return fmt::format("</p{}//s{}//x{}//y{}//f{}>", sceneName, sceneId, x, y, dungeonId);
}

std::string ChatMarkup::formatTeam(std::string_view caption, std::uint32_t teamId, int kind) {
    return fmt::format("</m{}/t{}/f{}>", caption, teamId, kind);
}

std::string ChatMarkup::formatVoice(std::string_view address, std::optional<int> seconds, std::string_view text) {
    // Only the address's leading "http" goes; the receiver puts it back.
    std::string_view rest = address;
    // An address that starts with "https" keeps its "s", so putting "http" back restores either
    // form.
    if (rest.starts_with("http")) rest.remove_prefix(4);
    return fmt::format("</v{}|{}|{}>", rest, seconds.value_or(0), text);
}

// One pass, in which start marks the first byte not yet written out. In "hi</f12>yo" the "<" at 2
// sends "hi" out as a text block, the ">" at 7 makes a face block from bytes 5 and 6, and "yo"
// follows as text after the loop. While a tag is open, a further "<" is part of its payload.
std::string ChatMarkup::formatChatText(std::string_view raw) {
    std::string out;
    bool open = false;
    std::string_view code;
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The size test leaves room for the two bytes of a code. A "<" that no known code follows
        // stays plain text.
        if (!open && raw[i] == kBegin && i + 2 < raw.size() && isCode(raw.substr(i + 1, 2))) {
            if (i > start) out += textBlock(raw.substr(start, i - start));
            code = raw.substr(i + 1, 2);
            open = true;
            start = i;
            i += 2;
        } else if (open && raw[i] == kEnd) {
            // The dereference holds because a tag opens only after isCode has accepted its code.
            // The 3 skips "<" and the two code bytes.
            out += *makeBlock(code, raw.substr(start + 3, i - start - 3));
            open = false;
            start = i + 1;
        }
    }
    // A tag that was never closed goes out from its "<" on as plain text, so nothing typed is
    // lost.
    if (start < raw.size()) out += textBlock(raw.substr(start));
    return out;
}

ChatBlock ChatMarkup::parseChatTextBlock(std::string_view inside) {
    ChatBlock b;
    b.attriParams = RichTextHelper::parseAttriParams(inside);
    // MAX stays in place both for text without a type and for a type that is no whole number.
    b.msgType = ChatMsgType::MAX;
    if (const std::string* type = b.attr("type")) {
        if (const auto n = stringEX::wholeNumber(*type)) b.msgType = static_cast<int>(*n);
    }
    return b;
}

// Text between blocks goes through the same parser as a block's inside and so usually ends up with
// type MAX. Empty input gives no blocks.
std::vector<ChatBlock> ChatMarkup::parseChatText(std::string_view text) {
    std::vector<ChatBlock> out;
    bool open = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!open && text[i] == kBegin) {
            if (i > start) out.push_back(parseChatTextBlock(text.substr(start, i - start)));
            open = true;
            start = i;
        } else if (open && text[i] == kEnd) {
            out.push_back(parseChatTextBlock(text.substr(start + 1, i - start - 1)));
            open = false;
            start = i + 1;
        }
    }
    // An unclosed block keeps its leading "<" here, while a closed one is passed on without its
    // brackets.
    if (start < text.size()) out.push_back(parseChatTextBlock(text.substr(start)));
    return out;
}

// ---- the item payload ----

std::string ChatMarkup::encodeItemData(const UserItem& item) {
    const auto hole = [&](std::size_t i) { return i < item.holes.size() ? std::to_string(item.holes[i]) : ""; };
    // Position alone names a field, so an unset flag or a missing hole leaves its field empty
    // instead of dropping it. The refinements thus start after twelve fields in each payload.
    std::string out = fmt::format("##{},{},{},{},{},{},{},{},{},{},{},{}", item.itemId, item.colorLv, item.strong,
                                  item.duration, item.duration_max, item.count,
                                  item.flag ? std::to_string(*item.flag) : "", item.deadline, hole(0), hole(1),
                                  hole(2), item.smith_num);
    for (std::size_t i = 0; i < item.smith_num && i < item.smiths.size(); ++i) {
        const auto& s = item.smiths[i];
        out += fmt::format(",{},{},{},{}", s.attrId, s.color, s.type, s.value);
    }
    // Without stars the whole legend part is left out, and decodeItemData takes its absence as no
    // stars.
    if (item.legendStarNum != 0) {
        out += fmt::format(",{},{}", item.legendStarNum, item.legendAttr.size());
        for (const auto& a : item.legendAttr) {
            out += fmt::format(",{},{}", a.type, a.orignValue.isNil() ? std::string("0") : a.orignValue.toString());
        }
    }
    return out + "@@";
}

UserItem ChatMarkup::decodeItemData(std::string_view payload) {
    std::vector<std::string_view> fields;
    // Empty fields are kept, since the places count: "5,,7" gives three fields, and an empty
    // payload gives one.
    for (std::size_t start = 0;;) {
        const std::size_t comma = payload.find(',', start);
        fields.push_back(payload.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    std::size_t at = 0;
    // Gives nothing both past the last field and for a field that wholeNumber refuses. A refused
    // field is still used up, so the ones after it keep their places.
    const auto next = [&]() -> std::optional<std::int64_t> {
        if (at >= fields.size()) return std::nullopt;
        return stringEX::wholeNumber(fields[at++]);
    };
    UserItem item;
    // The narrowing casts keep the low bits only: an item id of 65537 would arrive as 1.
    if (auto v = next()) item.itemId = static_cast<std::uint16_t>(*v);
    if (auto v = next()) item.colorLv = static_cast<std::uint8_t>(*v);
    if (auto v = next()) item.strong = static_cast<std::uint8_t>(*v);
    if (auto v = next()) item.duration = static_cast<std::uint16_t>(*v);
    if (auto v = next()) item.duration_max = static_cast<std::uint16_t>(*v);
    if (auto v = next()) item.count = static_cast<std::uint16_t>(*v);
    if (auto v = next()) item.flag = static_cast<std::uint8_t>(*v);
    if (auto v = next()) {
        std::uint32_t deadline = static_cast<std::uint32_t>(*v);
        // Subtracting clears the marker and nothing else only as long as the marker is a single
        // bit.
        if ((deadline & UserItem::kDeadlineMarker) != 0) {
            deadline -= UserItem::kDeadlineMarker;
            item.deadlineMarked = true;
        }
        item.deadline = deadline;
    }
    // Three entries are added whatever the payload holds, so a missing or unreadable hole reads as
    // 0.
    for (int i = 0; i < 3; ++i) {
        const auto v = next();
        item.holes.push_back(static_cast<std::uint16_t>(v.value_or(0)));
    }
    const auto smithCount = next();
    item.smith_num = static_cast<std::uint8_t>(smithCount.value_or(0));
    // Refinements stop at the last field: a payload shorter than its count claims keeps what it has.
    for (int i = 0; i < item.smith_num && at + 4 <= fields.size(); ++i) {
        UserItem::Smith s;
        s.attrId = static_cast<std::uint16_t>(next().value_or(0));
        s.color = static_cast<std::uint8_t>(next().value_or(0));
        s.type = static_cast<std::uint8_t>(next().value_or(0));
        s.value = static_cast<std::int32_t>(next().value_or(0));
        item.smiths.push_back(s);
    }
    // If refinements were cut short, what is left is a torn refinement and not the legend part.
    // Moving to the end makes the two reads below come up empty.
    if (item.smiths.size() < item.smith_num) at = fields.size();
    const auto stars = next();
    const auto legendCount = next();
    if (stars && *stars != 0) {
        item.legendStarNum = static_cast<std::uint8_t>(*stars);
        const std::int64_t m = legendCount.value_or(0);
        // Pairs past the last field are left out.
        for (std::int64_t i = 0; i < m && at + 2 <= fields.size(); ++i) {
            UserItem::LegendAttr a;
            a.type = static_cast<std::uint8_t>(stringEX::wholeNumber(fields[at++]).value_or(0));
            // Read as a decimal and not through next, since an attribute value may be a fraction.
            const std::string_view raw = fields[at++];
            double value = 0;
            const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
            // The number has to fill the whole field: "1.5x" counts as 0, not as 1.5.
            if (ec != std::errc() || end != raw.data() + raw.size()) value = 0;
            if (IsPercentAttrs(a.type)) {
                // The value is a fraction, rounded to two places before the percentage is taken,
                // so that both forms agree: 0.126 is kept as "0.13" and shown as 13%.
                const std::string two = fmt::sprintf("%0.2f", value);
                a.orignValue = Value(two);
                a.value = Value(fmt::sprintf("%g%%", std::stod(two) * 100));
            } else {
                const auto whole = static_cast<std::int64_t>(value);
                a.orignValue = Value(whole);
                // Here the value counts in ten-thousandths: 250 is shown as 2.5%, while orignValue
                // stays 250.
                a.value = IsWanPercentAttrs(a.type) ? Value(fmt::sprintf("%g%%", value / 10000.0 * 100))
                                                    : Value(whole);
            }
            item.legendAttr.push_back(std::move(a));
        }
        // Counts the pairs that were read, which can be fewer than the payload claims.
        item.legendAttrsNum = static_cast<std::uint8_t>(item.legendAttr.size());
    }
    return item;
}
