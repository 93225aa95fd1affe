/*
 * Builds the dialog from a template in code, fills its controls from m_lf and m_cf, and turns the
 * controls back into a LOGFONT. ReadControls is the one way back: OnChanged uses it to refresh the
 * sample after each change, and OnOK uses it to commit the answer. m_lf changes only when OK
 * succeeds, while the colour in m_cf follows the controls as they change because the sample is
 * painted from it. The getters read these two members, not the controls, so they also work once
 * the window is gone.
 */
#include "platform/ui/FontDialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/res/DialogRes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

BEGIN_MESSAGE_MAP(CFontDialog, CDialog)
    ON_LBN_SELCHANGE(IDC_FACE, OnChanged)
    ON_LBN_SELCHANGE(IDC_STYLE, OnChanged)
    ON_CBN_SELCHANGE(IDC_SIZE, OnChanged)
    ON_CBN_EDITCHANGE(IDC_SIZE, OnChanged)
    ON_CBN_SELCHANGE(IDC_COLOR, OnChanged)
    ON_BN_CLICKED(IDC_STRIKEOUT, OnChanged)
    ON_BN_CLICKED(IDC_UNDERLINE, OnChanged)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr int kScreenDpi = 96;

constexpr auto kItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, -1, "字型(&F):", 7, 7, 98, 8, WS_VISIBLE, 0},
    {WC_LISTBOX, CFontDialog::IDC_FACE, nullptr, 7, 17, 98, 76, kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0},
    {WC_STATIC, -1, "字型樣式(&Y):", 110, 7, 74, 8, WS_VISIBLE, 0},
    {WC_LISTBOX, CFontDialog::IDC_STYLE, nullptr, 110, 17, 74, 76, kVisTab | WS_BORDER | LBS_NOTIFY, 0},
    {WC_STATIC, -1, "大小(&S):", 190, 7, 40, 8, WS_VISIBLE, 0},
    {WC_COMBOBOX, CFontDialog::IDC_SIZE, nullptr, 190, 17, 40, 90, kVisTab | CBS_DROPDOWN | WS_VSCROLL, 0},
    {WC_BUTTON, -1, "效果", 7, 97, 98, 72, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, CFontDialog::IDC_STRIKEOUT, "刪除線(&K)", 13, 110, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, CFontDialog::IDC_UNDERLINE, "底線(&U)", 13, 123, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, -1, "色彩(&C):", 13, 139, 40, 9, WS_VISIBLE, 0},
    {WC_COMBOBOX, CFontDialog::IDC_COLOR, nullptr, 13, 149, 82, 100, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_BUTTON, -1, "範例", 110, 97, 120, 43, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_STATIC, CFontDialog::IDC_SAMPLE, "AaBbYyZz 中文", 116, 110, 108, 25, WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0},
    {WC_BUTTON, IDOK, "確定", 238, 7, 52, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 238, 24, 52, 14, kVisTab, 0},
});
constexpr tagDIALOG_RES kTemplate{0, "字型", 9, "細明體", 0, 0, 297, 176,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, kItems};

// The faces the program's settings name; a face not among them is added when it is asked for.
constexpr std::array<const char*, 12> kFaces = {"細明體", "新細明體", "標楷體", "微軟正黑體", "Arial", "Arial Black",
                                                "Courier New", "Times New Roman", "Tahoma", "Verdana", "Georgia",
                                                "System"};
// The order is a code: index 2 adds bold and index 1 adds italic, so 3 is both. OnInitDialog,
// ReadControls and GetStyleName all compute with it, so reordering the names breaks them.
constexpr std::array<const char*, 4> kStyles = {"標準", "斜體", "粗體", "粗斜體"};
constexpr std::array<int, 16> kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor {
    const char* name;
    COLORREF color;
};
constexpr std::array<NamedColor, 16> kColors = {{
    {"黑色", RGB(0, 0, 0)}, {"深紅色", RGB(128, 0, 0)}, {"綠色", RGB(0, 128, 0)}, {"橄欖色", RGB(128, 128, 0)},
    {"深藍色", RGB(0, 0, 128)}, {"紫色", RGB(128, 0, 128)}, {"藍綠色", RGB(0, 128, 128)}, {"灰色", RGB(128, 128, 128)},
    {"銀色", RGB(192, 192, 192)}, {"紅色", RGB(255, 0, 0)}, {"萊姆色", RGB(0, 255, 0)}, {"黃色", RGB(255, 255, 0)},
    {"藍色", RGB(0, 0, 255)}, {"洋紅色", RGB(255, 0, 255)}, {"水藍色", RGB(0, 255, 255)}, {"白色", RGB(255, 255, 255)},
}};

// Converts pixels at 96 dots per inch to whole points and ignores the sign: -12 gives 9 and -16
// gives 12. A height of 0 counts as 9 points.
int PointsOfHeight(LONG lfHeight)
{
    if (lfHeight == 0)
        return 9;
    return static_cast<int>(std::lround(std::abs(lfHeight) * 72.0 / kScreenDpi));
}

}  // namespace

// The caller's LOGFONT is copied into m_lf, but its address also stays in m_cf, where OnOK writes
// the answer through it; it must therefore outlive the dialog.
CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : m_cf{sizeof(CHOOSEFONT), lplfInitial, 0, dwFlags, RGB(0, 0, 0), 0, 0}
{
    m_pParentWnd = pParentWnd;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    } else {
        m_lf.lfHeight = -12;
        m_lf.lfWeight = FW_NORMAL;
        m_lf.lfCharSet = CHINESEBIG5_CHARSET;
        WriteCp950Field(m_lf.lfFaceName, "細明體");
    }
}

BOOL CFontDialog::BuildWindow(CWnd* pOwner)
{
    if (!BuildFromTemplate(kTemplate, pOwner))
        return FALSE;
    RunInitDialog(true);
    // Handlers run during initialisation may already have closed the window, so success is judged
    // by whether it still exists.
    return ::IsWindow(m_hWnd);
}

BOOL CFontDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* pFaces = static_cast<CListBox*>(GetDlgItem(IDC_FACE));
    auto* pStyles = static_cast<CListBox*>(GetDlgItem(IDC_STYLE));
    auto* pSizes = static_cast<CComboBox*>(GetDlgItem(IDC_SIZE));
    auto* pColors = static_cast<CComboBox*>(GetDlgItem(IDC_COLOR));
    const std::string face = ReadCp950Field(m_lf.lfFaceName);
    for (const char* name : kFaces)
        pFaces->AddString(name);
    // A face outside the fixed list is appended first; otherwise the selection below would miss
    // it.
    if (!face.empty() && pFaces->FindStringExact(-1, face.c_str()) == LB_ERR)
        pFaces->AddString(face.c_str());
    pFaces->SelectString(-1, face.c_str());
    for (const char* name : kStyles)
        pStyles->AddString(name);
    pStyles->SetCurSel((m_lf.lfWeight >= FW_BOLD ? 2 : 0) + (m_lf.lfItalic != 0 ? 1 : 0));
    for (int size : kSizes)
        pSizes->AddString(std::to_string(size).c_str());
    const int points = PointsOfHeight(m_lf.lfHeight);
    const int found = pSizes->FindStringExact(-1, std::to_string(points).c_str());
    // A size outside the list, such as 13, has no entry to select and goes into the edit field as
    // text.
    if (found >= 0)
        pSizes->SetCurSel(found);
    else
        pSizes->SetWindowText(std::to_string(points).c_str());
    CheckDlgButton(IDC_STRIKEOUT, m_lf.lfStrikeOut != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UNDERLINE, m_lf.lfUnderline != 0 ? BST_CHECKED : BST_UNCHECKED);
    int colorIndex = -1;
    for (const NamedColor& c : kColors) {
        const int at = pColors->AddString(c.name);
        // The colour travels with its entry as item data, so ReadControls does not depend on the
        // position in the list.
        pColors->SetItemData(at, c.color);
        if (c.color == m_cf.rgbColors)
            colorIndex = at;
    }
    // A colour that is none of the sixteen gets an entry of its own, so that pressing OK without
    // touching the list returns it unchanged.
    if (colorIndex < 0) {
        colorIndex = pColors->AddString("自訂");
        pColors->SetItemData(colorIndex, m_cf.rgbColors);
    }
    pColors->SetCurSel(colorIndex);
    // The controls are hidden but stay filled, and ReadControls still reads them, so the
    // strike-out, underline and colour passed in survive the dialog.
    if ((m_cf.Flags & CF_EFFECTS) == 0) {
        for (int nID : {IDC_STRIKEOUT, IDC_UNDERLINE, IDC_COLOR})
            GetDlgItem(nID)->ShowWindow(SW_HIDE);
    }
    OnChanged();
    return TRUE;
}

// The three results are written only after the size has passed its check; on false they keep what
// the caller put in them.
bool CFontDialog::ReadControls(LOGFONT* pLogFont, int* pPointTenths, COLORREF* pColor) const
{
    std::string face;
    const auto* pFaces = static_cast<CListBox*>(GetDlgItem(IDC_FACE));
    if (pFaces->GetCurSel() >= 0)
        pFaces->GetText(pFaces->GetCurSel(), face);
    else
        face = ReadCp950Field(m_lf.lfFaceName);
    const int style = std::max(0, static_cast<CListBox*>(GetDlgItem(IDC_STYLE))->GetCurSel());
    const std::string sizeText = GetDlgItem(IDC_SIZE)->GetWindowText();
    char* end = nullptr;
    const double points = std::strtod(sizeText.c_str(), &end);
    // The number must use up the whole text and lie from 1 to 1638: "10.5" passes, "12pt" stops at
    // the "p" and fails.
    if (sizeText.empty() || end == nullptr || *end != '\0' || points < 1 || points > 1638)
        return false;
    // Starting from m_lf keeps the fields that have no control here.
    LOGFONT lf = m_lf;
    // A negative height measures the characters rather than the line cell. 10.5 points become -14
    // pixels, with 105 tenths reported beside them.
    lf.lfHeight = -static_cast<LONG>(std::lround(points * kScreenDpi / 72.0));
    lf.lfWidth = 0;
    lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style % 2) != 0 ? 1 : 0;
    lf.lfUnderline = IsDlgButtonChecked(IDC_UNDERLINE) == BST_CHECKED ? 1 : 0;
    lf.lfStrikeOut = IsDlgButtonChecked(IDC_STRIKEOUT) == BST_CHECKED ? 1 : 0;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    WriteCp950Field(lf.lfFaceName, face);
    *pLogFont = lf;
    *pPointTenths = static_cast<int>(std::lround(points * 10));
    const auto* pColors = static_cast<CComboBox*>(GetDlgItem(IDC_COLOR));
    *pColor = pColors->GetCurSel() >= 0 ? static_cast<COLORREF>(pColors->GetItemData(pColors->GetCurSel())) : m_cf.rgbColors;
    return true;
}

void CFontDialog::OnChanged()
{
    LOGFONT lf{};
    int tenths = 0;
    COLORREF color = 0;
    // A size half typed or emptied is normal while editing: the last valid sample stays and no
    // message appears. OnOK is the one that complains.
    if (!ReadControls(&lf, &tenths, &color))
        return;
    m_cf.rgbColors = color;
    auto pFont = std::make_unique<CFont>();
    pFont->CreateFontIndirect(&lf);
    // The sample control gets the new font before the move below frees the old one, so it does not
    // refer to a deleted font in between.
    GetDlgItem(IDC_SAMPLE)->SetFont(pFont.get());
    m_pSample = std::move(pFont);
    GetDlgItem(IDC_SAMPLE)->Invalidate();
}

HBRUSH CFontDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_SAMPLE && (m_cf.Flags & CF_EFFECTS) != 0)
        pDC->SetTextColor(m_cf.rgbColors);
    return nullptr;
}

void CFontDialog::OnOK()
{
    LOGFONT lf{};
    int tenths = 0;
    COLORREF color = 0;
    // With an unusable size the dialog stays open, nothing is stored and the focus goes to the
    // size field.
    if (!ReadControls(&lf, &tenths, &color)) {
        AfxMessageBox("大小必須是數字。", MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_SIZE));
        return;
    }
    m_lf = lf;
    m_cf.iPointSize = tenths;
    m_cf.rgbColors = color;
    // The caller's structure is written here alone, so cancelling leaves it as it was.
    if (m_cf.lpLogFont != nullptr)
        *m_cf.lpLogFont = m_lf;
    EndDialog(IDOK);
}

void CFontDialog::GetCurrentFont(LOGFONT* lplf) const
{
    if (lplf != nullptr)
        *lplf = m_lf;
}

std::string CFontDialog::GetFaceName() const
{
    return ReadCp950Field(m_lf.lfFaceName);
}

std::string CFontDialog::GetStyleName() const
{
    return kStyles[static_cast<size_t>((IsBold() ? 2 : 0) + (IsItalic() ? 1 : 0))];
}

int CFontDialog::GetSize() const
{
    // iPointSize is 0 until OK has stored a size. Before that the answer comes from the pixel
    // height in whole points, which is coarser: a height of -14 gives 110, though a size entered
    // as 10.5 is stored as 105.
    return m_cf.iPointSize != 0 ? m_cf.iPointSize : PointsOfHeight(m_lf.lfHeight) * 10;
}
