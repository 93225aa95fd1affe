// CStkChartView: the commands that only drive the entry points: the forecast dialog, the
// information-mine settings and user notes, and the lock on the security.
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/PredictDlg.h"
#include "chart/InfoMineSeries.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/StkChartView.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "settings/CustomInfoMineDlg.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kMinesHidden = "請先選上[顯示訊息地雷]以及顯示[用戶備註]";
constexpr const char* kNoteSource = "用戶備註";
constexpr int kDayPeriod = 8;
constexpr UINT kLockedIcon = 520;
constexpr UINT kUnlockedIcon = 145;

// The record of a user note on a bar's time (its text is kept beside the record).
tagINFO_MINE_ITEM NoteRecord(const CUserNote& note, const StkHandle& stk)
{
    tagINFO_MINE_ITEM item;
    std::memset(&item, 0, sizeof(item));
    item.nCategory = MINE_USER_NOTE;
    item.tCreated = Time32Now();
    item.nTextLength = static_cast<std::int32_t>(Cp950Length(note.m_strText));
    item.tTime = note.m_tTime;
    WriteCp950Field(item.szSource, kNoteSource);
    WriteCp950Field(item.szSource2, " ");
    WriteCp950Field(item.szTitle, note.m_strTitle);
    WriteCp950Field(item.szLabel, stk ? stk->GetStkLabel() : std::string());
    return item;
}

}  // namespace

void CStkChartView::OnPredict()
{
    const CPredictItem start = m_pMainChart->m_pPredict ? *m_pMainChart->m_pPredict : CPredictItem();
    CPredictDlg dlg(this, [this](const CPredictItem& item) { ShowPrediction(&item); }, start);
    dlg.DoModal();
}

void CStkChartView::OnUpdatePredict(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bBrowse && m_nPeriod == kDayPeriod && m_pHisData && m_pHisData->GetCount() > 0);
}

void CStkChartView::OnInfoMineSettings()
{
    const tagINFO_MINE_WINDOWS& windows = InfoMineWindows();
    if (windows.closeBrowser)
        windows.closeBrowser();
    std::string root;
    std::string root2;
    if (windows.settings && windows.settings(*this, root, root2)) {
        CInfoMineManage::SetRoots(root, root2);
        ReloadInfoMines();
    }
}

void CStkChartView::OnUpdateInfoMineSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(InfoMineWindows().settings != nullptr);
}

void CStkChartView::OnAddUserNote()
{
    if (!(g_Options.InfoMine.nShowOption & MINE_SHOW)) {
        AfxMessageBox(kMinesHidden);
        PostMessage(WM_COMMAND, ID_INFO_MINE, 0);
        return;
    }
    const bool onBar = m_pHisData && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
    CCustomInfoMineDlg dlg(this);
    if (onBar)
        dlg.SetTime((*m_pHisData)[m_nCursorBar].time);
    dlg.SetStock(m_stock);
    if (dlg.DoModal() != IDOK)
        return;
    // The reload below reopens the store: a reference held across it keeps the new note.
    CInfoMine* pMine = m_stock ? CInfoMineManage::OpenMine(m_stock->GetStkLabel(), 3, 1) : nullptr;
    if (pMine)
        pMine->AddItem(NoteRecord(dlg.GetNote(), m_stock));
    LoadInfoMine(m_stock, TRUE, TRUE);
    if (pMine)
        CInfoMineManage::ReleaseMine(pMine);
}

void CStkChartView::OnLockStock()
{
    SetLocked(!m_bLocked);
}

void CStkChartView::SetLocked(BOOL bLocked)
{
    m_bLocked = bLocked;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetIcon(LoadIcon(nullptr, m_bLocked ? kLockedIcon : kUnlockedIcon), TRUE);
}
