// CMemoView: the memo pane of the account book window: the rich text memo of the account chosen
// in the account tree, kept beside the account's file as "<name>.IMM" (the account book renames
// and deletes it with the account). A changed memo is never dropped unasked: choosing any account
// or the tree's root, and closing the pane, ask first whether to save it; "存檔備忘錄" (33016)
// saves it through a temporary file, so the old memo stays whole until the new one is. While it
// exists the view is CInvestVar's memo view, through which the tree reaches it. The account
// shown is not owned and must outlive its choice. User-interface thread only.
#pragma once

#include "widgets/RichView.h"

class CInvester;

class CMemoView : public CRichView {
    DECLARE_DYNCREATE(CMemoView)

public:
    CMemoView();
    ~CMemoView() override;

    // Shows the account's memo, or an empty read-only pane for null. A changed memo of the
    // current account is offered for saving first; FALSE, with that memo still shown, when it
    // could not be saved (the tree then keeps its previous selection).
    BOOL SetAccount(CInvester* pAccount);
    CInvester* GetAccount() const { return m_pAccount; }
    // A changed memo: asks whether to save it. FALSE only when Yes was answered and the save
    // failed; No gives the changes up (the text is no longer modified).
    BOOL AskSave();
    // The memo to its file; FALSE after the write-error message, the text still modified, when
    // there is no account or the file cannot be written.
    BOOL Save();

    // The document's broadcasts do not concern the memo.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnUpdateSave(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void ClearText();
    // A missing file leaves the pane empty; one that cannot be read too, after the read-error
    // message.
    void LoadMemo();

    CInvester* m_pAccount = nullptr;
};
