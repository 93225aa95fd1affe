// CDataViewerDlg: "數據瀏覽器" (dialog 1503), a modeless window over CDataViewerTable: the stored
// records of one kind for one security as a plain table, copied to the clipboard, with the day
// bars and the ex-rights records editable. The ticks of a recorded day put the whole program
// into history recall at that day until another kind is chosen or the window closes. The
// program keeps one (Open); its window is made again after a close. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "datamanager/DataViewerTable.h"
#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CStkDoc;

class CDataViewerDlg : public CModelessDialog {
public:
    explicit CDataViewerDlg(CWnd* pParent = nullptr);
    ~CDataViewerDlg() override;

    // The program's one, made with the frame as parent on first use; while it has no window,
    // the active chart's security and a kind of its period (else the quote list's current
    // security) are preset, then the window is made. Shown restored.
    static CDataViewerDlg* Open(CWnd* pFrame);
    // Null before the first Open.
    static CDataViewerDlg* GetInstance();
    static void ReleaseInstance();

    // Before the window is made: the security, the kind and the recorded day of kind 4.
    void Preset(StkHandle stk, int kind, time32_t date);
    // The document that runs history recall (the shared one); none: no recall.
    void SetDocument(CStkDoc* doc) { m_pDoc = doc; }

    BOOL OnInitDialog() override;

    void OnKindChanged();
    void Reload();
    void OnEditRecord();
    void OnCopy();
    void OnChooseStk();

    const CDataViewerTable& Table() const { return m_table; }
    CListCtrl& List() { return m_list; }
    CComboBox& KindBox() { return m_kind; }
    void SetDate(time32_t date);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void InsertColumns();
    // Kind 4: recall moves to the chosen day when it was recorded; false (no rows) otherwise.
    bool RecallChosenDay();
    void LeaveRecall();
    int FirstSelectedRow() const;
    void EditSplit(int row);
    void EditDayBar(int row);
    time32_t ReadDate() const;

    CDataViewerTable m_table;
    CListCtrl m_list;
    CComboBox m_kind;
    CStkDoc* m_pDoc = nullptr;
    time32_t m_tDate;
    int m_nShownKind = -1;  // the kind the columns are of
};
