/*
 * Puts a window around m_model, which supplies the rows and their texts and carries out the
 * actions. A button handler passes the selected row numbers to the model and then calls Refresh.
 * The list is virtual: it knows only a row count and asks for text, image and colour while
 * drawing, so a change in the model is sure to show only after Refresh. The sync and only-after
 * settings go to the model as soon as they are changed, not when the dialog closes.
 */
#include "datamanager/dialogs/ExtDataManageDlg.h"

#include <string>

#include "foundation/SharedImages.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/ExtDataDialogRes.h"

BEGIN_MESSAGE_MAP(CExtDataManageDlg, CDialog)
    ON_BN_CLICKED(IDC_EXTM_ADD, OnRenameOrAdd)
    ON_BN_CLICKED(IDC_EXTM_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_EXTM_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_EXTM_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_EXTM_UPDATE_ALL, OnUpdateAll)
    ON_BN_CLICKED(IDC_EXTM_RESERVE, OnReserve)
    ON_BN_CLICKED(IDC_EXTM_SYNC, OnSync)
    ON_BN_CLICKED(IDC_EXTM_ONLY_AFTER, OnOnlyAfter)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EXTM_AFTER_DATE, OnDateChange)
    ON_NOTIFY(NM_DBLCLK, IDC_EXTM_LIST, OnDblClk)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EXTM_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_EXTM_LIST, OnCustomDraw)
END_MESSAGE_MAP()

CExtDataManageDlg::CExtDataManageDlg(CExtDataManage& set, bool extended, tagEXTDATA_ACTIONS actions, CWnd* pParent)
    : CDialog(IDD_EXT_DATA_MANAGE, pParent), m_model(set, extended, std::move(actions))
{
}

void CExtDataManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXTM_LIST, m_list);
    DDX_Control(pDX, IDC_EXTM_AFTER_DATE, m_date);
}

BOOL CExtDataManageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool extended = m_model.IsExtended();
    CheckDlgButton(IDC_EXTM_SYNC, m_model.GetSync() ? 1 : 0);
    CheckDlgButton(IDC_EXTM_ONLY_AFTER, m_model.GetOnlyAfter() ? 1 : 0);
    m_date.SetTime(static_cast<long long>(m_model.GetOnlyAfterDate()));
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    CRect area;
    m_list.GetClientRect(&area);
    // The width less 18 is split into five parts, two for the name and three for the note: 518
    // gives columns of 200 and 300.
    const int unit = (area.Width() - 18) / 5;
    m_list.InsertColumn(0, "名稱", LVCFMT_LEFT, unit * 2);
    m_list.InsertColumn(1, "註釋", LVCFMT_LEFT, unit * 3);
    SetWindowText(extended ? "擴展數據管理" : "橫向統計數據管理");
    if (extended) {
        SetDlgItemText(IDC_EXTM_ADD, "改名稱");
    } else {
        for (const int id : {IDC_EXTM_RESERVE, IDC_EXTM_ONLY_AFTER, IDC_EXTM_AFTER_DATE, IDC_EXTM_AFTER_LABEL})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    m_date.EnableWindow(m_model.GetOnlyAfter());
    Refresh();
    return TRUE;
}

std::vector<int> CExtDataManageDlg::SelectedRows() const
{
    std::vector<int> rows;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != nullptr) rows.push_back(m_list.GetNextSelectedItem(pos));
    return rows;
}

int CExtDataManageDlg::SelectedRow() const
{
    const std::vector<int> rows = SelectedRows();
    // Only the first of several selected rows is used; -1 tells the model that none is selected.
    return rows.empty() ? -1 : rows.front();
}

void CExtDataManageDlg::Deselect(const std::vector<int>& rows)
{
    for (const int row : rows) m_list.SetItemState(row, 0, LVIS_SELECTED);
}

void CExtDataManageDlg::Refresh()
{
    // Setting the count need not repaint a row whose text alone changed, so the list is
    // invalidated too.
    m_list.SetItemCountEx(m_model.GetRowCount(), 0);
    m_list.Invalidate();
}

void CExtDataManageDlg::OnRenameOrAdd()
{
    m_model.RenameOrAdd(SelectedRow());
    Refresh();
}

void CExtDataManageDlg::OnModify()
{
    m_model.Modify(SelectedRow());
    Refresh();
}

void CExtDataManageDlg::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnModify();
}

void CExtDataManageDlg::OnRemove()
{
    const std::vector<int> rows = SelectedRows();
    // A virtual list keeps its selection by row number, so after a removal the marks would sit on
    // rows that moved up. When Remove returns false, the selection stays.
    if (m_model.Remove(rows))
        Deselect(rows);
    Refresh();
}

void CExtDataManageDlg::OnUpdate()
{
    const std::vector<int> rows = SelectedRows();
    // The selection is read once before the update, so exactly those rows are deselected after it.
    m_model.Update(rows);
    Deselect(rows);
    Refresh();
}

void CExtDataManageDlg::OnUpdateAll()
{
    m_model.UpdateAll();
    Refresh();
}

void CExtDataManageDlg::OnReserve()
{
    m_model.AskReserved();
    Refresh();
}

void CExtDataManageDlg::OnSync() { m_model.SetSync(IsDlgButtonChecked(IDC_EXTM_SYNC) != 0); }

void CExtDataManageDlg::ReadOnlyAfter()
{
    long long picked = 0;
    m_date.GetTime(picked);
    const bool on = IsDlgButtonChecked(IDC_EXTM_ONLY_AFTER) != 0;
    // Switch and date go to the model together, so both handlers end here; the date is passed even
    // when the switch is off, and its field is then disabled.
    m_model.SetOnlyAfter(on, static_cast<time32_t>(picked));
    m_date.EnableWindow(on);
}

void CExtDataManageDlg::OnOnlyAfter() { ReadOnlyAfter(); }

void CExtDataManageDlg::OnDateChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ReadOnlyAfter();
}

void CExtDataManageDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_IMAGE) != 0)
        item.iImage = kRowImage;
    if ((item.mask & LVIF_TEXT) != 0)
        CListCtrl::PutDispText(*reinterpret_cast<NMLVDISPINFO*>(pNMHDR), m_model.GetRowText(item.iItem, item.iSubItem));
}

void CExtDataManageDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Item stages arrive only when the first stage answers with CDRF_NOTIFYITEMDRAW; a reserved
    // row then gets its background through clrTextBk, and default drawing does the rest.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW;
    else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && m_model.IsReservedRow(static_cast<int>(draw->nmcd.dwItemSpec)))
        draw->clrTextBk = kReservedColor;
}

void CExtDataManageDlg::OnOK()
{
    // The model is closed before the dialog ends, while the window still exists.
    m_model.Close();
    EndDialog(IDOK);
}
