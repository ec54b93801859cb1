// The development server's voice store, on its HTTP port, so that recorded
// voices can be sent and played:
//
//   POST /voice        the body is a 16-bit PCM WAV of at most 1 MiB; the
//                      reply is {"url": "http://127.0.0.1:<port>/voice/<n>.wav"}
//                      (n from 1); anything else is refused with 400 or 413
//   GET /voice/<n>.wav the stored WAV, or 404
//
// Voices live in memory for the run of the server. Thread-safe: the HTTP
// service calls in from its own threads.
//
// On the game connection (DevVoiceLines, inside the world): the hero's last
// voice line (a (9, 1) whose text holds a voice block) is remembered, and
// "@voice" has the dev player say it on the world channel, so that a person
// can tap a voice of another player, which the client fetches from the store.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

struct HttpAnswer;

class DevVoice {
public:
    static constexpr std::size_t kMaxBytes = 1u << 20;

    // The address the stored voices are named under ("http://127.0.0.1:<port>").
    void setBase(std::string base);
    // The answer for a voice route, or nothing for another path.
    std::optional<HttpAnswer> http(const std::string& method, const std::string& path, const std::string& body);
    std::size_t count() const;
    // The stored WAV of voice n, or nothing.
    std::optional<std::string> voice(int n) const;

private:
    mutable std::mutex mutex_;
    std::string base_;
    std::map<int, std::string> voices_;
    int next_ = 1;
};

class DevVoiceLines {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // Remembers the text of a (9, 1) chat line holding a voice block; never answers it.
    void note(const native::Frame& frame);
    std::optional<Answer> gm(std::string_view line, std::uint32_t serverTime) const;
    const std::string& lastVoiceLine() const { return last_; }

private:
    std::string last_;
};

}  // namespace devserver
