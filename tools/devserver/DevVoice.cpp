/*
 * Keeps uploaded WAV recordings in a numbered map for the HTTP routes, and lets the dev player
 * repeat the hero's last voice line. An upload is checked, stored under the next number and
 * answered with a URL, which the GET route turns back into that number. The store works under its
 * own mutex; the line holder has none, so its caller must keep note and gm apart.
 */
#include "tools/devserver/DevVoice.h"

#include <charconv>

#include "gamecore/systems/chat/model/ChatDefines.h"
#include "native/voice/WavFile.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevWorld.h"

namespace devserver {

void DevVoice::setBase(std::string base) {
    std::lock_guard lock(mutex_);
    base_ = std::move(base);
}

std::size_t DevVoice::count() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

std::optional<std::string> DevVoice::voice(int n) const {
    std::lock_guard lock(mutex_);
    const auto it = voices_.find(n);
    if (it == voices_.end()) return std::nullopt;
    return it->second;
}

std::optional<HttpAnswer> DevVoice::http(const std::string& method, const std::string& path, const std::string& body) {
    if (method == "POST" && path == "/voice") {
        // The size is checked before decoding, so an oversized body is never parsed; exactly
        // kMaxBytes still passes.
        if (body.size() > kMaxBytes) return HttpAnswer{413, R"({"error":"too large"})"};
        if (!native::decodeWav(body)) return HttpAnswer{400, R"({"error":"not a wav"})"};
        std::lock_guard lock(mutex_);
        const int n = next_++;
        voices_[n] = body;
        return HttpAnswer{200, R"({"url":")" + base_ + "/voice/" + std::to_string(n) + R"(.wav"})"};
    }
    static constexpr std::string_view kPrefix = "/voice/";
    static constexpr std::string_view kSuffix = ".wav";
    if (method == "GET" && path.starts_with(kPrefix) && path.ends_with(kSuffix)) {
        // The prefix ends in a slash and the suffix starts with a dot, so they cannot overlap and
        // the length cannot wrap: "/voice/12.wav" leaves "12".
        const std::string_view digits =
            std::string_view(path).substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
        int n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The number must fill the whole text: "12x", an empty text or a value beyond int gives
        // 404.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return HttpAnswer{404, "{}"};
        std::lock_guard lock(mutex_);
        const auto it = voices_.find(n);
        if (it == voices_.end()) return HttpAnswer{404, "{}"};
        return HttpAnswer{200, it->second, "audio/wav"};
    }
    return std::nullopt;
}

void DevVoiceLines::note(const native::Frame& frame) {
    if (frame.systemId != 9 || frame.subId != 1 || frame.body.size() < 4) return;
    // The text length is little-endian: bytes 0x2C 0x01 give 300.
    const std::size_t length = frame.body[2] | (static_cast<std::size_t>(frame.body[3]) << 8);
    if (frame.body.size() < 4 + length) return;
    std::string text(frame.body.begin() + 4, frame.body.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    // Other chat lines leave the remembered voice line as it was.
    if (text.rfind("<type=6 ", 0) == 0) last_ = std::move(text);
}

std::optional<DevVoiceLines::Answer> DevVoiceLines::gm(std::string_view line, std::uint32_t serverTime) const {
    if (line != "@voice") return std::nullopt;
    if (last_.empty()) return Answer{{}, "@voice: no voice line was sent yet"};
    DevChat::Speaker dev;
    dev.roleId = DevChat::kDevPlayerId;
    dev.name = DevChat::kDevPlayerName;
    dev.level = 60;
    return Answer{{DevChat::chatLine(dev, ChatChannel::CHANNEL_WORLD, last_, serverTime)},
                  "@voice: the dev player says the last voice line"};
}

}  // namespace devserver
