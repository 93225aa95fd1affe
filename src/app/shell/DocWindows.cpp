// The openers of the single windows (quote list, company text, news, options board), the
// broadcasts and the window commands.
#include "app/shell/DocWindows.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/LayoutlArray.h"
#include "app/ShellMessages.h"
#include "app/shell/ChildChartFrame.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/ChildInvestFrame.h"
#include "app/shell/ChildNewsFrame.h"
#include "app/shell/ChildOptionFrame.h"
#include "app/shell/ChildStkTxtFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/OutsideProgram.h"
#include "foundation/ProgramObject.h"
#include "options/OptionFiles.h"
#include "options/OptionsData.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/View.h"
#include "platform/ui/WndStyles.h"
#include "settings/SystemOptions.h"
#include "settings/OptionSlots.h"

namespace {

bool IsChartFrame(const CMDIChildWnd* child)
{
    return dynamic_cast<const CChildChartFrame*>(child) != nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocWindows, CCmdTarget)
    ON_COMMAND(CDocWindows::kOpenQuoteListCommand, OnOpenQuoteList)
    ON_COMMAND(CDocWindows::kCloseAllCommand, OnCloseAll)
    ON_COMMAND(CDocWindows::kNarrowModeCommand, OnNarrowMode)
    ON_UPDATE_COMMAND_UI(CDocWindows::kNarrowModeCommand, OnUpdateNarrowMode)
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTileHorz)
    ON_COMMAND(ID_WINDOW_TILE_VERT, OnWindowTileVert)
    ON_COMMAND(CDocWindows::kSaveLayoutCommand, OnSaveLayout)
    ON_COMMAND(CDocWindows::kLoadLayoutCommand, OnLoadLayoutFile)
    ON_COMMAND_RANGE(ID_LAYOUT_FIRST, ID_LAYOUT_LAST, OnLayoutMenu)
END_MESSAGE_MAP()

CDocWindows::CDocWindows(CStkData& store, CSTKDRV& link, CMDIFrameWnd& frame, CStkDoc& doc,
                         const tagDOC_TEMPLATES& templates, CMainFrameCore* core)
    : m_store(store), m_link(link), m_frame(frame), m_doc(doc), m_templates(templates), m_pCore(core)
{
}

void CDocWindows::NotifyPlugins() const
{
    if (m_pCore) m_pCore->Entries().notifyPlugins.Each(kChangeQuotes);
}

CDocWindows::~CDocWindows()
{
    if (CWindowOpeners::Get() == this) CWindowOpeners::Install(nullptr);
}

void CDocWindows::BeginRedraw()
{
    if (m_nRedrawDepth++ == 0) m_frame.SetRedraw(FALSE);
}

void CDocWindows::EndRedraw()
{
    if (--m_nRedrawDepth > 0) return;
    m_frame.SetRedraw(TRUE);
    m_frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

CMDIChildWnd* CDocWindows::MakeFrame(CMultiDocTemplate* docTemplate)
{
    if (!docTemplate || !docTemplate->GetViewClass()) return nullptr;
    auto* frame = dynamic_cast<CMDIChildWnd*>(docTemplate->CreateNewFrame(&m_doc, nullptr));
    if (!frame) return nullptr;
    ApplyNarrowCaption(*frame);
    BeginRedraw();
    docTemplate->InitialUpdateFrame(frame, &m_doc, TRUE);
    EndRedraw();
    return frame;
}

void CDocWindows::ApplyNarrowCaption(CWnd& frame) const
{
    frame.SendMessage(WM_NARROW_MODE, 0, m_bNarrowMode ? 1 : 0);
}

void CDocWindows::ActivateChildFrame(CWnd* pFrame)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pFrame);
    if (!child) return;
    BeginRedraw();
    child->MDIActivate();
    EndRedraw();
}

CWnd* CDocWindows::OpenQuoteList()
{
    return dynamic_cast<CChildListFrame*>(MakeFrame(m_templates.pList));
}

void CDocWindows::OnOpenQuoteList()
{
    OpenQuoteList();
}

void CDocWindows::ActivateQuoteList()
{
    CChildListFrame* frame = CChildListFrame::Instance();
    if (!frame) {
        OpenQuoteList();
        return;
    }
    if (m_frame.MDIGetActive() == frame) return;
    if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
    ActivateChildFrame(frame);
}

CView* CDocWindows::FindQuoteListView() const
{
    CView* found = nullptr;
    m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
        if (!found && role.GetStkViewRole() == EStkViewRole::quoteList) found = &view;
    });
    return found;
}

bool CDocWindows::StartOutsideF10Viewer(const StkHandle& stk) const
{
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    if (!options.bOtherF10Viewer || options.strOtherF10Viewer.empty() || !stk) return false;
    return StartOutsideProgram(options.strOtherF10Viewer, {stk->GetStkLabel()});
}

CWnd* CDocWindows::OpenF10Window(const StkHandle& stk, CStkBlock* block, const StkArray* list)
{
    if (StartOutsideF10Viewer(stk)) return nullptr;
    CWnd* frame = CChildStkTxtFrame::Instance();
    if (frame) {
        if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
        ActivateChildFrame(frame);
    } else {
        frame = MakeFrame(m_templates.pStkTxt);
    }
    // The text pane, whichever pane of the frame is active.
    m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
        if (!frame || view.GetParentFrame() != frame) return;
        role.SetBlock(block, list);
        PostStkMessage(view.GetSafeHwnd(), WM_SYNC_STOCK, 0, stk);
    });
    return frame;
}

CWnd* CDocWindows::OpenNewsWindow()
{
    if (CChildNewsFrame* frame = CChildNewsFrame::Instance()) {
        if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
        ActivateChildFrame(frame);
        return frame;
    }
    return MakeFrame(m_templates.pNews);
}

CWnd* CDocWindows::OpenInvestWindow()
{
    if (CChildInvestFrame* frame = CChildInvestFrame::Instance()) {
        if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
        ActivateChildFrame(frame);
        return frame;
    }
    return MakeFrame(m_templates.pInvest);
}

CWnd* CDocWindows::OpenOptionsWindow(const StkHandle& stk, bool newWindow)
{
    if (COptionsData* options = CProgramObject<COptionsData>::Get()) {
        options->ResolveContracts();
        if (!m_bOptionRatesLoaded) options->LoadOptionRates(m_store.GetDataFolder() + kOptionRatesFile);
        m_bOptionRatesLoaded = true;
    }
    CView* board = nullptr;
    if (!newWindow) {
        m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
            if (!board && role.GetStkViewRole() == EStkViewRole::optionsBoard) board = &view;
        });
    }
    CWnd* frame = board ? board->GetParentFrame() : nullptr;
    if (frame) ActivateChildFrame(frame);
    else if (CMDIChildWnd* made = MakeFrame(m_templates.pOptions)) {
        frame = made;
        board = made->GetActiveView();
    }
    if (board && stk) SendStkMessage(board->GetSafeHwnd(), WM_BOARD_SHOW_STK, 0, stk);
    return frame;
}

void CDocWindows::BroadcastStockSync(const StkHandle& stk)
{
    BOOL maximized = FALSE;
    if (!m_doc.IsStkSync() || !m_frame.MDIGetActive(&maximized) || maximized) return;
    const bool listFollows = IsOptionOn(EOption::ListFollowsSync);
    m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList && !listFollows) return;
        PostStkMessage(view.GetSafeHwnd(), WM_SYNC_STOCK, 0, stk);
    });
}

void CDocWindows::BroadcastReload(bool formulasChanged, const StkHandle& stk)
{
    NotifyPlugins();
    m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::chart)
            PostStkMessage(view.GetSafeHwnd(), formulasChanged ? WM_FORMULAS_CHANGED : WM_STK_RELOAD, 0, stk);
        else if (role.GetStkViewRole() == EStkViewRole::optionsBoard)
            view.SendMessage(WM_STK_DATA_CHANGED, 0, 0);
    });
}

void CDocWindows::BroadcastListReload()
{
    NotifyPlugins();
    if (CView* list = FindQuoteListView(); list && list->GetSafeHwnd()) list->PostMessage(WM_STK_RELOAD, 0, 0);
}

void CDocWindows::OnCloseAll()
{
    for (CMDIChildWnd* child : m_frame.GetChildFrames()) {
        const bool closes = IsChartFrame(child) || dynamic_cast<CChildStkTxtFrame*>(child) ||
                            dynamic_cast<CChildNewsFrame*>(child) || dynamic_cast<CChildOptionFrame*>(child);
        if (closes) child->SendMessage(WM_CLOSE);
    }
}

void CDocWindows::SendNarrowMode(bool narrow)
{
    for (CMDIChildWnd* child : m_frame.GetChildFrames()) child->SendMessage(WM_NARROW_MODE, 0, narrow ? 1 : 0);
}

void CDocWindows::OnNarrowMode()
{
    m_bNarrowMode = !m_bNarrowMode;
    SendNarrowMode(m_bNarrowMode);
}

void CDocWindows::OnUpdateNarrowMode(CCmdUI* pCmdUI)
{
    BOOL maximized = FALSE;
    m_frame.MDIGetActive(&maximized);
    pCmdUI->SetCheck(m_bNarrowMode ? 1 : 0);
    pCmdUI->Enable(!maximized);
}

void CDocWindows::Arrange(void (*arrange)(CMDIFrameWnd&))
{
    // The arrangement needs the captions; narrow mode takes them away again after it.
    if (m_bNarrowMode) SendNarrowMode(false);
    arrange(m_frame);
    if (m_bNarrowMode) SendNarrowMode(true);
}

void CDocWindows::OnWindowCascade()
{
    Arrange([](CMDIFrameWnd& frame) { frame.MDICascade(); });
}

void CDocWindows::OnWindowTileHorz()
{
    Arrange([](CMDIFrameWnd& frame) { frame.MDITile(MDITILE_HORIZONTAL); });
}

void CDocWindows::OnWindowTileVert()
{
    Arrange([](CMDIFrameWnd& frame) { frame.MDITile(MDITILE_VERTICAL); });
}
