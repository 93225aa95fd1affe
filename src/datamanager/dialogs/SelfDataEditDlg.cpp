#include "datamanager/dialogs/SelfDataEditDlg.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "BaseObject/Stk.h"
#include "app/WindowOpeners.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataManage.h"
#include "datamanager/dialogs/SelfDataInputDlg.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/SelfDataDialogRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT IDS_CAPTION_STOCK = 64942;  // "自定義數據 - %s [ %s - %s ]"
constexpr UINT IDS_CAPTION = 64944;        // "自定義數據 - %s"
constexpr UINT IDS_SOURCE_CAPTION = 64943; // "F10數據採集 - %s"
constexpr UINT IDS_CHOOSE_STOCK = 65007;   // "請選擇股票"
constexpr const char* kRemoveQuestion = "是否確認移除選中的數據?";
constexpr float kNoValue = FLT_MIN;

const tagESTDATA& Record(const CSelfDataDefine& set, int row)
{
    return *reinterpret_cast<const tagESTDATA*>(set.m_Series.GetAt(row));
}

std::string DayText(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return {};
    return FormatStdString("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

float Number(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

}  // namespace

BEGIN_MESSAGE_MAP(CSelfDataEditDlg, CDialog)
    ON_BN_CLICKED(IDC_SDE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_SDE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_SDE_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_SDE_EXPORT, OnExport)
    ON_BN_CLICKED(IDC_SDE_CHOOSE_STOCK, OnChooseStock)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_SDE_LIST, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_SDE_LIST, OnEndLabelEdit)
END_MESSAGE_MAP()

CSelfDataEditDlg::CSelfDataEditDlg(CSelfDataDefine& set, CWnd* pParentWnd)
    : CDialog(IDD_SELF_DATA_EDIT, pParentWnd), m_set(set)
{
}

void CSelfDataEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDE_LIST, m_list);
}

bool CSelfDataEditDlg::IsBySecurity() const
{
    return m_set.GetKind() == CSelfDataDefine::kNumber || m_set.GetKind() == CSelfDataDefine::kText;
}

void CSelfDataEditDlg::SetReadOnly(const std::string& sourceCaption)
{
    m_bReadOnly = true;
    m_strSourceCaption = sourceCaption;
}

BOOL CSelfDataEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_SDE_CHOOSE_STOCK)->ShowWindow(!m_bReadOnly && m_set.GetKind() == CSelfDataDefine::kStkSeries ? SW_SHOW : SW_HIDE);
    if (m_bReadOnly) {
        GetDlgItem(IDOK)->SetWindowText("存檔");
        for (int id : {IDC_SDE_IMPORT, IDC_SDE_EXPORT, IDC_SDE_ADD, IDC_SDE_REMOVE}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect area;
    m_list.GetClientRect(&area);
    m_list.InsertColumn(0, IsBySecurity() ? "股票" : "日期", LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, "數據", LVCFMT_LEFT, area.Width() - 120);
    if (!m_bReadOnly) {
        std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
        m_set.LoadData(m_set.m_spCurStk);
    }
    ShowCaption();
    FillRows();
    return TRUE;
}

void CSelfDataEditDlg::ShowCaption()
{
    const StkHandle& stk = m_set.m_spCurStk;
    if (!m_strSourceCaption.empty())
        SetWindowText(FormatStdString(LoadResString(IDS_SOURCE_CAPTION).c_str(), m_strSourceCaption.c_str()).c_str());
    else if (m_set.GetKind() == CSelfDataDefine::kStkSeries && stk != nullptr)
        SetWindowText(FormatStdString(LoadResString(IDS_CAPTION_STOCK).c_str(), m_set.m_strName.c_str(),
                                      stk->GetStkLabel().c_str(), stk->GetName().c_str())
                          .c_str());
    else
        SetWindowText(FormatStdString(LoadResString(IDS_CAPTION).c_str(), m_set.m_strName.c_str()).c_str());
}

int CSelfDataEditDlg::RowCount() const
{
    switch (m_set.GetKind()) {
    case CSelfDataDefine::kNumber: return static_cast<int>(m_set.m_aNumbers.size());
    case CSelfDataDefine::kText: return static_cast<int>(m_set.m_aTexts.size());
    default: return m_set.m_Series.GetCount();
    }
}

void CSelfDataEditDlg::FillRows()
{
    m_list.DeleteAllItems();
    for (int row = 0; row < RowCount(); ++row) {
        m_list.InsertItem(row, CellText(row, 0).c_str());
        m_list.SetItemText(row, 1, CellText(row, 1).c_str());
    }
}

std::string CSelfDataEditDlg::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return {};
    switch (m_set.GetKind()) {
    case CSelfDataDefine::kNumber: {
        const tagSDZSZ_DATA& entry = m_set.m_aNumbers[static_cast<size_t>(row)];
        return column == 0 ? entry.stk->GetStkLabel() : FormatStdString(m_bReadOnly ? "%.2f" : "%.4f", entry.value);
    }
    case CSelfDataDefine::kText: {
        const tagSDZSTR_DATA& entry = m_set.m_aTexts[static_cast<size_t>(row)];
        return column == 0 ? entry.stk->GetStkLabel() : entry.text;
    }
    default: {
        const tagESTDATA& record = Record(m_set, row);
        return column == 0 ? DayText(record.time) : FormatStdString("%.4f", record.value);
    }
    }
}

void CSelfDataEditDlg::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Only the value column is edited; the security or the date names the row.
    *pResult = !m_bReadOnly && reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item.iSubItem == 1 ? 0 : 1;
}

void CSelfDataEditDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = 0;
    if (item.pszText == nullptr || item.iSubItem != 1)
        return;
    if (TakeCell(item.iItem, item.pszText))
        m_bChanged = true;
    m_list.SetItemText(item.iItem, 1, CellText(item.iItem, 1).c_str());
}

bool CSelfDataEditDlg::TakeCell(int row, const std::string& text)
{
    if (row < 0 || row >= RowCount())
        return false;
    std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
    switch (m_set.GetKind()) {
    case CSelfDataDefine::kNumber: {
        float& value = m_set.m_aNumbers[static_cast<size_t>(row)].value;
        const float typed = Number(text);
        if (std::fabs(typed - value) <= kNoValue)
            return false;
        value = typed;
        return true;
    }
    case CSelfDataDefine::kText: {
        std::string& held = m_set.m_aTexts[static_cast<size_t>(row)].text;
        if (held == text)
            return false;
        held = text;
        return true;
    }
    default: {
        auto& record = *reinterpret_cast<tagESTDATA*>(m_set.m_Series.GetAt(row));
        const float typed = Number(text);
        if (std::fabs(typed - record.value) <= kNoValue)
            return false;
        record.value = typed;
        return true;
    }
    }
}

void CSelfDataEditDlg::SelectRow(int row)
{
    for (int i = 0; i < m_list.GetItemCount(); ++i) m_list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    m_list.EnsureVisible(row, FALSE);
}

void CSelfDataEditDlg::OnAdd()
{
    if (m_set.GetKind() == CSelfDataDefine::kStkSeries && m_set.m_spCurStk == nullptr) {
        AfxMessageBox(LoadResString(IDS_CHOOSE_STOCK));
        return;
    }
    CSelfDataInputDlg input(!IsBySecurity(), this);
    if (input.DoModal() != IDOK)
        return;
    int row = -1;
    {
        std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
        row = IsBySecurity() ? StoreStockValue(input.GetStock(), input.GetValueText())
                             : m_set.SetSeriesValue(input.GetDate(), Number(input.GetValueText()), true, false);
    }
    m_bChanged = true;
    FillRows();
    SelectRow(row);
}

int CSelfDataEditDlg::StoreStockValue(const StkHandle& stk, const std::string& text)
{
    const bool numbers = m_set.GetKind() == CSelfDataDefine::kNumber;
    const int row = m_set.FindEntry(*stk);
    if (row >= 0) {
        if (numbers)
            m_set.m_aNumbers[static_cast<size_t>(row)].value = Number(text);
        else
            m_set.m_aTexts[static_cast<size_t>(row)].text = text;
        return row;
    }
    if (numbers) {
        m_set.m_aNumbers.push_back({stk, Number(text)});
        m_set.SortByStock();
    } else {
        m_set.m_aTexts.push_back({stk, text});
    }
    return m_set.FindEntry(*stk);
}

void CSelfDataEditDlg::OnRemove()
{
    std::vector<int> rows;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != nullptr) rows.push_back(m_list.GetNextSelectedItem(pos));
    if (rows.empty() || AfxMessageBox(kRemoveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
    // From the last row down, so the earlier rows keep their places.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int row = *it;
        if (m_set.GetKind() == CSelfDataDefine::kNumber)
            m_set.m_aNumbers.erase(m_set.m_aNumbers.begin() + row);
        else if (m_set.GetKind() == CSelfDataDefine::kText)
            m_set.m_aTexts.erase(m_set.m_aTexts.begin() + row);
        else
            m_set.m_Series.RemoveAt(row, 1);
    }
    m_bChanged = true;
    FillRows();
}

void CSelfDataEditDlg::OnImport()
{
    if (m_set.ImportText())
        FillRows();
}

void CSelfDataEditDlg::OnExport() { m_set.ExportText(m_set.m_spCurStk, 0, 0); }

void CSelfDataEditDlg::OnChooseStock()
{
    if (m_bChanged) {
        std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
        m_set.SaveData(m_set.m_spCurStk);
        m_bChanged = false;
    }
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK || picker.GetSelectedStock() == nullptr)
        return;
    {
        std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
        m_set.m_spCurStk = picker.GetSelectedStock();
        m_set.ClearData();
        m_set.LoadData(m_set.m_spCurStk);
    }
    ShowCaption();
    FillRows();
}

void CSelfDataEditDlg::OnCancel()
{
    if (m_bReadOnly)
        EndDialog(IDCANCEL);
    else
        OnOK();
}

void CSelfDataEditDlg::OnOK()
{
    if (!m_bReadOnly && m_bChanged) {
        {
            std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
            m_set.SaveData(m_set.m_spCurStk);
        }
        if (CWindowOpeners* views = CWindowOpeners::Get())
            views->BroadcastReload(true, nullptr);
    }
    EndDialog(IDOK);
}
