// CStkChartView: the commands that only drive the entry points: the forecast dialog, the
// information-mine settings and user notes, and the lock on the security.

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/PredictDlg.h"
#include "chart/InfoMineSeries.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/StkChartView.h"
#include "foundation/ProgramObject.h"
#include "foundation/SystemHelpers.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/Clock.h"
#include "platform/sys/UiService.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "settings/CustomInfoMineDlg.h"
#include "settings/SystemOptions.h"

namespace {

// Carries out the menu commands that need a dialog or outside settings and hands the results to
// the view's entry points. The forecast dialog calls ShowPrediction, while changed mine settings
// and added notes end in LoadInfoMine so that the marks are read again. SetLocked holds the flag
// that ShowStock checks. Windows reached through InfoMineWindows are optional, so each hook is
// tested before use.
constexpr const char* kMinesHidden = "請先選上[顯示訊息地雷]以及顯示[用戶備註]";
constexpr int kDayPeriod = 8;
constexpr UINT kLockedIcon = 520;
constexpr UINT kUnlockedIcon = 145;

constexpr const char* kNoteNotKept = "無法建立用戶備註檔案";

// Writes the note through the security's shared store; a refusal is shown and keeps the
// dialog open.
bool WriteNote(const CUserNote& note, const StkHandle& stk)
{
    // An empty handle gives a null store, and the && below then stops before stk is dereferenced.
    CInfoMine* pMine = stk ? CInfoMineManage::OpenShared(stk->GetStkLabel()) : nullptr;
    BOOL added = FALSE;
    try {
        added = pMine && pMine->AddItem(CInfoMine::NewNote(note.m_tTime, note.m_strTitle, stk->GetStkLabel()),
                                        note.m_strText);
        if (!added)
            AfxMessageBox(kNoteNotKept);
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
    }
    // Pairs with OpenShared. It stands after the catch, so a file error also reaches it.
    CInfoMineManage::ReleaseShared(pMine);
    return added != FALSE;
}

}  // namespace

void CStkChartView::OnPredict()
{
    // The dialog starts from a copy, because ShowPrediction overwrites the chart's own item while
    // the dialog is open.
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
    // The browser is closed before the roots can change, and the roots are set before the reload
    // so that the marks come from the new places.
    if (windows.closeBrowser)
        windows.closeBrowser();
    std::string root;
    std::string root2;
    if (windows.settings && windows.settings(*this, root, root2)) {
        if (CInfoMineManage* manager = CProgramObject<CInfoMineManage>::Get())
            manager->SetRoots(root.c_str(), root2.c_str());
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
        // Posted, not sent, so the command runs after this handler has returned.
        PostMessage(WM_COMMAND, ID_INFO_MINE, 0);
        return;
    }
    // The cursor may stand on no bar or beyond the last one, as in a forecast's future part; the
    // dialog then gets no time from here.
    const bool onBar = m_pHisData && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
    CCustomInfoMineDlg dlg(this);
    if (onBar)
        dlg.SetTime((*m_pHisData)[m_nCursorBar].time);
    dlg.SetStock(m_stock);
    dlg.SetStore([this](const CUserNote& note) { return WriteNote(note, m_stock); });
    if (dlg.DoModal() == IDOK)
        LoadInfoMine(m_stock, TRUE, TRUE);
}

void CStkChartView::OnLockStock()
{
    SetLocked(!m_bLocked);
}

void CStkChartView::SetLocked(BOOL bLocked)
{
    m_bLocked = bLocked;
    // The frame's icon shows the lock state and is set on every call, even when the flag is
    // unchanged.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetIcon(LoadIcon(nullptr, m_bLocked ? kLockedIcon : kUnlockedIcon), TRUE);
}
