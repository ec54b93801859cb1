#include "tools/devserver/DevVoice.h"

#include <charconv>

#include "native/voice/WavFile.h"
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
        const std::string_view digits =
            std::string_view(path).substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
        int n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return HttpAnswer{404, "{}"};
        std::lock_guard lock(mutex_);
        const auto it = voices_.find(n);
        if (it == voices_.end()) return HttpAnswer{404, "{}"};
        return HttpAnswer{200, it->second, "audio/wav"};
    }
    return std::nullopt;
}

}  // namespace devserver
