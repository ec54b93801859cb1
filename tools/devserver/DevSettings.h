// What the development world answers for the settings kept on the server and
// for the realm, per role and for the run of the server:
//
//   (129, 1) settings request   (129, 1): the role's stored settings (int32
//                               count, then int32 key and value, keys in
//                               order); count 0 while the role never saved
//                               any (the client fills its defaults)
//   (129, 2) settings save      stored for the role (no answer); a save with
//                               a negative count or cut short is refused
//                               (logged, the stored settings kept)
//   (26, 107) realm conditions  (26, 107): the three conditions of the
//                               role's next realm rank (int8 count, then
//                               int8 kind and int32 value), each at its
//                               target, so the promotion can be tried;
//                               none at the top rank
//   (26, 106) promotion         (26, 106): the hero's handle (int64) and its
//                               new rank (int16), then the next rank's
//                               conditions (26, 107); at the top rank refused
//
// The realm ranks and targets are the client's realm table
// (res/data/config/jingjie/jingjieConf.json). Frames come back unnumbered
// (series 0); the world numbers them. Not thread-safe: DevWorld calls in
// under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevHud.h"

namespace devserver {

class DevSettings {
public:
    // The frames of an answer and its log line, as the HUD's answers have them.
    using Answer = DevHud::Answer;
    struct Hero {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
    };

    // The answer to one of the messages above; nothing for any other.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);

    // The role's stored settings (none before its first save).
    const std::map<int, int>* settingsOf(std::int32_t roleId) const;
    int realmOf(std::int32_t roleId) const;
    // The role's settings and realm as a saved world had them.
    void restore(std::int32_t roleId, std::optional<std::map<int, int>> settings, int realm) {
        roles_[roleId] = Role{std::move(settings), realm};
    }

private:
    struct Role {
        std::optional<std::map<int, int>> settings;
        int realm = 0;
    };
    Answer settingsAnswer(const Hero& hero);
    Answer save(const native::Frame& request, const Hero& hero);
    native::Frame conditions(int realm) const;
    Answer promote(const Hero& hero);

    std::map<std::int32_t, Role> roles_;
};

}  // namespace devserver
