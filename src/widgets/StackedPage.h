// CStackedPage: one child page of a stacked dialog, made from its own template (WS_CHILD |
// WS_DISABLED, not visible). A page never ends itself: Enter and Escape pressed in it stay in it.
// The stacked dialog tells it when it was made, shown, is about to be hidden and destroyed.
// User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"

class CStackedPage : public CDialog {
public:
    explicit CStackedPage(UINT nIDTemplate, CWnd* pParent = nullptr);
    explicit CStackedPage(LPCTSTR lpszTemplateName, CWnd* pParent = nullptr);

    void OnOK() override {}
    void OnCancel() override {}
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Just shown and repainted.
    virtual void OnActivatePage() {}
    // About to be hidden or destroyed.
    virtual void OnDeactivatePage() {}
    // The window was just made, placed and enabled.
    virtual void OnCreatePage() {}
    // The window is about to be destroyed.
    virtual void OnDestroyPage() {}
};
