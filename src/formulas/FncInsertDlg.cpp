#include "formulas/FncInsertDlg.h"

#include <cstdio>

#include "Wfl/InnerFncTable.h"
#include "foundation/SharedImages.h"
#include "platform/res/ResString.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/FormulaDialogRes.h"

namespace {

constexpr int kCategoryImage = 22;
constexpr int kFunctionImage = 7;
constexpr UINT IDS_CATEGORY_COUNT = 64874;  // "[%s]含 %d 個函數"

bool BecameSelected(const NMHDR* pNMHDR)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    return (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFncInsertDlg, COkCancelDlg)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_FNC_CATEGORIES, OnCategoryChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_FNC_FUNCTIONS, OnFunctionChanged)
END_MESSAGE_MAP()

CFncInsertDlg::CFncInsertDlg(CWnd* pParent) : COkCancelDlg(IDD_FNC_INSERT, pParent) {}

void CFncInsertDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FNC_CATEGORIES, m_categories);
    DDX_Control(pDX, IDC_FNC_FUNCTIONS, m_functions);
}

BOOL CFncInsertDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    m_functions.SetExtendedStyle(m_functions.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    if (CImageList* images = GetSharedSmallImages()) {
        m_categories.SetImageList(images, LVSIL_SMALL);
        m_functions.SetImageList(images, LVSIL_SMALL);
    }
    CRect client;
    m_functions.GetClientRect(&client);
    const int width = client.Width() - 20;
    m_functions.InsertColumn(0, "名稱", LVCFMT_LEFT, width * 2 / 5);
    m_functions.InsertColumn(1, "含義(中文別名)", LVCFMT_LEFT, width * 3 / 5);
    m_categories.GetClientRect(&client);
    m_categories.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    for (int k = 0; k < kFncReferenceCategories; ++k)
        m_categories.InsertItem(k, GetFncCategoryName(k).c_str(), kCategoryImage);
    FillFunctionList(0);
    return TRUE;
}

void CFncInsertDlg::FillFunctionList(int category)
{
    m_functions.SetRedraw(FALSE);
    m_functions.DeleteAllItems();
    m_entries = GetFncEntries(category);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int row = static_cast<int>(i);
        m_functions.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row, m_entries[i].strName.c_str(), 0, 0,
                               kFunctionImage, static_cast<LPARAM>(i));
        m_functions.SetItemText(row, 1, m_entries[i].strMeaning.c_str());
    }
    m_functions.SetRedraw(TRUE);
    if (!m_entries.empty())
        m_functions.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    char count[256] = {};
    std::snprintf(count, sizeof count, LoadResString(IDS_CATEGORY_COUNT).c_str(), GetFncCategoryName(category).c_str(),
                  static_cast<int>(m_entries.size()));
    SetDlgItemText(IDC_FNC_COUNT, count);
}

const tagFNC_ENTRY* CFncInsertDlg::SelectedEntry() const
{
    const int row = m_functions.GetNextItem(-1, LVNI_SELECTED);
    const DWORD_PTR index = row >= 0 ? m_functions.GetItemData(row) : m_entries.size();
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

void CFncInsertDlg::OnCategoryChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (BecameSelected(pNMHDR))
        FillFunctionList(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem);
}

void CFncInsertDlg::OnFunctionChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!BecameSelected(pNMHDR))
        return;
    const tagFNC_ENTRY* entry = SelectedEntry();
    m_pSelRow = entry != nullptr ? entry->pRow : nullptr;
    SetDlgItemText(IDC_FNC_DESCRIPTION, entry != nullptr ? DescribeFncEntry(*entry).c_str() : "");
}

void CFncInsertDlg::OnOK()
{
    const tagFNC_ENTRY* entry = SelectedEntry();
    m_pSelRow = entry != nullptr ? entry->pRow : nullptr;
    m_strResult = entry != nullptr ? GetFncInsertText(*entry, m_bChineseNames != 0) : std::string();
    EndDialog(IDOK);
}
