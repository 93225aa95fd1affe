// CCloneSearchDlg: the modeless "K線形態相似度分析": the template set with the current template's
// fields (save, rename, change its dates, remove), and the similarity of every security of the
// range blocks to it (compute, sort, open a row's chart, add rows to a block, copy). One object
// for the run (Open), its window made when shown; the computation is CCloneSimilarity's. The
// chart view that shows the template is held by its window handle, so a closed one is never
// touched. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "analysis/market/CloneValue.h"
#include "platform/base/Clock.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "widgets/ModelessDialog.h"

class CCloneItem;
class CCloneSearch;
class CStkBlock;
class CStkChartView;
class CStkHisData;

class CCloneSearchDlg : public CModelessDialog {
public:
    explicit CCloneSearchDlg(CWnd* pOwner);
    ~CCloneSearchDlg() override;

    // The program's one, made on first use, its window shown restored; null when it cannot be made.
    static CCloneSearchDlg* Open(CWnd* pOwner);
    static CCloneSearchDlg* GetInstance();
    static void ReleaseInstance();
    // The range statistics' button: the stretch becomes a new template "新形態" of the program's
    // dialog (made, without its window, when missing), the chart view the dialog's, and the frame
    // is asked to show the dialog (command 33094). Nothing without a main frame.
    static void TakeRangeTemplate(CWnd* pChartView, const StkHandle& stk, const CStkHisData& bars, time32_t tFirst,
                                  time32_t tLast);

    // The template shown; a new one (bNew) belongs to the dialog until it is saved, another is
    // shown or the window closes.
    void SetTemplate(CCloneItem* pItem, int bNew);
    // Releases the working bars and a new template.
    void Reset();
    // The view that shows the template's security (the range statistics' chart); null: none.
    void SetChartView(CStkChartView* pView);
    CStkChartView* GetChartView() const;

    CCloneItem* GetTemplate() const { return m_pItem; }
    const std::vector<tagCLONE_VALUE>& GetRows() const { return m_aRows; }
    const std::vector<CStkBlock*>& GetRangeBlocks() const { return m_aBlocks; }
    CListCtrl& GetTemplateList() { return m_listTemplates; }
    CListCtrl& GetResultList() { return m_listResults; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSave();
    void OnRemove();
    void OnChangeRange();
    void OnCompute();
    void OnAddToBlock();
    void OnCopy();
    void OnDestroy();
    void OnTemplateGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTemplateCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTemplateItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnResultGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnResultColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnResultDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns(CListCtrl& list, const char* const* titles, const int* formats);
    void ShowFields();
    void ReadFields();
    void ShowRangeText();
    void SelectTemplateRow(int row);
    void OpenChart(const StkHandle& stk, int nPeriod);
    void HighlightOnChart(time32_t tFrom, time32_t tTo);
    void DropNewTemplate();
    // The working bars: the template's day bars between the picked dates, or none.
    void BuildWorkBarsFromDates();
    bool IsNameTaken(const std::string& name) const;
    void ComputeSimilarity();
    int SelectedTemplateRow() const;
    static CCloneSearch* Templates();

    std::vector<CStkBlock*> m_aBlocks;
    std::vector<tagCLONE_VALUE> m_aRows;
    CCloneItem* m_pItem = nullptr;
    int m_bNewItem = 0;
    int m_bRangeChanged = 0;
    int m_nPeriod = 0;
    std::unique_ptr<CStkHisData> m_pWorkBars;
    HWND m_hChartView = nullptr;
    time32_t m_tStart = 0;
    time32_t m_tEnd = 0;
    std::string m_strCode, m_strName, m_strTplName, m_strDesc, m_strPeriod;

    CListCtrl m_listTemplates;
    CListCtrl m_listResults;
    CDateTimeCtrl m_dateStart;
    CDateTimeCtrl m_dateEnd;
    CProgressCtrl m_progress;
};
