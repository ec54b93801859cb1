// What the development world answers for mail, so that a person can open the
// chat window's mail tab, read mail and claim attachments:
//
//   (41, 1) the list: three mails at first: an unread one with an item and
//           copper, a read one without attachments and a back-office notice
//           (unread, with an item record)
//   (41, 6) read: the mail becomes read; (41, 6) 1, 0
//   (41, 3) claim: kind 1 and a mail id takes that mail's attachments
//           (state 2), kind 0 takes every mail's: (41, 3) 1, or 2 when
//           there was nothing left to take
//   (41, 4) delete, mode then ids to the end: the listed mails, or with no
//           id every read mail without attachments left and every claimed
//           one; (41, 4) 0, 0
//
// "@mail [title]" sends a new mail (an item and copper) with (41, 2).
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevMail {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Attachment {
        int kind = 1;  // 1 item, 2 money, 3 equipment, 4 resource
        std::int32_t code = 0;
        std::int32_t count = 0;
    };
    struct Mail {
        std::int64_t guid = 0;
        int type = 1;
        int state = 0;
        int isHouTai = 0;
        std::uint32_t sendtime = 0;
        std::uint32_t receivetime = 0;
        std::string sender;
        std::string title;
        std::string body;
        std::vector<Attachment> attachments;
        // Type 5: the item of the one item record, with its count.
        std::uint16_t itemId = 0;
        std::uint16_t itemCount = 0;
    };

    // The first three mails of a role, sent at `now` (its creation): the
    // welcome gift, a greeting and a back-office notice.
    void seed(std::uint32_t now);
    // The mails as JSON and back (the world's save file); mail that cannot
    // be read is seeded anew at `now`.
    nlohmann::json save() const;
    void restore(const nlohmann::json& saved, std::uint32_t now);
    // What the mail window shows as a mail's send time: its date and minute
    // on the machine's local calendar, the one the client's clock reads
    // ("2025-07-01 12:00"); made when the list is sent.
    static std::string sendText(std::uint32_t serverTime);
    std::optional<Answer> handle(const native::Frame& request, std::uint32_t now);
    std::optional<Answer> gm(std::string_view line, std::uint32_t now);
    const std::vector<Mail>& mails() const { return mails_; }
    // The list message (41, 1) of the mails.
    native::Frame listFrame() const;

private:
    std::vector<Mail> mails_;
    std::int64_t nextGuid_ = 7000000001;
    bool seeded_ = false;
};

}  // namespace devserver
