#include "app/shell/ClipboardMonitorDlg.h"

#include <cstdio>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/ShellMessages.h"
#include "app/WindowOpeners.h"
#include "platform/res/ResString.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WinApp.h"
#include "res/FrameRes.h"
#include "res/ShellDialogRes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

// The user's own list: the first custom block.
CStkBlock* SelfSelectedBlock()
{
    const CStkData* store = GetStkData();
    const CStkType* custom = store ? store->GetCustomType() : nullptr;
    return custom && custom->GetBlockCount() > 0 ? custom->GetBlock(0) : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CClipboardMonitorDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_CBM_CODES, OnCodes)
    ON_BN_CLICKED(IDC_CBM_NAMES, OnNames)
    ON_BN_CLICKED(IDC_CBM_STOP, OnStop)
    ON_BN_CLICKED(IDC_CBM_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_CBM_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_CBM_ADD_SELF, OnAddSelf)
    ON_BN_CLICKED(IDC_CBM_ADD_BLOCK, OnAddBlock)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CBM_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_CBM_LIST, OnDblClk)
END_MESSAGE_MAP()

CClipboardMonitorDlg::CClipboardMonitorDlg(CWnd* pFrame) : CModelessDialog(IDD_CLIPBOARD_MONITOR, 0, pFrame) {}

void CClipboardMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CBM_LIST, m_list);
}

BOOL CClipboardMonitorDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    CheckDlgButton(IDC_CBM_STOP, BST_UNCHECKED);
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    CheckDlgButton(IDC_CBM_CODES, options.bClipboardCodes ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CBM_NAMES, options.bClipboardNames ? BST_CHECKED : BST_UNCHECKED);
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDR_MAINFRAME), TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, client.Width() - 18);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Refresh();
    return TRUE;
}

void CClipboardMonitorDlg::AddStk(const StkHandle& stk)
{
    if (stk) AddStkToArray(m_stks, stk, true);
}

void CClipboardMonitorDlg::Refresh()
{
    if (!::IsWindow(m_hWnd)) return;
    char count[64];
    std::snprintf(count, sizeof(count), LoadResString(IDS_CBM_COUNT).c_str(), static_cast<int>(m_stks.size()));
    SetDlgItemText(IDC_CBM_COUNT, count);
    m_list.SetItemCount(static_cast<int>(m_stks.size()));
    m_list.Invalidate();
}

void CClipboardMonitorDlg::ShowRestored()
{
    if (::IsWindow(m_hWnd)) Refresh();
    else if (!CreateModeless(FALSE)) return;
    ShowWindow(SW_RESTORE);
}

void CClipboardMonitorDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || item.iItem >= static_cast<int>(m_stks.size())) return;
    const StkHandle& stk = m_stks[static_cast<size_t>(item.iItem)];
    std::string text = stk->GetCode() + " " + stk->GetName();
    const CStkBlock* self = SelfSelectedBlock();
    if (self && self->FindStk(stk) >= 0) text += "(自選股)";
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

void CClipboardMonitorDlg::OnDblClk(NMHDR*, LRESULT*)
{
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    const int row = pos ? m_list.GetNextSelectedItem(pos) : -1;
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (row < 0 || row >= static_cast<int>(m_stks.size()) || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = m_stks[static_cast<size_t>(row)];
    openers->OpenChartWindow(request);
}

void CClipboardMonitorDlg::OnCodes() { TakeRecognition(true); }

void CClipboardMonitorDlg::OnNames() { TakeRecognition(false); }

void CClipboardMonitorDlg::TakeRecognition(bool codesClicked)
{
    tagSYSTEM_OPTIONS& options = g_Options.System;
    options.bClipboardCodes = IsDlgButtonChecked(IDC_CBM_CODES) == BST_CHECKED ? 1 : 0;
    options.bClipboardNames = IsDlgButtonChecked(IDC_CBM_NAMES) == BST_CHECKED ? 1 : 0;
    if (options.bClipboardCodes || options.bClipboardNames) return;
    (codesClicked ? options.bClipboardNames : options.bClipboardCodes) = 1;
    CheckDlgButton(codesClicked ? IDC_CBM_NAMES : IDC_CBM_CODES, BST_CHECKED);
}

void CClipboardMonitorDlg::OnStop()
{
    const bool watch = IsDlgButtonChecked(IDC_CBM_STOP) != BST_CHECKED;
    SetOptionValue(EOption::ClipboardMonitor, watch ? 1.0f : 0.0f);
    if (CWnd* frame = AfxGetMainWnd()) frame->PostMessage(WM_CLIPBOARD_WATCH, watch ? 1 : 0, 0);
}

void CClipboardMonitorDlg::OnClear()
{
    m_stks.clear();
    Refresh();
}

void CClipboardMonitorDlg::OnRemove()
{
    bool removed = false;
    for (;;) {
        POSITION pos = m_list.GetFirstSelectedItemPosition();
        const int row = pos ? m_list.GetNextSelectedItem(pos) : -1;
        if (row < 0 || row >= static_cast<int>(m_stks.size())) break;
        m_list.SetItemState(row, 0, LVIS_SELECTED);
        m_list.DeleteItem(row);
        m_stks.erase(m_stks.begin() + row);
        removed = true;
    }
    if (removed) Refresh();
}

void CClipboardMonitorDlg::AddAllTo(CStkBlock& block) const
{
    for (const StkHandle& stk : m_stks) block.AddStk(stk, true);
    block.SaveAndRefresh();
}

void CClipboardMonitorDlg::OnAddSelf()
{
    if (CStkBlock* self = SelfSelectedBlock()) AddAllTo(*self);
    m_list.Invalidate();
}

void CClipboardMonitorDlg::OnAddBlock()
{
    if (m_stks.empty()) return;
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    if (CStkBlock* block = picker.GetSelectedBlock()) AddAllTo(*block);
    m_list.Invalidate();
}
