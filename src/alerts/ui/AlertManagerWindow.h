// The alert manager the program keeps from the main frame's start on (AlertManagerWindow.cpp).
#pragma once

#include <string>

#include "alerts/AlertReactions.h"
#include "alerts/ui/AlertManageDlg.h"

class CAlertManageDlg;

// Null before the frame's step and after the exit.
CAlertManageDlg* GetAlertManager();
// What the window tells the shell, the status window and the quote list, and what a fired
// alert asks of the beep, the message box, the text-message sender and the order pane.
tagALERT_WINDOW_ENTRIES ProgramAlertWindowEntries();
tagALERT_REACTION_ENTRIES ProgramAlertReactionEntries();
// A quote batch: raises the frame's repaint of the fired alerts when a changed security is on
// screen there (once, until the repaint ran).
void NoteAlertQuoteBatch(const StkArray& changed);
