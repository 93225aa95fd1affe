/*
 * Edits one item of a category text: the text is split into items, the chosen item's fields fill
 * the controls, and OK formats the fields and joins the list again. SetSubType has to run before
 * the dialog is shown, because OnInitDialog reads the text and index it stores. The stored text
 * changes at the end of a successful OnOK, so a cancelled or refused edit leaves it as it was.
 */
#include "BaseObject/dialogs/MarketSubTypeDlg.h"

#include <algorithm>
#include <cstdlib>

#include "BaseObject/dialogs/MarketCategories.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "res/MarketDialogRes.h"

namespace {

constexpr int kMaxPosition = 20;

}  // namespace

CMarketSubTypeDlg::CMarketSubTypeDlg(CWnd* pParentWnd) : CDialog(IDD_MARKET_SUBTYPE, pParentWnd) {}

void CMarketSubTypeDlg::SetSubType(const std::string& text, int index, bool isNew)
{
    m_strText = text;
    m_nIndex = index;
    m_bNew = isNew;
}

BOOL CMarketSubTypeDlg::OnInitDialog()
{
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_SUBTYPE_KIND));
    auto* currencies = static_cast<CComboBox*>(GetDlgItem(IDC_SUBTYPE_CURRENCY));
    // The combo boxes are filled before the base OnInitDialog, whose data exchange selects entries
    // by index; in an empty box there would be nothing to select.
    for (int i = 0; i < kMarketKindCount; ++i) kinds->AddString(MarketKindName(i));
    for (int i = 0; i < kMarketCurrencyCount; ++i) currencies->AddString(MarketCurrencyName(i));
    const std::vector<std::string> items = SplitCategories(m_strText);
    if (m_nIndex >= 0 && m_nIndex < static_cast<int>(items.size())) {
        // Fields the item leaves out keep their defaults.
        const std::vector<std::string> f = CategoryFields(items[static_cast<size_t>(m_nIndex)]);
        // Same order as the format string in OnOK, so change both together. An item with the
        // fields "A,500,1" sets the name, unit 500 and currency 1, while decimals stay 2 and kind
        // stays 0. Fields past the seventh are ignored.
        int* numbers[] = {&m_nUnit, &m_nCurrency, &m_nDecimals, &m_nKind, &m_nLimitUp, &m_nLimitDown};
        if (!f.empty()) m_strName = f[0];
        for (size_t i = 1; i < f.size() && i <= std::size(numbers); ++i) *numbers[i - 1] = std::atoi(f[i].c_str());
    }
    m_nPosition = m_nIndex;
    return CDialog::OnInitDialog();
}

void CMarketSubTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SUBTYPE_INDEX, m_nPosition);
    // Each range check follows the exchange of its own control, so a failure returns the focus
    // there and makes UpdateData return FALSE in OnOK.
    DDV_MinMaxInt(pDX, m_nPosition, 0, kMaxPosition);
    DDX_Text(pDX, IDC_SUBTYPE_NAME, m_strName);
    DDX_Text(pDX, IDC_SUBTYPE_DECIMALS, m_nDecimals);
    DDV_MinMaxInt(pDX, m_nDecimals, 0, 4);
    DDX_Text(pDX, IDC_SUBTYPE_UNIT, m_nUnit);
    DDV_MinMaxInt(pDX, m_nUnit, 1, 10000);
    DDX_CBIndex(pDX, IDC_SUBTYPE_KIND, m_nKind);
    DDX_CBIndex(pDX, IDC_SUBTYPE_CURRENCY, m_nCurrency);
    DDX_Text(pDX, IDC_SUBTYPE_LIMIT_UP, m_nLimitUp);
    DDV_MinMaxInt(pDX, m_nLimitUp, 0, 100);
    DDX_Text(pDX, IDC_SUBTYPE_LIMIT_DOWN, m_nLimitDown);
    DDV_MinMaxInt(pDX, m_nLimitDown, 0, 100);
}

bool CMarketSubTypeDlg::IsNameTaken(const std::vector<std::string>& items) const
{
    // Whole names only: a name that merely occurs inside another item's text is free.
    return std::any_of(items.begin(), items.end(), [&](const std::string& item) {
        const std::vector<std::string> f = CategoryFields(item);
        return !f.empty() && f[0] == m_strName;
    });
}

void CMarketSubTypeDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    std::vector<std::string> items = SplitCategories(m_strText);
    // The name is looked up for new items alone: an edited item is itself in the list and would be
    // refused for keeping its name.
    if (m_strName.empty() || (m_bNew && IsNameTaken(items))) {
        AfxMessageBox(LoadStringEx(IDS_SUBTYPE_NAME_TAKEN));
        return;
    }
    const std::string item = FormatStdString("%s,%d,%d,%d,%d,%d,%d", m_strName.c_str(), m_nUnit, m_nCurrency, m_nDecimals,
                                             m_nKind, m_nLimitUp, m_nLimitDown);
    // An edit whose index lies outside the list counts as not existing and is inserted like a new
    // item.
    const bool existing = !m_bNew && m_nIndex >= 0 && m_nIndex < static_cast<int>(items.size());
    if (existing && m_nPosition == m_nIndex) {
        items[static_cast<size_t>(m_nIndex)] = item;
    } else {
        // Erasing first makes the position count in the list without the item. Moving A in [A,B,C]
        // to 2 leaves [B,C] and gives [B,C,A]; position 9 is cut to 2 and gives the same.
        if (existing) items.erase(items.begin() + m_nIndex);
        const size_t at = std::min(static_cast<size_t>(m_nPosition), items.size());
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    m_strText = JoinCategories(items);
    EndDialog(IDOK);
}
