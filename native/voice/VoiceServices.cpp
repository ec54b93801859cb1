/*
 * Holds the shared voice services and checks the voice settings and addresses. Each service sits
 * in a function-local static slot that its install function fills. MyIM and MyTalk build a desktop
 * service when their slot is found empty, while the YVTool bridge and the player stay null until
 * installed. VoiceSettings::read() passes every text setting through a rule for its form. The
 * service URL's rule is VoiceAddress::parse(), which isVoiceServiceUrl() uses again to compare
 * hosts and ports. Nothing here locks, so all use must stay on one thread.
 */
#include "native/voice/VoiceServices.h"

#include <cctype>
#include <charconv>

#include "native/config/CCAppConfig.h"
#include "native/system/SystemHelpers.h"
#include "native/voice/DesktopVoice.h"

namespace native {

// The static empty string lets an absent field be returned by reference too. has() refuses 0, so i
// - 1 cannot wrap.
const std::string& VoiceEvent::at(std::size_t i) const {
    static const std::string kEmpty;
    return has(i) ? fields[i - 1] : kEmpty;
}

std::optional<std::int64_t> VoiceEvent::number(std::size_t i) const {
    const std::string& text = at(i);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be the number: "-5" reads as -5, while "+5", " 5", "12a" and a value
    // beyond 64 bits give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

std::shared_ptr<MyIM>& imSlot() {
    static std::shared_ptr<MyIM> slot;
    return slot;
}
std::shared_ptr<MyTalk>& talkSlot() {
    static std::shared_ptr<MyTalk> slot;
    return slot;
}
std::shared_ptr<YVTool>& yvSlot() {
    static std::shared_ptr<YVTool> slot;
    return slot;
}
std::shared_ptr<VoicePlayer>& playerSlot() {
    static std::shared_ptr<VoicePlayer> slot;
    return slot;
}

}  // namespace

// The caller only borrows the service. A later install() gives up the slot's ownership, so fetch
// the reference anew instead of keeping it.
MyIM& MyIM::shared() {
    auto& slot = imSlot();
    if (!slot) slot = std::make_shared<DesktopIM>();
    return *slot;
}

// After a null install the next shared() constructs a new DesktopIM; the state of an earlier one
// does not come back.
void MyIM::install(std::shared_ptr<MyIM> service) {
    imSlot() = std::move(service);
}

MyTalk& MyTalk::shared() {
    auto& slot = talkSlot();
    if (!slot) slot = std::make_shared<DesktopTalk>();
    return *slot;
}

void MyTalk::install(std::shared_ptr<MyTalk> service) {
    talkSlot() = std::move(service);
}

YVTool* YVTool::getInstance() {
    return yvSlot().get();
}

void YVTool::install(std::shared_ptr<YVTool> tool) {
    yvSlot() = std::move(tool);
}

void installVoicePlayer(std::shared_ptr<VoicePlayer> player) {
    playerSlot() = std::move(player);
}

// Hands out a share of the ownership, so a player in use survives its replacement in the slot.
std::shared_ptr<VoicePlayer> voicePlayer() {
    return playerSlot();
}

// ---- settings ----

bool VoiceSettings::isDigits(const std::string& text, std::size_t count) {
    if (text.size() != count) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool VoiceSettings::isAppKey(const std::string& text) {
    if (text.size() != 45) return false;
    for (std::size_t i = 0; i < 5; ++i) {
        // The cast matters: std::isalpha is undefined for a negative char, which a byte above 0x7F
        // can be.
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
    }
    for (std::size_t i = 5; i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

bool VoiceSettings::isAppSecret(const std::string& text) {
    // 176 characters are 44 groups of four, so a full text stands for 132 bytes, and one with two
    // '=' for 130.
    if (text.size() != 176) return false;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return false;  // '=' only at the end
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/')) return false;
    }
    return padding <= 2;
}

VoiceSettings VoiceSettings::read() {
    const auto& config = CCAppConfig::sharedAppConfig();
    VoiceSettings s;
    // Checked by form; a value of another form is named, never shown.
    const auto checked = [&](const char* key, auto rule) {
        std::string value = config.getStringForKey(key, "");
        // An unset key skips the rule and is not logged. Callers see the same empty string for an
        // absent value and a refused one.
        if (!value.empty() && !rule(value)) {
            SystemHelpers::log(std::string("[voice] the setting ") + key + " has not the expected form; ignored",
                               kLogRed);
            value.clear();
        }
        return value;
    };
    s.serviceUrl = checked("voice_service_url", [](const std::string& v) { return VoiceAddress::parse(v).has_value(); });
    s.appKey = checked("voice_app_key", isAppKey);
    s.appSecret = checked("voice_app_secret", isAppSecret);
    s.password = checked("voice_password", [](const std::string& v) { return isDigits(v, 6); });
    s.requestId = checked("voice_request_id", [](const std::string& v) { return isDigits(v, 9); });
    s.yunvaAppId = config.getIntegerForKey("voice_yunva_app_id", 0);
    // A negative id becomes 0 without a log line, unlike a text setting of the wrong form.
    if (s.yunvaAppId < 0) s.yunvaAppId = 0;
    return s;
}

// ---- addresses ----

std::optional<VoiceAddress> VoiceAddress::parse(const std::string& url) {
    VoiceAddress a;
    std::size_t rest = 0;
    if (url.rfind("http://", 0) == 0) {
        a.scheme = "http";
        a.port = 80;
        rest = 7;
    } else if (url.rfind("https://", 0) == 0) {
        a.scheme = "https";
        a.port = 443;
        rest = 8;
    } else {
        return std::nullopt;
    }
    const std::size_t slash = url.find_first_of("/?#", rest);
    const std::string authority = url.substr(rest, slash == std::string::npos ? std::string::npos : slash - rest);
    // Text before an '@' would be user information and not part of the host, so such an address is
    // refused whole.
    if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
    const std::size_t colon = authority.rfind(':');
    // Without a colon the count is npos and the whole authority is the host. "Host:8080" splits
    // into "Host" and 8080; "Host:" fails for its empty port and ":80" for its empty host.
    a.host = authority.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
            return std::nullopt;
        a.port = value;
    }
    if (a.host.empty()) return std::nullopt;
    // Colons and brackets fail here, so a bracketed IPv6 host is not accepted.
    for (char c : a.host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return std::nullopt;
    }
    // Lower case lets isVoiceServiceUrl() compare hosts with a plain ==.
    for (char& c : a.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The path keeps the query and fragment. With no slash before the query it starts with '?', as
    // in "?x=1".
    a.path = slash == std::string::npos ? "/" : url.substr(slash);
    for (char c : a.path) {
        // Blanks and control characters have no place in an HTTP request line. The cast keeps
        // bytes from 0x80 up from counting as negative, so they pass.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    }
    return a;
}

// Scheme and path are not compared. Default ports are filled in by parse(), so an address without
// a port equals one that writes its scheme's default.
bool isVoiceServiceUrl(const std::string& url, const std::string& serviceUrl) {
    const auto service = VoiceAddress::parse(serviceUrl);
    const auto address = VoiceAddress::parse(url);
    return service && address && service->host == address->host &&
           service->port == address->port;
}

}  // namespace native
