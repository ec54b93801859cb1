// The mail attachment window "chat_mail_gift": one mail opened from the chat
// window's mail tab: sender, send-date text, body, up to four attachment
// slots and the button that takes the attachments. The sender's name and
// the send text are plain text widgets; the body goes into rich text as a
// value (Utils::escapeRichText).
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"

class BagSlot;
struct MailRecord;
struct MailAttachment;

class Chat_mail_gift : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chat_mail_gift;
    static constexpr const char* kLayoutPath = "chat/chat_mail_gift";
    static constexpr float kBodyWidth = 495.0f;
    static constexpr int kMaxSlots = 4;

    Chat_mail_gift(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    ~Chat_mail_gift() override;

    void initAttachmentView(const MailRecord& mail);
    std::shared_ptr<BagSlot> createslot(const MailAttachment& attachment, const MailRecord& mail);
    std::shared_ptr<BagSlot> createAwardslot(const MailAttachment& attachment);
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
