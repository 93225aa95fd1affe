// The keyboard wizard's entry point: every window that lets the user type a code, a name or a
// short key hands its characters here. The wizard itself is installed by whoever provides it
// (SetKeyboardWizard); while none is installed no character is taken and the window's own
// handling follows. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WinMessages.h"

class CFormula;
class CStkBlock;
class CWnd;

// The result kinds, also the bits of the kinds a window accepts.
enum : int {
    KBD_STK = 0x01,            // a security: stk
    KBD_FORMULA = 0x02,        // a formula to apply: pFormula
    KBD_PERIOD = 0x04,         // a period command: nCode its command id
    KBD_COMMAND = 0x08,        // a command for the window (a chart type): nCode its id
    KBD_BLOCK = 0x10,          // a block: pBlock
    KBD_RANKING = 0x20,        // a market ranking: nCode its market code (1..4 and block codes)
    KBD_RANKING_TYPE = 0x40,   // a ranking type of the quote list: nCode its command id
    KBD_MAIN_COMMAND = 0x80,   // a main-window command the wizard posts itself: nCode its id
    KBD_TYPED_PERIOD = 0x100,  // accepted only: typed period texts such as "5DAY" set the period
    KBD_COMMAND_ALT = 0x200,   // a command outside the browse grid (a template): nCode its id
    KBD_OTHER_BLOCK = 0x400,   // a block the quote list shows apart from the classified ones: pBlock
    KBD_LAYOUT = 0x800,        // a saved window layout the wizard posts itself: nCode its command
};

// The key flags of a character 0 that opens the wizard with nothing typed (a dialog's "鍵"
// button); no typed character carries them (its key is never up).
constexpr UINT KBD_OPEN_EMPTY = 0x8000;

// To the main window before the wizard posts its "next index" command: the index-market
// position (wParam) that command starts from.
constexpr UINT WM_KBD_INDEX_POSITION = WM_USER + 241;

// What the wizard chose for a character; nKind 0 while the user types on.
struct tagKBD_WIZARD_CHOICE {
    int nKind = 0;
    StkHandle stk;
    CStkBlock* pBlock = nullptr;
    int nCode = 0;
    CFormula* pFormula = nullptr;
    // Confirmed from a window that accepts quote-analysis blocks (the quote list): the
    // securities the wizard listed, whatever was chosen.
    StkArray listed;
};

// The wizard: true when it took the character (typed into wnd, with the repeat count and key
// flags of its WM_CHAR), choosing only among the accepted kinds; bDigits: a digit may start it.
using KeyboardWizardFn = std::function<bool(CWnd& wnd, UINT nChar, UINT nRepCnt, UINT nFlags, int nAcceptedKinds,
                                            BOOL bDigits, tagKBD_WIZARD_CHOICE& choice)>;

// Installs the wizard (empty: none); returns the previous one.
KeyboardWizardFn SetKeyboardWizard(KeyboardWizardFn wizard);
// Whether characters typed wait for the wizard's window to open on them, as the installed
// wizard tells (empty: never); returns the previous query.
using KeyboardPendingFn = std::function<bool()>;
KeyboardPendingFn SetKeyboardPending(KeyboardPendingFn pending);
bool IsKeyboardTypingPending();
// FALSE when no wizard is installed or it left the character to the window.
BOOL KeyboardWizardOnChar(CWnd& wnd, UINT nChar, UINT nRepCnt, UINT nFlags, int nAcceptedKinds, BOOL bDigits,
                          tagKBD_WIZARD_CHOICE& choice);
