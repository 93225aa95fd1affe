// CClipboardMonitorDlg: the stock-code input dialog ("股票智慧輸入"), a topmost tool window that
// lists the securities the frame's clipboard watch recognised, once each, from which the user
// opens a chart (double click) or adds them all to the user's own list or to a chosen block.
// Its boxes choose what the watch recognises (codes, names: at least one stays on) and stop the
// watch. One object for the frame's life; its window only while shown. User-interface thread.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CStkBlock;

class CClipboardMonitorDlg : public CModelessDialog {
public:
    explicit CClipboardMonitorDlg(CWnd* pFrame);

    // Appends the security unless it is listed already.
    void AddStk(const StkHandle& stk);
    // The count text and the list, after adding.
    void Refresh();
    // Makes the window when there is none (its set-up refreshes), else refreshes; shows it restored.
    void ShowRestored();
    const StkArray& GetStks() const { return m_stks; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnCodes();
    void OnNames();
    void OnStop();
    void OnClear();
    void OnRemove();
    void OnAddSelf();
    void OnAddBlock();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The two recognition boxes into the settings; unticking the last one ticks the other.
    void TakeRecognition(bool codesClicked);
    void AddAllTo(CStkBlock& block) const;

    StkArray m_stks;
    CListCtrl m_list;
};
