/*
 * Keeps one role's mails in memory and answers the client's mail messages and the "@mail" command
 * from them. Both entry points seed the starting mails first, so a request meets a filled list
 * even before any save was restored. Requests change the stored mails in place, and the list
 * message is built anew from them each time it is asked for. A mail's state runs from 0, unread,
 * over 1, read, to 2, claimed. Saving and restoring carry the mails and the next id, so ids go on
 * counting after a reload.
 */
#include "tools/devserver/DevMail.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamecore/struct/UserItem.h"
#include "native/net/NetPacket.h"
#include "native/time/Clock.h"
#include "tools/devserver/DevWorld.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// Items of the development tables: a pet collar and a healing pill (小还丹).
constexpr std::int32_t kCollar = 13000;
constexpr std::int32_t kPill = 101;

}  // namespace

void DevMail::seed(std::uint32_t now) {
    // Runs on each request, so the flag is what keeps mails the player has deleted from coming
    // back.
    if (seeded_) return;
    seeded_ = true;
    Mail gift;
    gift.guid = nextGuid_++;
    gift.type = 1;
    gift.sendtime = now;
    gift.receivetime = gift.sendtime;
    gift.sender = "系统";
    gift.title = "新手礼包";
    gift.body = "欢迎来到开发服，这是给你的见面礼。";
    // An item carries its item id as code and its number as count; money has code 0 and the amount
    // as count.
    gift.attachments = {{1, kCollar, 1}, {2, 0, 5000}};
    Mail read;
    read.guid = nextGuid_++;
    read.type = 0;
    read.state = 1;
    read.sendtime = now;
    read.receivetime = now;
    read.sender = "云游子";
    read.title = "来信问候";
    read.body = "少侠，改日一起去后山看看？";
    Mail office;
    office.guid = nextGuid_++;
    office.type = 5;
    office.isHouTai = 1;
    office.sendtime = now;
    office.receivetime = office.sendtime;
    office.sender = "运营团队";
    office.title = "维护补偿";
    office.body = "感谢耐心等待，补偿已随信附上。";
    // A type 5 mail holds its item in these two fields and not in the attachments, and both the
    // list and the claim test branch on the type for that.
    office.itemId = kPill;
    office.itemCount = 5;
    mails_ = {gift, read, office};
}

std::string DevMail::sendText(std::uint32_t serverTime) {
    // The moment on the local calendar, as the client's clock shows it: the
    // world and the client run on one machine, as a game's server and its
    // players share the server's zone.
    const auto t = native::Clock::localTime(kServerTimeBase + serverTime);
    if (!t) return {};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t->year, t->month, t->day, t->hour, t->min);
}

nlohmann::json DevMail::save() const {
    nlohmann::json mails = nlohmann::json::array();
    for (const Mail& m : mails_) {
        nlohmann::json attachments = nlohmann::json::array();
        // Stored by position as [kind, code, count], for instance [1, 13000, 1]; restore reads the
        // same three positions.
        for (const auto& a : m.attachments) attachments.push_back({a.kind, a.code, a.count});
        mails.push_back({{"guid", m.guid},         {"type", m.type},         {"state", m.state},
                         {"houtai", m.isHouTai},   {"sent", m.sendtime},     {"received", m.receivetime},
                         {"sender", m.sender},     {"title", m.title},       {"body", m.body},
                         {"attachments", attachments}, {"item", m.itemId},     {"itemCount", m.itemCount}});
    }
    return nlohmann::json{{"mails", std::move(mails)}, {"nextGuid", nextGuid_}};
}

void DevMail::restore(const nlohmann::json& saved, std::uint32_t now) {
    try {
        // Rows are gathered in a local list, so a bad row throws before the current mails are
        // touched.
        std::vector<Mail> mails;
        for (const auto& row : saved.at("mails")) {
            Mail m;
            m.guid = row.at("guid").get<std::int64_t>();
            m.type = row.at("type").get<int>();
            m.state = row.at("state").get<int>();
            m.isHouTai = row.at("houtai").get<int>();
            m.sendtime = row.at("sent").get<std::uint32_t>();
            m.receivetime = row.at("received").get<std::uint32_t>();
            m.sender = row.at("sender").get<std::string>();
            m.title = row.at("title").get<std::string>();
            m.body = row.at("body").get<std::string>();
            for (const auto& a : row.at("attachments")) {
                m.attachments.push_back(Attachment{a.at(0).get<int>(), a.at(1).get<std::int32_t>(), a.at(2).get<std::int32_t>()});
            }
            m.itemId = row.at("item").get<std::uint16_t>();
            m.itemCount = row.at("itemCount").get<std::uint16_t>();
            mails.push_back(std::move(m));
        }
        mails_ = std::move(mails);
        nextGuid_ = saved.at("nextGuid").get<std::int64_t>();
        seeded_ = true;
    } catch (const std::exception&) {
        mails_.clear();
        // Without this reset seed would return at once and leave the role with no mail. The id
        // counter isn't set back here.
        seeded_ = false;
        seed(now);
    }
}

native::Frame DevMail::listFrame() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(mails_.size()));
    for (const Mail& m : mails_) {
        out.writeInt64(m.guid);
        out.writeByte(static_cast<std::uint8_t>(m.type));
        out.writeByte(static_cast<std::uint8_t>(m.state));
        out.writeByte(static_cast<std::uint8_t>(m.isHouTai));
        out.writeInt(0);
        out.writeUInt(m.sendtime);
        out.writeUInt(m.receivetime);
        out.writeString(m.sender);
        out.writeString(m.title);
        out.writeString(m.body);
        out.writeString(sendText(m.sendtime));
        // A type 5 mail ends with a presence byte and one item record in place of the attachment
        // list, hence the continue.
        if (m.type == 5) {
            out.writeByte(m.itemId != 0 ? 1 : 0);
            UserItem item;
            // The mail's id doubles as the item's series, which gives the records of different
            // mails different series.
            item.series = m.guid;
            item.itemId = m.itemId;
            item.colorLv = 1;
            item.count = m.itemCount;
            item.flag = 0;
            item.holes = {0, 0, 0, 0};
            item.write_pack(out);
            continue;
        }
        out.writeByte(static_cast<std::uint8_t>(m.attachments.size()));
        for (const Attachment& a : m.attachments) {
            out.writeInt(a.kind);
            out.writeInt(a.code);
            out.writeInt(a.count);
            out.writeInt(0);
            out.writeInt(0);
            out.writeUInt(0);
        }
    }
    return unnumbered(41, 1, out);
}

std::optional<DevMail::Answer> DevMail::handle(const native::Frame& f, std::uint32_t now) {
    if (f.systemId != 41) return std::nullopt;
    seed(now);
    auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
    const auto hasAttachments = [](const Mail& m) { return m.type == 5 ? m.itemId != 0 : !m.attachments.empty(); };
    switch (f.subId) {
        case 1:
            return Answer{{listFrame()}, fmt::format("mail list: {} mails", mails_.size())};
        case 6: {
            const std::int64_t guid = in.readInt64();
            for (Mail& m : mails_) {
                // Moves 0 to 1 and nothing else: a claimed mail put back to 1 could be claimed a
                // second time.
                if (m.guid == guid && m.state == 0) m.state = 1;
            }
            native::NetPacket out;
            out.writeByte(1);
            out.writeByte(0);
            return Answer{{unnumbered(41, 6, out)}, fmt::format("mail {} read", guid)};
        }
        case 3: {
            const int kind = in.readByte();
            // The id is read for kind 0 too, though it is then ignored, so the body has to carry
            // it.
            const std::int64_t guid = in.readInt64();
            int taken = 0;
            for (Mail& m : mails_) {
                // With the three starting mails, kind 0 takes the gift and the office notice, so
                // taken is 2 and the reply 1; a repeat finds both at state 2 and replies 2.
                if ((kind == 0 || m.guid == guid) && hasAttachments(m) && m.state != 2) {
                    m.state = 2;
                    m.receivetime = now;
                    ++taken;
                }
            }
            native::NetPacket out;
            out.writeChar(static_cast<std::int8_t>(taken > 0 ? 1 : 2));
            return Answer{{unnumbered(41, 3, out)}, fmt::format("claim kind {}: {} mails", kind, taken)};
        }
        case 4: {
            // Read to step past the mode byte; whether ids follow decides what is deleted.
            in.readChar();
            std::vector<std::int64_t> ids;
            while (in.remaining() >= 8) ids.push_back(in.readInt64());
            const std::size_t before = mails_.size();
            // Listed mails go whatever their state, even with attachments unclaimed. With no ids
            // on the fresh starting mails, just the greeting goes, as it starts out read and has
            // nothing attached.
            std::erase_if(mails_, [&](const Mail& m) {
                if (!ids.empty()) return std::find(ids.begin(), ids.end(), m.guid) != ids.end();
                return m.state == 2 || (m.state == 1 && !hasAttachments(m));
            });
            native::NetPacket out;
            out.writeInt(0);
            out.writeByte(0);
            return Answer{{unnumbered(41, 4, out)}, fmt::format("{} mails deleted", before - mails_.size())};
        }
        default:
            return std::nullopt;
    }
}

std::optional<DevMail::Answer> DevMail::gm(std::string_view line, std::uint32_t now) {
    // The space in the second test keeps longer words such as "@mailbox" from matching.
    if (line != "@mail" && !line.starts_with("@mail ")) return std::nullopt;
    seed(now);
    Mail m;
    m.guid = nextGuid_++;
    m.sendtime = now;
    m.receivetime = now;
    m.sender = "开发者";
    // "@mail " is six characters long, so "@mail hello" gives "hello", while "@mail" and "@mail "
    // get the default title.
    m.title = line.size() > 6 ? std::string(line.substr(6)) : "开发者来信";
    m.body = "这是一封由 @mail 发出的信。";
    m.attachments = {{1, kCollar, 1}, {2, 0, 888}};
    mails_.push_back(m);
    // The message tells of new mail without carrying it; the mail itself reaches the client with
    // the next list.
    native::NetPacket out;
    out.writeByte(1);
    return Answer{{unnumbered(41, 2, out)}, fmt::format("@mail: mail {} sent", m.guid)};
}

}  // namespace devserver
