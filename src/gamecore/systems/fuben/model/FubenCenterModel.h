// The dungeon-centre model. It holds the least the dungeons need of it: the
// server's dialogs (the dialog message of the scene model), shown in the window
// "messageDialogWin" and answered with the scene model's dialog answer. The
// dungeon centre belongs to no subsystem of this client: its lists are not here.
//
// One dialog at a time: a dialog that arrives while another is shown takes
// its place (the earlier one goes unanswered).
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/ServerDialog.h"

class FubenCenterModel : public ModelSingleton<FubenCenterModel> {
public:
    // A dialog the server asks the client to show (gamecore/struct/ServerDialog.h).
    using MessageDialog = ServerDialog;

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
