// CStkListCtrl: the quote list of the quote-table view: what a user does with the securities of
// the shown block. The context menu and the sheet tabs' block menus, opening charts and company
// pages, adding securities to blocks and removing them, marks, pinning to the top, saving a
// screening result as a block, the custom block indices, copying, the keys (pages, arrows,
// Escape, Delete, Ctrl with arrows), the wheel at the bottom and typed characters for the
// keyboard wizard. It reads the shown node and block from its quote table. User-interface thread.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "quotelist/SpListCtrl.h"

class CCustomIndexBase;
class CMenu;
class CQuoteTable;
class CStkBlock;
class CStkType;

class CStkListCtrl : public CSpListCtrl {
    DECLARE_DYNAMIC(CStkListCtrl)

public:
    // A result of the contest page, posted from its worker: lParam a std::string* to delete.
    static constexpr UINT WM_CONTEST_ANSWER = WM_USER + 210;

    CStkListCtrl() = default;

    void SetTable(CQuoteTable* table) { m_pTable = table; }
    CQuoteTable* GetTable() const { return m_pTable; }
    // Who recalculates custom indices for the index update commands (the view's worker, which
    // refuses while another computation runs); without one they are recalculated at once.
    void SetIndexCalcStarter(std::function<bool(const StkArray&)> starter) { m_indexCalcStarter = std::move(starter); }
    // While it says so, the indices of a running recalculation must stay: removing and editing
    // indices are refused.
    void SetIndexCalcRunning(std::function<bool()> running) { m_indexCalcRunning = std::move(running); }

    // ---- menus; the popup to track, owned by the menu (null: no menu)
    CMenu* PrepareContextMenu(CMenu& menu);
    // The block menu of a sheet tab, remembered as the sheet-menu tab. False for a tab whose
    // type has no listed block.
    bool BuildBlockMenu(CMenu& menu, int tab);
    int GetSheetMenuTab() const { return m_nSheetMenuTab; }

    // ---- commands on the selected rows (public for the view that forwards them)
    void RemoveSelected();
    void AddSelectedTo(CStkBlock* block);
    void MoveSelectedToTop();
    void SetSelectedMarks(int mark);
    void SaveScreeningResult();
    void CopyTable();
    void ToggleHotBlock();
    void ShowChosenBlock(int index);
    // Opens the selected security's chart (in a new chart window when asked); the chart's frame,
    // null when nothing opened.
    CWnd* OpenSelectedChart(bool newWindow);
    void ClearSort() override;
    // "定製表頭欄目": every column back in view, then the column chooser; true after OK, the
    // chosen columns applied.
    bool RunColumnDialog();
    // "鍵盤精靈加入證券": typed securities join the shown block.
    bool IsWizardAdding() const { return m_bWizardAdds; }
    void SetWizardAdding(bool on) { m_bWizardAdds = on; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The contest page's query: every value percent-encoded, so no text adds keys.
    static std::string BuildContestQuery(const std::string& account, const StkArray& stks, const std::string& description);

protected:
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnSheetBlockSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnContestAnswer(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool HandleKeyDown(UINT key);
    bool OnEscape();
    void StepTab(int step);
    bool MoveSelectionLine(bool down);
    void SelectOnly(int row);
    void SelectPage();
    void SelectAll();
    bool DispatchBlockCommand(UINT id);
    bool DispatchIndexCommand(UINT id);
    void RemoveSelectedIndices(bool ask);
    void EditSelectedIndex();
    void ShowIndexMembers();
    // The indices that follow a block take its securities; each whose count changed is updated
    // when the user says so.
    void ResetIndexMembers();
    void RecalculateIndices(const StkArray& stks);
    // True, after telling the user, while the index worker runs.
    bool RefuseWhileIndexCalc() const;
    void PostToContest();
    CStkType* TypeOfTab(int tab) const;
    void AppendTypeMenu(CMenu& menu, const CStkType& type) const;
    CStkType* ShownNode() const;
    CStkBlock* ShownBlock() const;
    void FillWizardBlock(const StkArray& listed);
    int ShownNodeKind() const;
    int ShownBlockKind() const;
    bool IsScreeningBlock(const CStkBlock* block) const;
    static bool IsEditableKind(int kind);
    void Reload();

    CQuoteTable* m_pTable = nullptr;
    std::function<bool(const StkArray&)> m_indexCalcStarter;
    std::function<bool()> m_indexCalcRunning;
    int m_nSheetMenuTab = -1;
    bool m_bWizardAdds = false;
};
