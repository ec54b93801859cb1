// The development server's server parameters and login notice, on its HTTP
// port, so that the login window's notice button shows a notice:
//
//   GET /login/serverParms  the server parameters the client's update step
//                           asks for ("server_parms_url"): a JSON object of
//                           text values, each percent-encoded: "game_notice",
//                           the address of the notice below, and the
//                           addresses of the account service's routes (the
//                           client takes them from the parameters once there
//                           are any): "url" the login-server request (the
//                           server list is its address followed by "first"),
//                           "get_server_list" the server pages,
//                           "server_status_url" the server state
//   GET /notice             the notice, a small HTML page (the client adds
//                           "?rand=<second>", which is not read)
//
// Nothing to keep: the answers depend only on the server's own address.
// Thread-safe once the base is set. Test and development tooling only.
#pragma once

#include <optional>
#include <string>

namespace devserver {

struct HttpAnswer;

class DevNotice {
public:
    static constexpr const char* kParamsPath = "/login/serverParms";
    static constexpr const char* kNoticePath = "/notice";
    static constexpr const char* kTitle = "开发服公告";

    // The address the notice is named under ("http://127.0.0.1:<port>").
    void setBase(std::string base) { base_ = std::move(base); }
    // The notice's whole address.
    std::string noticeUrl() const { return base_ + kNoticePath; }
    // The answer for one of the two routes, or nothing for another.
    std::optional<HttpAnswer> http(const std::string& method, const std::string& path) const;

private:
    std::string base_;
};

}  // namespace devserver
