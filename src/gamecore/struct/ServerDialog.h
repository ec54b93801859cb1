// A dialog the server asks the client to show (the message dialog of the
// scene messages), with the keys of the server's dialog record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ServerDialog {
    // The NPC the dialog speaks for; carried back in the answer.
    std::uint64_t npc_handle = 0;
    std::string text;
    // The button texts, in order; a button's index is its position (0 first).
    std::vector<std::string> btn_text_dict;
    // Seconds the dialog stays; 0 keeps it until it is answered or closed.
    std::uint32_t alive_time = 0;
    // Carried back in the answer.
    std::int32_t message_id = 0;
    // The dialog kind and icon: kept, not shown.
    int type = 0;
    std::string tip;
    int icon_id = 0;
    // The button index answered when the dialog times out; -1 for none.
    std::int32_t unkown = -1;
    // Shows a close button, which closes the dialog without an answer (a
    // dialog without buttons shows it anyway).
    bool has_close_btn = false;
};
