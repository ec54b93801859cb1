// The dungeon-centre model. For now it holds the least: the server's dialogs
// (the dialog message of the scene model), which it shows in the window
// "messageDialogWin" and answers with the scene model's dialog answer. The
// dungeon centre's own lists come with its feature.
//
// One dialog at a time: a dialog that arrives while another is shown takes
// its place (the earlier one goes unanswered).
// Game thread only.
// stand-in: 23
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class FubenCenterModel : public ModelSingleton<FubenCenterModel> {
public:
    // A dialog the server asks the client to show, with the keys of the
    // server's dialog record.
    struct MessageDialog {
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

    // Shows the dialog (registering its window on first use); the record is
    // kept until the dialog is answered or closed.
    void show_message_dialog(MessageDialog dialog);
    // The dialog on screen, when there is one.
    const MessageDialog* shownDialog() const;

    // The answer to the dialog on screen: the button of that index (0
    // first), with the dialog's NPC handle and message id. The window closes.
    void answerMessageDialog(int buttonIndex);
    // Closes the dialog on screen without an answer.
    void closeMessageDialog();

    // Reset: closes the dialog without an answer.
    void fini() { closeMessageDialog(); }

private:
    friend ModelSingleton;
    FubenCenterModel() = default;
};
