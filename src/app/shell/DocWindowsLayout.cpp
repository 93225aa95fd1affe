// Window layouts: the open windows captured into a ".lyt" file, and a layout's windows opened
// again with their placements, narrow mode, view fields and one history request.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppPaths.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/LayoutlArray.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildChartFrame.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/ChildNewsFrame.h"
#include "app/shell/ChildOptionFrame.h"
#include "app/shell/ChildStkTxtFrame.h"
#include "app/shell/DocWindows.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kLayoutFilter = "頁面設定檔案(*.lyt)|*.lyt||";

// The layout kind of a child frame; -1 for the windows a layout does not keep.
int LayoutKindOf(const CMDIChildWnd* child)
{
    // The kind follows from the frame's class, and SaveLayout skips any frame that gets -1.
    if (dynamic_cast<const CChildListFrame*>(child)) return kLayoutQuoteList;
    if (dynamic_cast<const CChildChartFrame*>(child)) return kLayoutChart;
    if (dynamic_cast<const CChildStkTxtFrame*>(child)) return kLayoutCompanyText;
    if (dynamic_cast<const CChildNewsFrame*>(child)) return kLayoutNews;
    if (dynamic_cast<const CChildOptionFrame*>(child)) return kLayoutOptionsBoard;
    return -1;
}

// The view of the shared document in the frame.
CStkViewBase* RoleViewOf(const CStkDoc& doc, const CWnd* frame)
{
    // Gives null for a null frame, so callers can pass the result of a failed opening straight in;
    // with several views in a frame the first one wins.
    CStkViewBase* found = nullptr;
    doc.ForEachView([&](CView& view, CStkViewBase& role) {
        if (!found && frame && view.GetParentFrame() == frame) found = &role;
    });
    return found;
}

std::string UserDir()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->UserDir : std::string();
}

}  // namespace

// The multiple counts only for period 13: a multiple of 15 gives 3, because 15 % 5 is 0, while a
// multiple of 3 gives 10. Periods outside the listed ranges give 1.
int CDocWindows::HistoryKindOf(int period, int multiple)
{
    if (period >= 8 && period <= 12) return 4;
    if (period >= 4 && period <= 7) return 3;
    if (period == 13) return multiple % 5 == 0 ? 3 : 10;
    if (period == 3) return 10;
    return 1;
}

BOOL CDocWindows::SaveLayout(const std::string& path)
{
    CLayout layout;
    layout.m_bStkSync = m_doc.IsStkSync();
    layout.m_bNarrowMode = m_bNarrowMode;
    CRect client;
    m_frame.GetClientRect(&client);
    // The client size is kept with the placements; ApplyLayout calls FitToClient before it places
    // any window.
    layout.m_nClientWidth = client.Width();
    layout.m_nClientHeight = client.Height();
    // From the front window down: the first item's window is the one activated when applied.
    for (CMDIChildWnd* child : m_frame.GetChildFramesTopFirst()) {
        const int kind = LayoutKindOf(child);
        auto* frame = dynamic_cast<CMyMDIChildWnd*>(child);
        // Skipped before the item is allocated, so a frame that isn't kept leaves nothing to
        // release.
        if (kind < 0 || !frame) continue;
        auto* item = new CLayoutItem;
        frame->SaveLayoutItem(*item);  // the options board's frame adds its column sets
        // Set after SaveLayoutItem so that the kind found here is the one that stays.
        item->m_nKind = kind;
        CStkViewBase* view = RoleViewOf(m_doc, child);
        if (auto* chart = dynamic_cast<CStkChartViewBase*>(view)) {
            // What the role tells of every chart; the view adds the rest.
            item->m_pStk = chart->GetViewStk();
            // A negative period is not stored; the item keeps the value it had.
            if (chart->GetPeriod() >= 0) item->m_nPeriod = chart->GetPeriod();
        }
        if (view && kind != kLayoutOptionsBoard) view->SaveLayoutFields(*item);
        layout.AddItem(item);
    }
    return layout.SaveFile(path);
}

BOOL CDocWindows::LoadLayoutFile(const std::string& path, bool bListOnly)
{
    // The program's layout in use; outside the program (tests) one of this file's own.
    static CLayout own;
    CLayout* scratch = CProgramObject<CLayout>::Get();
    if (!scratch) scratch = &own;
    // A failed read returns before ApplyLayout, so the open windows stay as they are.
    if (!scratch->LoadFile(path)) return FALSE;
    ApplyLayout(*scratch, bListOnly);
    return TRUE;
}

void CDocWindows::ApplyLayout(CLayout& layout, bool bListOnly)
{
    // Some security was unknown when the layout was read, so it is read once more now. If one is
    // still missing, only the layout with the default key code goes on; the others return with the
    // windows untouched.
    if (layout.m_bMissingStock) {
        layout.LoadFile();
        if (layout.m_bMissingStock && layout.m_strKeyCode != kDefaultLayoutKeyCode) return;
    }
    // Must come before the closing: an empty layout would otherwise close the windows and open
    // none, and GetItem(0) below needs an item.
    if (layout.GetSize() == 0) return;
    layout.FitToClient();
    if (!bListOnly) {
        // The old windows go first, then the modes are set, so the windows opened below start
        // under the layout's synchronisation and narrow mode.
        OnCloseAll();
        m_doc.SetStkSync(layout.m_bStkSync != 0);
        m_bNarrowMode = layout.m_bNarrowMode != 0;
    }
    // The list's items need its window: a closed one is opened first.
    if (!CChildListFrame::Instance()) OpenQuoteList();
    if (CChildListFrame* list = CChildListFrame::Instance()) ApplyNarrowCaption(*list);

    // The first item decides for all: when it was maximised, every window placed below is shown
    // maximised and its own placement is not used.
    const bool firstMaximized = layout.GetItem(0)->m_wp.showCmd == SW_SHOWMAXIMIZED;
    std::vector<const CLayoutItem*> charts;
    CWnd* first = nullptr;
    // Paired with EndRedraw after the activation; a return added between the two would leave the
    // pair open.
    BeginRedraw();
    for (int i = 0; i < layout.GetSize(); ++i) {
        const CLayoutItem& item = *layout.GetItem(i);
        CWnd* opened = nullptr;
        if (item.m_nKind == kLayoutQuoteList) {
            // The quote list is reused, not opened again; with bListOnly set this is the only
            // branch that does anything.
            opened = CChildListFrame::Instance();
            if (CStkViewBase* view = RoleViewOf(m_doc, opened)) view->ApplyLayoutFields(item);
        } else if (!bListOnly) {
            opened = OpenLayoutItem(item, charts);
        }
        if (opened && !bListOnly) PlaceLayoutWindow(*opened, item, firstMaximized);
        if (i == 0) first = opened;
    }
    // Activation waits until every window is open, because each opening may bring its own window
    // to the front. If the first item opened nothing, no window is activated here.
    if (first && !bListOnly) {
        auto* child = dynamic_cast<CMDIChildWnd*>(first);
        if (child) child->MDIActivate();
    }
    EndRedraw();
    // The collected pointers refer to items inside the layout, so it must not be reloaded or
    // changed before this call.
    RequestLayoutHistory(charts);
}

CWnd* CDocWindows::OpenLayoutItem(const CLayoutItem& item, std::vector<const CLayoutItem*>& charts)
{
    switch (item.m_nKind) {
    case kLayoutOptionsBoard: {
        CWnd* frame = OpenOptionsWindow(nullptr, true);
        if (CStkViewBase* view = RoleViewOf(m_doc, frame)) view->ApplyLayoutFields(item);
        return frame;
    }
    case kLayoutChart: {
        CWnd* frame = OpenLayoutChart(item);
        // The cap protects the fixed arrays RequestLayoutHistory fills without a check of its own.
        // A chart beyond it still opens but is not in the request; one with only a block is left
        // out because the request needs a security's label.
        if (frame && item.m_pStk && charts.size() < static_cast<size_t>(kDrvMaxListEntries)) charts.push_back(&item);
        return frame;
    }
    case kLayoutCompanyText:
        // Company text needs a security; an item without one opens the news window instead.
        if (item.m_pStk) return OpenF10Window(item.m_pStk, item.m_pBlock, nullptr);
        return OpenNewsWindow();
    case kLayoutNews:
        return OpenNewsWindow();
    default:
        return nullptr;
    }
}

CWnd* CDocWindows::OpenLayoutChart(const CLayoutItem& item)
{
    StkHandle stk = item.m_pStk;
    if (stk) {
        // The item may hold a security made while reading; the store's own one is taken.
        if (StkHandle live = m_store.FindStkById(stk->GetStkLabel()); live && live != stk) stk = live;
    }
    // A block alone is enough: MakeChartWindow then takes the store's first security.
    if (!stk && !item.m_pBlock) return nullptr;
    const CWindowRegistry::ChartLayoutDefaults& defaults = CWindowRegistry::GetChartLayoutDefaults();
    // The item serves as the defaults only while the window is being made and is withdrawn with
    // null afterwards. OpenChartWindow handles a CException itself, so the withdrawal is reached
    // then too.
    if (defaults) defaults(&item);
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.pBlock = item.m_pBlock;
    // A new-window request without a list makes ServeChartViews return at once, so charts restored
    // earlier keep their securities even when the display is synchronised.
    request.nNewWindow = 1;
    CWnd* frame = OpenChartWindow(request);
    if (defaults) defaults(nullptr);
    if (CStkViewBase* view = RoleViewOf(m_doc, frame)) view->ApplyLayoutFields(item);
    return frame;
}

void CDocWindows::PlaceLayoutWindow(CWnd& frame, const CLayoutItem& item, bool firstMaximized) const
{
    ApplyNarrowCaption(frame);
    if (firstMaximized) {
        frame.ShowWindow(SW_SHOWMAXIMIZED);
        return;
    }
    WINDOWPLACEMENT placement = item.m_wp;
    // SetWindowPlacement requires the length to be set, so it is not taken from the layout.
    placement.length = sizeof(WINDOWPLACEMENT);
    placement.ptMinPosition = {};
    placement.ptMaxPosition = {};
    // Without flags the zeroed minimised position above is not imposed on the window, and a later
    // restore doesn't maximise it.
    if (placement.showCmd == SW_SHOWMINIMIZED) placement.flags = 0;
    frame.SetWindowPlacement(&placement);
}

void CDocWindows::RequestLayoutHistory(const std::vector<const CLayoutItem*>& charts)
{
    // Without charts no request goes out, so the driver never gets an empty list from here.
    if (charts.empty()) return;
    // Zeroed so that nCount starts at 0; it is both the next free index and, after the loop, the
    // number of entries.
    tagDRV_MIXED_LIST list{};
    for (const CLayoutItem* item : charts) {
        list.nKinds[list.nCount] = HistoryKindOf(item->m_nPeriod, item->m_nPeriodMultiple);
        WriteCp950Field(list.szLabels[list.nCount], item->m_pStk->GetStkLabel());
        ++list.nCount;
    }
    if (m_requestHistory) m_requestHistory(list);
    else m_link.RequestBatchMixed(list);
}

void CDocWindows::OnSaveLayout()
{
    const std::string folder = UserDir();
    CFileDialog dialog(FALSE, "LYT", "01", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kLayoutFilter, &m_frame);
    // The dialog keeps only a pointer, so folder has to live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() == IDOK) SaveLayout(dialog.GetPathName());
    // Runs after a cancelled dialog as well, so the list is read again either way.
    GetLayoutList().LoadAll();
}

void CDocWindows::OnLoadLayoutFile()
{
    const std::string folder = UserDir();
    CFileDialog dialog(TRUE, "LYT", "*.LYT", OFN_HIDEREADONLY, kLayoutFilter, &m_frame);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() == IDOK) LoadLayoutFile(dialog.GetPathName(), false);
}

void CDocWindows::OnLayoutMenu(UINT id)
{
    // The first menu id gives index 0, the next one 1; when GetLayout returns null, nothing
    // happens.
    if (CLayout* layout = GetLayoutList().GetLayout(static_cast<int>(id - ID_LAYOUT_FIRST))) ApplyLayout(*layout, false);
}

void CDocWindows::RestoreLastLayout()
{
    // The result is ignored: when the file can't be read, the start-up simply goes on without
    // restored windows.
    LoadLayoutFile(UserDir() + kDefaultLayoutFile, false);
}

void CDocWindows::SaveLastLayout()
{
    SaveLayout(UserDir() + kDefaultLayoutFile);
}
