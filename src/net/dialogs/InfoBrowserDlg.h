// CInfoBrowserDlg: the program's one information browser "訊息瀏覽器": the information items and
// user notes of one security, the text of the selected one, stepping with ▲ and ▼, adding a
// note, changing an item and removing items. The browser holds its own reference on the store it
// shows (also on one a chart view hands over) and drops it when it shows another security or its
// window goes, so no chart can leave it on a freed store. The object is made on first use with
// the main frame as parent and lives until the frame's end; its window is made on demand.
// User-interface thread only.
#pragma once

#include <array>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "widgets/ModelessDialog.h"

class CInfoMine;
class CStkChartView;
class CUserNote;
struct tagINFOMINE_ENTRY;

class CInfoBrowserDlg : public CModelessDialog {
public:
    static constexpr int kSingleStock = 0;  // modes above it list several securities

    explicit CInfoBrowserDlg(CWnd* pParent);
    ~CInfoBrowserDlg() override;

    // The program's browser, made with the main frame as parent on first use.
    static CInfoBrowserDlg& Instance();
    // Null before the first use.
    static CInfoBrowserDlg* GetInstance();
    // The frame's end: the window and the object go.
    static void ReleaseInstance();

    // The quote list's opener: the security's items with the last one selected.
    void ShowForStock(const StkHandle& stk);
    // A chart's marker: the view's items with the marker's entry nIndex selected; the view is
    // asked for its reloaded store after each change.
    void ShowForView(CWnd& view, const StkHandle& stk, CInfoMine* pMine, int nIndex);
    // The chart reloaded its items: an open browser takes them and selects the last.
    void RefreshForView(CWnd& view, const StkHandle& stk, CInfoMine* pMine);
    // The driver link's message: the label's items with the message's text shown.
    void ShowMessage(const StkHandle& stk, CInfoMine* pMine, int nIndex, const std::string& text);

    void SetupColumns(int nMode);
    void FillList();

    int GetMode() const { return m_nMode; }
    CInfoMine* GetStore() const { return m_pMine; }
    const StkHandle& GetStock() const { return m_stk; }
    const std::string& GetText() const { return m_strText; }
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAdd();
    void OnRemove();
    void OnChange();
    void OnPrev();
    void OnNext();

private:
    DECLARE_MESSAGE_MAP()

    // Makes the window when there is none and shows it restored; FALSE when it cannot be made.
    BOOL Open();
    // Takes a reference on the label's shared store and drops the one held.
    void SetStore(CInfoMine* pMine);
    void SetOwnerView(CWnd* pView);
    CStkChartView* OwnerView() const;
    // After a change: the owner view's reloaded store, else the one held.
    void RefreshFromOwner();
    void Relayout();
    int FirstSelected() const;
    void SelectRow(int nRow);
    void ShowEmpty();
    std::string CellText(int nRow, int nCol) const;
    // The position of the current entry among the store's entries, -1 when it is none of them.
    int CurrentIndex() const;
    bool WriteNewNote(const CUserNote& note);
    bool WriteChange(const CUserNote& note);
    // Removes the selected rows one at a time, the first each time; the last row removed, -1
    // for none.
    int RemoveSelected();

    const tagINFOMINE_ENTRY* m_pCurEntry = nullptr;
    HWND m_hOwnerView = nullptr;
    int m_nMode = -1;
    CInfoMine* m_pMine = nullptr;
    StkHandle m_stk;
    int m_nCurIndex = 0;
    CRichEditCtrl m_textCtrl;
    CProgressCtrl m_progress;
    std::array<CMyButton, 8> m_buttons;
    CListCtrl m_list;
    std::string m_strText;
};
