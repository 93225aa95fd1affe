// CMyButton: the push button of the program's dialogs: semi-flat, its caption red while the mouse
// is over it, and the hand cursor. Dialogs bind it to a template button with DDX_Control and give
// it a picture (SetImage) or a tooltip through the layer button. User-interface thread only.
#pragma once

#include "platform/ui/MFCButton.h"

class CMyButton : public CMFCButton {
public:
    CMyButton();
};
