/*
 * Turns chat requests of system 9 and two typed "@" commands into frames for the client. handle()
 * reads a request and writes the echo from the hero's data, gm() parses a command line, and both
 * end in the same small body builders. The order of the write calls is the wire layout, so a field
 * moved or left out shifts all that follow it. No state is kept between calls: speaker and time
 * come in as arguments.
 */
#include "tools/devserver/DevChat.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "gamecore/systems/chat/model/ChatDefines.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevRobots.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// One side of a private line. A (9, 3) body holds two of these blocks, the receiver first and the
// speaker second, and then the text; swapping the two calls would show the line as spoken by the
// other side.
void party(native::NetPacket& out, std::int32_t id, const std::string& name, int sex, int job, int icon, int level) {
    out.writeInt(id);
    out.writeByte(static_cast<std::uint8_t>(sex));
    out.writeByte(static_cast<std::uint8_t>(job));
    out.writeByte(static_cast<std::uint8_t>(icon));
    out.writeByte(0);  // bubble
    out.writeShort(static_cast<std::int16_t>(level));
    out.writeShort(0);  // title level
    out.writeChar(static_cast<std::int8_t>(0));  // camp
    out.writeByte(0);   // head frame
    out.writeString(name);
}

// What the robot player says back to a private line.
std::string robotReply(const std::string& text) {
    // The greeting is found anywhere in the text, not just at its start.
    if (text.find("你好") != std::string::npos) return "<type=0 text=少侠好，云游子有礼了。>";
    return "<type=0 text=云游子收到了，少侠稍候。>";
}

// The demonstration's world line: a face and an item link in the block text.
constexpr const char* kDemoLine = "<type=0 text=大家好><type=2 faceId=12><type=4 propId=13000>";

}  // namespace

native::Frame DevChat::chatLine(const Speaker& from, int channel, std::string_view text, std::uint32_t time) {
    native::NetPacket out;
    out.writeInt(1);  // visible from level
    out.writeInt(from.roleId);
    out.writeInt(1);  // server
    out.writeByte(static_cast<std::uint8_t>(channel));
    out.writeByte(static_cast<std::uint8_t>(from.sex));
    out.writeByte(0);  // flag
    out.writeByte(0);  // camp
    out.writeByte(static_cast<std::uint8_t>(from.job));
    out.writeShort(static_cast<std::int16_t>(from.level));
    out.writeByte(static_cast<std::uint8_t>(from.icon));
    out.writeByte(0);  // bubble
    out.writeInt(0);   // VIP
    out.writeInt(0);   // relation
    out.writeByte(0);  // head frame
    out.writeString(from.name);
    out.writeUInt(time);
    out.writeWord(0);  // honour
    out.writeString(std::string(text));
    return unnumbered(9, 1, out);
}

// The number of strings is not written, so a reader has to know from the tip id how many to
// expect.
native::Frame DevChat::systemTip(std::int32_t tipId, const std::vector<std::string>& strings) {
    native::NetPacket out;
    out.writeByte(1);
    out.writeInt(tipId);
    for (const auto& s : strings) out.writeString(s);
    return unnumbered(9, 2, out);
}

std::optional<DevChat::Answer> DevChat::handle(const native::Frame& f, const Speaker& hero, std::uint32_t serverTime) {
    if (f.systemId != 9) return std::nullopt;
    if (f.subId == 1) {
        auto in = reader(f);
        const int channel = in.readByte();
        // Read only to move on to the text behind it.
        in.readByte();  // money flag
        const std::string text = in.readString();
        // The channel counts as well as the "@": the same text on another channel is echoed as
        // ordinary chat.
        if (channel == ChatChannel::CHANNEL_GM && text.starts_with("@")) return std::nullopt;
        return Answer{{chatLine(hero, channel, text, serverTime)}, fmt::format("chat on channel {} echoed", channel)};
    }
    if (f.subId == 2) {
        auto in = reader(f);
        const std::int32_t to = in.readInt();
        in.readByte();  // check flag
        const std::string text = in.readString();
        native::NetPacket out;
        // Nothing but the id is known of a receiver other than the robot, so 42 becomes "玩家42"
        // with 1 for sex, job, icon and level.
        party(out, to, to == kRobotId ? std::string(kRobotName) : fmt::format("玩家{}", to), 1, 1, 1, 1);
        party(out, hero.roleId, hero.name, hero.sex, hero.job, hero.icon, hero.level);
        out.writeString(text);
        Answer answer{{unnumbered(9, 3, out)}, fmt::format("private line to {} echoed", to)};
        // The answer is a second frame behind the echo, so the hero's own line comes first. The
        // roles are swapped in it: the hero is now the receiver.
        if (to == kRobotId) {
            // The robot player answers every private line.
            native::NetPacket reply;
            party(reply, hero.roleId, hero.name, hero.sex, hero.job, hero.icon, hero.level);
            party(reply, kRobotId, kRobotName, 1, 2, 2, 30);  // female (sex 1), head icon 2
            reply.writeString(robotReply(text));
            answer.frames.push_back(unnumbered(9, 3, reply));
            answer.log += ", 云游子 answered";
        }
        return answer;
    }
    return std::nullopt;
}

std::vector<native::Frame> DevChat::entryFrames(std::uint32_t serverTime) const {
    Speaker dev;
    dev.roleId = kDevPlayerId;
    dev.name = kDevPlayerName;
    dev.level = 60;
    return {
        chatLine(dev, ChatChannel::CHANNEL_WORLD, kDemoLine, serverTime),
        systemTip(kMarqueeTip, {kDevPlayerName}),
        systemTip(kStripTip, {kDevPlayerName}),
    };
}

std::optional<DevChat::Answer> DevChat::gm(std::string_view line, std::uint32_t serverTime) {
    std::istringstream in{std::string(line)};
    std::string command;
    in >> command;
    if (command == "@chatdemo") return Answer{entryFrames(serverTime), "@chatdemo: the demonstration lines sent"};
    if (command != "@tip") return std::nullopt;
    std::string idText, value;
    in >> idText;
    // The rest of the line is one value, inner spaces included: "@tip 5 a b" gives id 5 and the
    // text "a b".
    std::getline(in >> std::ws, value);
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 with the end
    // short of the text; comparing the end refuses it. A number too large for int32 is caught by
    // the error code.
    if (idText.empty() || ec != std::errc{} || end != idText.data() + idText.size()) {
        return Answer{{}, "@tip needs a tip id and an optional text"};
    }
    std::vector<std::string> values;
    // Without a text the tip goes out with no string at all, not with an empty one.
    if (!value.empty()) values.push_back(value);
    return Answer{{systemTip(id, values)}, fmt::format("@tip: tip {} sent", id)};
}

}  // namespace devserver
