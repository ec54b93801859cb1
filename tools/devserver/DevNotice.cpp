#include "tools/devserver/DevNotice.h"

#include <nlohmann/json.hpp>

#include "native/text/Percent.h"
#include "tools/devserver/DevWorld.h"

namespace devserver {

namespace {

constexpr const char* kPage = R"(<!DOCTYPE html>
<html lang="zh"><head><meta charset="utf-8"><title>开发服公告</title></head>
<body style="background:#1e2433;color:#f0e0b0;font-family:sans-serif;padding:24px">
<h2>开发服公告</h2>
<p>欢迎来到开发服！本服用于开发与试玩，角色与物品随时可能清空。</p>
<ul>
<li>背包中的「个人首领令」使用后进入个人首领秘境。</li>
<li>六界轮回在活动大厅中开放，六位首领各有奖励。</li>
<li>调试控制台的 gm 命令见 docs/devserver.md。</li>
</ul>
</body></html>
)";

}  // namespace

std::optional<HttpAnswer> DevNotice::http(const std::string& method, const std::string& path) const {
    if (method != "GET") return std::nullopt;
    if (path == kParamsPath) {
        // The addresses the client takes from the parameters rather than from
        // its own settings once there are parameters: without them its server
        // pages would have no address.
        const nlohmann::json params{
            {"game_notice", native::percentEncode(noticeUrl())},
            {"url", native::percentEncode(base_ + kLoginServerPath)},
            {"get_server_list", native::percentEncode(base_ + kServerPagePath)},
            {"server_status_url", native::percentEncode(base_ + kServerStatePath)},
        };
        return HttpAnswer{200, params.dump(), "application/json"};
    }
    if (path == kNoticePath) return HttpAnswer{200, kPage, "text/html; charset=utf-8"};
    return std::nullopt;
}

}  // namespace devserver
