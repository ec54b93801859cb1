// The development server's voice store over real HTTP: a WAV posted gets its
// address, which gives the same bytes back; what is not a WAV, is too large
// or names no stored voice is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>

#include "native/http/HttpClient.h"
#include "native/voice/WavFile.h"
#include "tests/support/Pump.h"
#include "tools/devserver/DevServer.h"

namespace {

// Turns the callback style of the client into a plain return value: it starts one request, then
// pumps until the callback has filled the two locals it captures by reference. If the pump gives
// up first, the expectation fails and a default response is returned.
native::HttpResponse wait(native::HttpClient& http, const std::function<native::HttpRequestHandle(native::HttpCallback)>& start) {
    native::HttpResponse got;
    bool done = false;
    start([&](const native::HttpResponse& r) {
        got = r;
        done = true;
    });
    EXPECT_TRUE(testsupport::pumpUntil([&] { return done; }));
    (void)http;
    return got;
}

TEST(VoiceStore, APostedVoiceComesBackFromItsAddress) {
    devserver::DevServerOptions options;
    // Port 0 is the usual way to ask for any free port, so the addresses below are built with
    // server.url and not written out.
    options.httpPort = 0;
    options.gamePort = 0;
    devserver::DevServer server(options);
    native::HttpClient http;
    native::WavData wav;
    // A ramp from 0 to 799 * 7 = 5593 fits 16 bits, and its changing samples let the byte
    // comparison notice shifted or reordered data.
    for (int i = 0; i < 800; ++i) wav.samples.push_back(static_cast<std::int16_t>(i * 7));
    const std::string bytes = native::encodeWav(wav);

    const auto posted = wait(http, [&](native::HttpCallback cb) {
        return http.post(server.url("/voice"), bytes, std::move(cb), {}, "audio/wav");
    });
    // Fatal on failure, because the body is parsed as JSON right after.
    ASSERT_EQ(posted.status, 200);
    const auto reply = nlohmann::json::parse(posted.body);
    const std::string url = reply.at("url");
    // Numbering starts at 1, which the refused cases rely on: 2.wav is not stored yet, while 1.wav
    // is.
    EXPECT_EQ(url, server.url("/voice/1.wav"));
    EXPECT_EQ(server.voices().count(), 1u);

    const auto got = wait(http, [&](native::HttpCallback cb) { return http.get(url, std::move(cb)); });
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, bytes);

    struct Case {
        const char* what;
        std::string path;
        std::string body;  // empty: a GET
        long status;
    };
    // The oversized body is the valid WAV with kMaxBytes zeros appended, so it passes the limit by
    // the WAV's own length while keeping its header; hence 413 and not 400. The escaped path ends
    // in the name of a stored voice, so its 404 shows that it is not resolved to that voice.
    const std::vector<Case> refused{
        {"not a wav", "/voice", "hello", 400},
        {"too large", "/voice", bytes + std::string(devserver::DevVoice::kMaxBytes, '\0'), 413},
        {"unknown voice", "/voice/2.wav", "", 404},
        {"not a number", "/voice/..%2F1.wav", "", 404},
    };
    for (const auto& c : refused) {
        const auto r = wait(http, [&](native::HttpCallback cb) {
            return c.body.empty() ? http.get(server.url(c.path), std::move(cb))
                                  : http.post(server.url(c.path), c.body, std::move(cb), {}, "audio/wav");
        });
        EXPECT_EQ(r.status, c.status) << c.what;
    }
    EXPECT_EQ(server.voices().count(), 1u) << "nothing refused was kept";
}

}  // namespace

namespace {

// Lays out a chat body as channel, a zero byte, a 16-bit length with the low byte first, then the
// text. The length counts bytes, not characters: the line with 你好 has 13 + 6 + 1 = 20, sent as 20,
// 0.
native::Frame chatFrame(std::uint8_t channel, const std::string& text) {
    native::Frame f;
    f.systemId = 9;
    f.subId = 1;
    // Built in one piece: an insert after a four-byte list trips a false
    // bounds warning of the optimiser.
    std::string bytes{static_cast<char>(channel), '\0', static_cast<char>(text.size() & 0xFF),
                      static_cast<char>(text.size() >> 8)};
    bytes += text;
    f.body.assign(bytes.begin(), bytes.end());
    return f;
}

TEST(VoiceLines, TheDevPlayerSaysTheHerosLastVoiceLine) {
    devserver::DevVoiceLines lines;
    // An empty optional means the command belongs to someone else; "@voice" with nothing noted is
    // still answered, only without frames.
    EXPECT_FALSE(lines.gm("@chatdemo", 0)) << "not its line";
    const auto none = lines.gm("@voice", 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->frames.empty());
    lines.note(chatFrame(4, "<type=0 text=你好>"));
    EXPECT_EQ(lines.lastVoiceLine(), "") << "a plain line is not a voice";
    const std::string voice = "<type=6 text=://127.0.0.1:8700/voice/1.wav|2|>";
    lines.note(chatFrame(4, voice));
    // A plain line after the voice must not replace it: the last voice is kept, not the last line.
    lines.note(chatFrame(4, "<type=0 text=再见>"));
    EXPECT_EQ(lines.lastVoiceLine(), voice);
    const auto said = lines.gm("@voice", 7);
    ASSERT_TRUE(said);
    ASSERT_EQ(said->frames.size(), 1u);
    EXPECT_EQ(said->frames[0].systemId, 9);
    EXPECT_EQ(said->frames[0].subId, 1);
    const auto& body = said->frames[0].body;
    // Searches for the line anywhere in the body, so the fields around it are left unchecked.
    EXPECT_NE(std::search(body.begin(), body.end(), voice.begin(), voice.end()), body.end()) << "carries the line";
}

}  // namespace
