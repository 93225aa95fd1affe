#include "datamanager/dialogs/TxtDataDefineDlg.h"

#include "datamanager/SelfDataManage.h"
#include "datamanager/TxtDataDefine.h"
#include "datamanager/TxtDataManageEntry.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TxtDataDialogRes.h"

namespace {

constexpr UINT IDS_CHOOSE_SET = 64493;        // "請選擇自定義數據名稱"
constexpr UINT IDS_FIRST_FINANCE_NAME = 62201;
constexpr int kMaxNameChars = 40;
constexpr int kScreenMargin = 20;
constexpr int kTop = 40;
constexpr const char* kNotFound = "未尋找到";
constexpr COLORREF kResultColour = RGB(255, 0, 0);

// The byte of the UTF-8 text where character n begins.
size_t ByteOfChar(const std::string& text, int n)
{
    size_t i = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n-- == 0) break;
    return i;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTxtDataDefineDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_TDD_TO_SELF_DATA, OnTarget)
    ON_BN_CLICKED(IDC_TDD_TO_FINANCE, OnTarget)
    ON_CBN_SELCHANGE(IDC_TDD_SERIES, OnSeries)
    ON_BN_CLICKED(IDC_TDD_COLLECT, OnCollect)
    ON_BN_CLICKED(IDC_TDD_TEST, OnTest)
    ON_BN_CLICKED(IDC_TDD_TEST_NEXT, OnTestNext)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTxtDataDefineDlg::CTxtDataDefineDlg(CWnd* pManager)
    : CModelessDialog(IDD_TXTDATA_DEFINE, WM_TXTDATA_DEFINE_CLOSED, pManager)
{
}

void CTxtDataDefineDlg::SetDefine(CTxtDataDefine* define, bool isNew)
{
    m_pDefine = define;
    m_bNew = isNew;
    SyncDefine(false);
}

void CTxtDataDefineDlg::SyncDefine(bool toSource)
{
    if (m_pDefine == nullptr) return;
    CTxtDataDefine& d = *m_pDefine;
    const auto sync = [toSource](auto& field, auto& source) {
        if (toSource)
            source = field;
        else
            field = source;
    };
    sync(m_strName, d.m_strName);
    sync(m_strDescription, d.m_strDescription);
    sync(m_strKeyword, d.m_strKeyword);
    sync(m_strSearchStart, d.m_strSearchStart);
    sync(m_strSearchEnd, d.m_strSearchEnd);
    sync(m_strRelativePos, d.m_strRelativePos);
    sync(m_nValueType, d.m_nValueType);
    sync(m_fMultiplier, d.m_fMultiplier);
    sync(m_bLineStart, d.m_bLineStart);
    sync(m_bToLineEnd, d.m_bToLineEnd);
    sync(m_nTarget, d.m_nTarget);
    sync(m_strSeriesName, d.m_strSeriesName);
    sync(m_nFinanceField, d.m_nFinanceField);
}

void CTxtDataDefineDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TDD_VALUE_TYPE, m_valueType);
    DDX_Control(pDX, IDC_TDD_SERIES, m_series);
    DDX_Control(pDX, IDC_TDD_FINANCE, m_finance);
    DDX_Text(pDX, IDC_TDD_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxNameChars);
    DDX_Text(pDX, IDC_TDD_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_TDD_KEYWORD, m_strKeyword);
    DDV_MaxChars(pDX, m_strKeyword, kMaxNameChars);
    DDX_Text(pDX, IDC_TDD_SEARCH_START, m_strSearchStart);
    DDX_Text(pDX, IDC_TDD_SEARCH_END, m_strSearchEnd);
    DDX_Text(pDX, IDC_TDD_RELATIVE_POS, m_strRelativePos);
    DDX_Text(pDX, IDC_TDD_MULTIPLIER, m_fMultiplier);
    DDX_Check(pDX, IDC_TDD_LINE_START, m_bLineStart);
    DDX_Check(pDX, IDC_TDD_TO_LINE_END, m_bToLineEnd);
    DDX_Radio(pDX, IDC_TDD_TO_SELF_DATA, m_nTarget);
    DDX_CBIndex(pDX, IDC_TDD_VALUE_TYPE, m_nValueType);
    DDX_CBIndex(pDX, IDC_TDD_FINANCE, m_nFinanceField);
}

BOOL CTxtDataDefineDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    for (const char* type : {"數值型", "字符串"}) m_valueType.AddString(type);
    m_valueType.SetCurSel(m_nValueType);
    GetDlgItem(IDC_TDD_RELATIVE_POS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TDD_LINE_START)->ShowWindow(SW_HIDE);
    FillSeries();
    FillFinance();
    OnTarget();
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, ::GetSystemMetrics(SM_CXSCREEN) - rect.Width() - kScreenMargin, kTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CTxtDataDefineDlg::FillSeries()
{
    CSelfDataManage& sets = GetSelfDataManage();
    std::lock_guard<std::recursive_mutex> guard(sets.Lock());
    int chosen = -1;
    for (int i = 0; i < sets.GetSize(); ++i) {
        const CSelfDataDefine& set = *sets.GetItem(i);
        if (set.GetKind() != CSelfDataDefine::kNumber && set.GetKind() != CSelfDataDefine::kText) continue;
        const int row = m_series.AddString(set.m_strName.c_str());
        m_series.SetItemData(row, set.GetKind() == CSelfDataDefine::kText ? 1 : 0);
        if (chosen < 0 && set.m_strName == m_strSeriesName) chosen = row;
    }
    if (chosen < 0 && m_series.GetCount() > 0) chosen = 0;
    m_series.SetCurSel(chosen);
}

void CTxtDataDefineDlg::FillFinance()
{
    for (int i = 0; i < CTxtDataDefine::kFinanceFields; ++i)
        m_finance.AddString(LoadResString(IDS_FIRST_FINANCE_NAME + static_cast<UINT>(i)).c_str());
    m_finance.SetCurSel(m_nFinanceField);
}

void CTxtDataDefineDlg::ShowValueType()
{
    const int show = m_valueType.GetCurSel() == CTxtDataDefine::kNumber ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_TDD_MULTIPLIER)->ShowWindow(show);
    GetDlgItem(IDC_TDD_MULTIPLIER_LABEL)->ShowWindow(show);
}

void CTxtDataDefineDlg::OnTarget()
{
    const bool toFinance = IsDlgButtonChecked(IDC_TDD_TO_FINANCE) == BST_CHECKED;
    m_series.EnableWindow(!toFinance);
    m_finance.EnableWindow(toFinance);
    if (!toFinance) {
        OnSeries();
        return;
    }
    m_valueType.SetCurSel(CTxtDataDefine::kNumber);
    ShowValueType();
}

void CTxtDataDefineDlg::OnSeries()
{
    const int row = m_series.GetCurSel();
    if (row >= 0) m_valueType.SetCurSel(static_cast<int>(m_series.GetItemData(row)));
    ShowValueType();
}

bool CTxtDataDefineDlg::Validate()
{
    if (!UpdateData(TRUE)) return false;
    if (m_strKeyword.empty()) {
        AfxMessageBox("請輸入關鍵字");
        return false;
    }
    if (m_strName.empty()) {
        AfxMessageBox("請輸入名稱");
        return false;
    }
    if (m_nTarget == CTxtDataDefine::kToFinance) return true;
    const int row = m_series.GetCurSel();
    if (row < 0) {
        AfxMessageBox(LoadResString(IDS_CHOOSE_SET).c_str());
        return false;
    }
    m_series.GetLBText(row, m_strSeriesName);
    return true;
}

void CTxtDataDefineDlg::OnOK()
{
    if (Validate()) CModelessDialog::OnOK();
}

void CTxtDataDefineDlg::OnCollect()
{
    if (!Validate() || m_pDefine == nullptr) return;
    SyncDefine(true);
    m_pDefine->Collect(false);
}

void CTxtDataDefineDlg::OnTest()
{
    if (!Validate() || m_pDefine == nullptr) return;
    SyncDefine(true);
    std::string text, value;
    double number = 0;
    const tagCOMPANY_TEXT_VIEW& view = GetCompanyTextView();
    const bool found = view.shownText && view.shownText(text) && m_pDefine->ExtractValue(text, number, value);
    std::string result = kNotFound;
    if (found) {
        result = m_pDefine->m_nValueType == CTxtDataDefine::kNumber ? FormatStdString("%.2f", number) : value;
        const size_t at = text.find(m_pDefine->m_strKeyword, ByteOfChar(text, m_pDefine->m_nFoundPos));
        if (at != std::string::npos && view.select) view.select(at, m_pDefine->m_strKeyword.size());
    }
    SetDlgItemText(IDC_TDD_RESULT, result.c_str());
}

void CTxtDataDefineDlg::OnTestNext()
{
    const tagCOMPANY_TEXT_VIEW& view = GetCompanyTextView();
    std::string text;
    if (!view.shownText || !view.shownText(text)) return;
    if (view.showNext) view.showNext();
    OnTest();
}

HBRUSH CTxtDataDefineDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_TDD_RESULT) pDC->SetTextColor(kResultColour);
    return nullptr;
}
