// Chat block text: raw text to blocks and back, the escaping, the item
// payload; the channel tables; the renderers' captions, colours and link
// data; the history serialiser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "native/ui/RichTextCreator.h"

namespace {

using Kind = native::RichTextElement::Kind;

// Parses with a base style of white at size 20, so another colour or size in a result, such as the
// 16 of the item link below, comes from a mark in the markup itself.
std::vector<native::RichTextElement> elements(const std::string& markup) {
    return native::RichTextCreator::Parser(markup, {0xffffff, 20});
}

// The text must already be in block form. The blocks are parsed from the text argument, so a fill
// that changes chatText alters only the sender. The number 3 set here returns in the link event
// name chatEvents3.
ChatMsg message(int channel, std::string text, std::function<void(ChatSender&)> fill = {}) {
    auto from = std::make_shared<ChatSender>();
    from->num = 3;
    from->name = "甲";
    from->chatText = text;
    if (fill) fill(*from);
    return ChatMsg(channel, from, ChatMarkup::parseChatText(text));
}

TEST(ChatChannels, NamesColoursAndIndexes) {
    struct Case {
        int channel;
        const char* name;
        const char* mainName;
        int colour;
        int mainColour;
    };
    // Several ids share one row: 7, 99 and 1001 all read as the world channel, 8 and 9 both as the
    // private one. Channels 0 and 6 have empty names but still have colours of their own.
    const std::vector<Case> cases = {
        {7, "【世界】", "世界", 0x304A72, 0xa8d9e6},     {1001, "【世界】", "世界", 0x304A72, 0xa8d9e6},
        {99, "【世界】", "世界", 0x304A72, 0xa8d9e6},    {0, "", "", 0xFFFFFF, 0xed846d},
        {8, "【私聊】", "私聊", 0x304A72, 0xed846d},     {9, "【私聊】", "私聊", 0x304A72, 0xed846d},
        {5, "【系统】", "系统", 0xd50a3a, 0xed846d},     {6, "", "", 0x304A72, 0x119eb6},
        {1, "【喇叭】", "喇叭", 0xFFFFFF, 0xa8dba8},
    };
    for (const Case& c : cases) {
        // The four checks are the same lines for each row, so the trace adds the channel id that
        // tells which row failed.
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(ChatChannels::getChannelName(c.channel), c.name);
        EXPECT_EQ(ChatChannels::getMainSceneChannelName(c.channel), c.mainName);
        EXPECT_EQ(ChatChannels::getChannelTextColor(c.channel), c.colour);
        EXPECT_EQ(ChatChannels::getMainChannelTextColor(c.channel), c.mainColour);
    }
    // These mappings fold ids together and are not inverses: 9 becomes 8 in both directions, and
    // 1001 becomes 4. A caller cannot get the first id back from the result.
    EXPECT_EQ(ChatChannels::getChannelIndexByChannelId(9), 8);
    EXPECT_EQ(ChatChannels::getChannelIdByChannelIndex(9), 8);
    EXPECT_EQ(ChatChannels::getChannelIdByChannelIndex(1001), 4);
    // The menu is read by position, so moving an entry changes which channel a position opens.
    EXPECT_EQ(ChatConfig_MENU_UI[2].id, 4);
    EXPECT_EQ(ChatConfig_MENU_UI[5].id, 8);
    EXPECT_EQ(ChatConfig_MENU_UI[6].id, 1001);
}

TEST(ChatMarkup, RawTextBecomesBlocks) {
    EXPECT_EQ(ChatMarkup::formatChatText("hi"), "<type=0 text=hi>");
    // A space separates attributes inside a block, so in a value it is written as &20. The angle
    // brackets become &5B and &5D, which are this format's own codes and not their ASCII values 3C
    // and 3E.
    EXPECT_EQ(ChatMarkup::formatChatText("a b"), "<type=0 text=a&20b>");
    EXPECT_EQ(ChatMarkup::formatChatText(""), "");
    const std::string three = ChatMarkup::formatChatText("x" + ChatMarkup::formatChatFace(12) + "y");
    EXPECT_EQ(three, "<type=0 text=x><type=2 faceId=12><type=0 text=y>");
    const auto blocks = ChatMarkup::parseChatText(three);
    // Fatal on purpose: the next lines index blocks[1], which must not run on a shorter list.
    // Attribute values stay strings, so faceId is compared with "12" and not with a number.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[1].msgType, ChatMsgType::FACE);
    EXPECT_EQ(*blocks[1].attr("faceId"), "12");
    EXPECT_EQ(ChatMarkup::formatChatText("</zq>"), "<type=0 text=&5B/zq&5D>") << "an unknown code is text";
    // The payload runs from the opener to the first closing bracket, here b<c, and the inner
    // bracket is then escaped.
    EXPECT_EQ(ChatMarkup::formatChatText("a</fb<c>"), "<type=0 text=a><type=2 faceId=b&5Bc>")
        << "a second opener belongs to the payload";
    // The text before the opener has already become a block of its own, so the leftover makes a
    // second text block and is not joined to the first.
    EXPECT_EQ(ChatMarkup::formatChatText("a</f12"), "<type=0 text=a><type=0 text=&5B/f12>") << "unclosed: text";
    EXPECT_EQ(ChatMarkup::formatChatText(ChatMarkup::formatPos("/p主 城", 1, 100, 200, 0)),
              "<type=7 text=/p主 城//s1//x100//y200//f0>")
        << "positions are not escaped";
    EXPECT_TRUE(ChatMarkup::parseChatText("").empty());
    // Text without a block is not lost: it comes back as one block of type MAX, as does a block
    // whose type is not a number. Only empty input gives an empty list.
    const auto plain = ChatMarkup::parseChatText("no blocks");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].msgType, ChatMsgType::MAX);
    EXPECT_EQ(ChatMarkup::parseChatText("<type=x text=a>")[0].msgType, ChatMsgType::MAX);
    EXPECT_EQ(Utils::decodeChatTextAttri(Utils::encodeChatTextAttri("a <b> c")), "a <b> c");
}

TEST(ChatMarkup, TagMakers) {
    EXPECT_EQ(ChatMarkup::formatChatItem(13000), "</i13000>");
    // The caption has a slash of its own in 2/3, so a reader has to look for the /t and /f markers
    // and cannot split at each slash.
    EXPECT_EQ(ChatMarkup::formatTeam("/m申请入队2/3", 77, 1), "</m/m申请入队2/3/t77/f1>");
    // Only a leading "http" goes: an address holding "http" further on keeps it.
    EXPECT_EQ(ChatMarkup::formatVoice("http://v.example/http/a.amr", 3, "你好"), "</v://v.example/http/a.amr|3|你好>");
    // Another scheme is kept whole, a missing number is written as 0, and an empty text still
    // leaves its bar, so there are always two bars to split at.
    EXPECT_EQ(ChatMarkup::formatVoice("ftp://x", std::nullopt, ""), "</vftp://x|0|>");
}

TEST(ChatMarkup, TheItemPayloadRoundTrips) {
    UserItem item;
    item.itemId = 13000;
    item.colorLv = 3;
    item.strong = 5;
    item.duration = 90;
    item.duration_max = 100;
    item.count = 1;
    // 129 is above 127, so it would turn negative if the field were read back as a signed byte.
    item.flag = 129;
    item.deadline = 3600;
    item.holes = {11, 0, 12};
    item.smith_num = 2;
    item.smiths = {{7, 2, 1, 150}, {9, 4, 2, 300}};
    item.legendStarNum = 3;
    UserItem::LegendAttr percent;
    percent.type = 10;
    percent.orignValue = Value(std::string("0.25"));
    UserItem::LegendAttr plain;
    plain.type = 3;
    plain.orignValue = Value(40);
    item.legendAttr = {percent, plain};
    const std::string payload = ChatMarkup::encodeItemData(item);
    // In order: eight single fields from 13000 to 3600, three holes with the empty one kept as 0,
    // the smith count 2 with four numbers for each, the star number 3, then the attribute count 2
    // with a type and value for each. Fields have no names, so their order is the format.
    EXPECT_EQ(payload, "##13000,3,5,90,100,1,129,3600,11,0,12,2,7,2,1,150,9,4,2,300,3,2,10,0.25,3,40@@");
    // The decoder takes the bare list: two characters go at the front and two at the end, hence
    // the length less 4.
    const UserItem back = ChatMarkup::decodeItemData(payload.substr(2, payload.size() - 4));
    EXPECT_EQ(back.itemId, 13000);
    EXPECT_EQ(back.colorLv, 3);
    EXPECT_EQ(back.flag, std::optional<std::uint8_t>(129));
    EXPECT_EQ(back.holes, (std::vector<std::uint16_t>{11, 0, 12}));
    ASSERT_EQ(back.smiths.size(), 2u);
    EXPECT_EQ(back.smiths[1].value, 300);
    ASSERT_EQ(back.legendAttr.size(), 2u);
    EXPECT_EQ(back.legendAttr[0].orignValue.toString(), "0.25");
    // Decoding fills two forms: orignValue keeps the sent 0.25, while value holds the text to
    // show, 25%. Encoding has to use orignValue, or the repeated encoding below would differ from
    // the payload.
    EXPECT_EQ(back.legendAttr[0].value.toString(), "25%");
    EXPECT_EQ(back.legendAttr[1].orignValue, Value(40));
    EXPECT_EQ(ChatMarkup::encodeItemData(back), payload);

    // 2147483748 is 2147483648 + 100, so 100 is left once the top bit is taken off. The list also
    // ends after its eighth field, which is accepted.
    EXPECT_EQ(ChatMarkup::decodeItemData("1,0,0,0,0,1,0,2147483748").deadline, 100u) << "bit 32 is a marker";
    // Counts past the fields stop at the last field.
    const UserItem shortOne = ChatMarkup::decodeItemData("1,0,0,0,0,1,0,0,0,0,0,5,7,2");
    EXPECT_TRUE(shortOne.smiths.empty());
    EXPECT_TRUE(shortOne.legendAttr.empty());
    // Here the attribute count says 9 and a single pair, 3 and 40, follows, so one attribute is
    // kept.
    const UserItem fewLegends = ChatMarkup::decodeItemData("1,0,0,0,0,1,0,0,0,0,0,0,2,9,3,40");
    EXPECT_EQ(fewLegends.legendAttr.size(), 1u);
    EXPECT_EQ(ChatMarkup::decodeItemData("x,y").itemId, 0);
}

// This fixture has the same name as the renderers' scope, so the tests write ::ChatRender for the
// renderers; the bare name would mean this class. Item names and colours come from the files under
// res.
class ChatRender : public ::testing::Test {
protected:
    void SetUp() override { engine::ResourceFiles::setSearchPaths({"res"}); }
    void TearDown() override { engine::ResourceFiles::setSearchPaths({}); }
};

TEST_F(ChatRender, LinksCarryTheirCaptionsAndData) {
    // 主城 (1) at 100, 200 outside dungeons.
    const auto pos = elements(::ChatRender::chatMsgsToRichText(
        message(4, ChatMarkup::formatChatText(ChatMarkup::formatPos("/p主城", 1, 100, 200, 0)))));
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_EQ(pos[0].kind, Kind::Button);
    EXPECT_EQ(pos[0].text, "<主城100:200>");
    // Link data begins with a number for the kind of link: 4 for a position, 5 for a team, 2 for
    // an item. A position passes on its whole block text, a team only the part after its caption.
    EXPECT_EQ(pos[0].data, "4/p主城//s1//x100//y200//f0");
    EXPECT_EQ(pos[0].event, "chatEvents3");

    const auto team = elements(::ChatRender::mainchatMsgsToRichText(
        message(4, ChatMarkup::formatChatText(ChatMarkup::formatTeam("/m申请入队2/3", 77, 1) + "剑冢;"))));
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].text, "<申请入队2/3>");
    EXPECT_EQ(team[0].data, "5/t77/f1");
    EXPECT_EQ(team[0].style.colour, 0x2c863fu);

    const auto item = elements(::ChatRender::mainchatMsgsToRichText(
        message(4, ChatMarkup::formatChatText(ChatMarkup::formatChatItem(13000)))));
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0].kind, Kind::Button);
    EXPECT_EQ(item[0].text, "[灵宠项圈（1阶）]");
    EXPECT_EQ(item[0].style.colour, 0x2B82DBu);
    EXPECT_EQ(item[0].style.fontSize, 16);
    EXPECT_EQ(item[0].data, "213000");
    // The second argument turns links off: the same item that is a button above comes out as plain
    // text.
    const auto marquee = elements(::ChatRender::chatMsgsToRichText(
        message(4, ChatMarkup::formatChatText(ChatMarkup::formatChatItem(13000))), true));
    ASSERT_EQ(marquee.size(), 1u);
    EXPECT_EQ(marquee[0].kind, Kind::Text);
    EXPECT_TRUE(::ChatRender::chatMsgsToRichText(message(4, "<type=4 propId=99999>")).empty()) << "no template";

    const auto face = elements(::ChatRender::chatMsgsToRichText(message(4, "<type=2 faceId=12>")));
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0].kind, Kind::Frame);
    EXPECT_EQ(face[0].action, 12);
    EXPECT_EQ(face[0].width, 30);

    const auto notice = elements(::ChatRender::chatMsgsToRichText(message(5, "<type=5 text=活动>")));
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].data, "3");
}

TEST_F(ChatRender, TextColoursAndPlayerTextStaysText) {
    const auto world = elements(::ChatRender::chatMsgsToRichText(message(8, "<type=0 text=hi>")));
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].style.colour, 0x304A72u);
    const auto speaker = elements(::ChatRender::mainchatMsgsToRichText(
        message(1, "<type=0 text=hi>", [](ChatSender& f) { f.isSpeaker = true; })));
    EXPECT_EQ(speaker.at(0).style.colour, 0xff0000u);
    // On channel 5, isMyMsg marks a system tip. The main scene draws it yellow, the chat window in
    // its ordinary text colour.
    const auto tip = elements(
        ::ChatRender::mainchatMsgsToRichText(message(5, "<type=0 text=hi>", [](ChatSender& f) { f.isMyMsg = true; })));
    EXPECT_EQ(tip.at(0).style.colour, 0xFFFF00u);
    const auto tipWindow = elements(
        ::ChatRender::chatMsgsToRichText(message(5, "<type=0 text=hi>", [](ChatSender& f) { f.isMyMsg = true; })));
    EXPECT_EQ(tipWindow.at(0).style.colour, 0x304A72u);
    EXPECT_EQ(elements(::ChatRender::channelInfoTextToRichText(5)).at(0).style.colour, 0xd50a3au);

    // Marks typed into a line or a name show as typed.
    const auto typed =
        elements(::ChatRender::chatMsgsToRichText(message(4, ChatMarkup::formatChatText("{c=ff0000}x"))));
    // Had the colour mark been obeyed, the text would be a red x alone. One text element equal to
    // the escaped input shows that it was not.
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].kind, Kind::Text);
    EXPECT_EQ(typed[0].text, Utils::escapeRichText("{c=ff0000}x"));
    const auto name = elements(::ChatRender::senderInfoTextToRichText(
        4, message(4, "", [](ChatSender& f) { f.name = "{c=ff0000}x"; }), false));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].text, Utils::escapeRichText("{c=ff0000}x"));
    EXPECT_EQ(name[0].style.colour, 0x2669a8u);

    // Addresses and links act in system tips only.
    const std::string url = "<type=9 text=官网>";
    EXPECT_EQ(elements(::ChatRender::chatMsgsToRichText(message(4, url))).at(0).kind, Kind::Text);
    const auto tipUrl =
        elements(::ChatRender::chatMsgsToRichText(message(5, url, [](ChatSender& f) { f.isMyMsg = true; })));
    EXPECT_EQ(tipUrl.at(0).kind, Kind::Button);
    // The data holds only the kind, without an address, so whoever handles the link must find the
    // address elsewhere.
    EXPECT_EQ(tipUrl.at(0).data, "9");
    const auto link = elements(
        ::ChatRender::chatMsgsToRichText(message(5, "<type=10 text=去>", [](ChatSender& f) { f.isMyMsg = true; })));
    EXPECT_EQ(link.at(0).data, "10-");
    // Positions and teams without their markers are text.
    EXPECT_EQ(elements(::ChatRender::chatMsgsToRichText(message(4, "<type=7 text=/p主城//s1>"))).at(0).kind,
              Kind::Text);
    EXPECT_EQ(elements(::ChatRender::chatMsgsToRichText(message(4, "<type=8 text=/m招人>"))).at(0).kind, Kind::Text);
    EXPECT_TRUE(::ChatRender::chatMsgsToRichText(message(4, "")).empty());

    // The temporary message lives until the end of the whole expression, so the sender passed by
    // reference is still valid during the call.
    const auto caption = elements(::ChatRender::senderSpeakerToRichText(
        1, *message(1, "", [](ChatSender& f) { f.isSpeaker = true; }).getFrom(), 1));
    ASSERT_EQ(caption.size(), 1u) << "four runs of one style join";
    EXPECT_EQ(caption[0].text, "【甲】 :  ");
    EXPECT_EQ(caption[0].style.colour, 0xF1B209u);
}

TEST(ChatHistory, ThePackFormIsDataWithItsQuotesEscaped) {
    using P = ChatHistory::Value;
    P list;
    list.kind = P::Kind::List;
    list.list = {P::of(1.0), P::of(2.0), P::of(std::string("a"))};
    // Each entry is followed by a comma, the last one too, and whole numbers are written without a
    // decimal part.
    EXPECT_EQ(ChatHistory::pack(list), "{1,2,'a',}");
    P map;
    map.kind = P::Kind::Map;
    map.map = {{P::of(std::string("x")), P::of(1.0)}};
    EXPECT_EQ(ChatHistory::pack(map), "{['x']=1,}");
    // A control byte is written as a backslash and three digits, so a digit coming after it in the
    // text could not be read as part of the number.
    EXPECT_EQ(ChatHistory::pack(P::of(std::string("it's \\ a\nb\x01"))), "'it\\'s \\\\ a\\nb\\001'");
    EXPECT_EQ(ChatHistory::pack(P::of(0.5)), "0.5");
    EXPECT_EQ(ChatHistory::pack(P{}), "nil");
    EXPECT_EQ(ChatHistory::pack(P::of(true)), "true");
}

}  // namespace
