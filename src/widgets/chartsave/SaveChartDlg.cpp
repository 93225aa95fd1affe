/*
 * Takes the size, format and name from the controls, has the chart draw itself into a memory
 * bitmap of that size, and turns the bitmap into a 256-colour picture. OnOK writes that picture to
 * the file, while OnCopyToClipboard hands over the bitmap itself; both render afresh through
 * RenderPicture. The option store's SaveChart section seeds the members before the controls are
 * filled, and is updated with the user's choices only after a file was written.
 */
#include "widgets/chartsave/SaveChartDlg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/base/File.h"
#include "platform/gdi/DC.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "res/ChartPictureRes.h"
#include "settings/SystemOptions.h"
#include "widgets/WidgetMessages.h"

BEGIN_MESSAGE_MAP(CSaveChartDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_SAVE_CHART_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_SAVE_CHART_BMP, OnFormatChanged)
    ON_BN_CLICKED(IDC_SAVE_CHART_GIF, OnFormatChanged)
    ON_BN_CLICKED(IDC_SAVE_CHART_COPY, OnCopyToClipboard)
END_MESSAGE_MAP()

namespace {

// A file dialog starts on its first filter, so each format has a string with its own extension in
// front.
constexpr const char* kGifFilter = "gif 檔案 (*.gif)|*.gif|bmp 檔案 (*.bmp)|*.bmp|所有檔案 (*.*)|*.*||";
constexpr const char* kBmpFilter = "bmp 檔案 (*.bmp)|*.bmp|gif 檔案 (*.gif)|*.gif|所有檔案 (*.*)|*.*||";
constexpr const char* kExistsQuestion = " 檔案已存在，是否覆蓋?";
constexpr const char* kWriteFailed = "無法寫入圖形檔案 ";
constexpr const char* kCopyFailed = "圖形無法複製到剪貼板";

// The picture's 256 colours: 16 fixed ones, the 6 x 6 x 6 cube (red fastest) and 24 greys.
const std::array<RGBQUAD, 256>& PictureColors()
{
    // Built once, on the first call. The three groups fill the table exactly, 16 + 216 + 24 = 256;
    // add does not check n, so a longer group would write past the end.
    static const std::array<RGBQUAD, 256> colors = [] {
        constexpr BYTE fixed[16][3] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},     {0, 255, 0},
                                       {255, 255, 0}, {0, 0, 255},     {255, 0, 255},   {0, 255, 255},
                                       {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                       {128, 0, 128}, {0, 128, 128},   {128, 128, 128}, {192, 192, 192}};
        std::array<RGBQUAD, 256> table{};
        size_t n = 0;
        // RGBQUAD stores blue first, hence the reversed order of the arguments.
        auto add = [&](int r, int g, int b) { table[n++] = RGBQUAD{BYTE(b), BYTE(g), BYTE(r), 0}; };
        for (const auto& c : fixed) add(c[0], c[1], c[2]);
        // Each channel takes the steps 0, 51, 102, 153, 204 and 255. A cube colour sits at 16 + r
        // + 6g + 36b, so r=1, g=0, b=0 is entry 17 with the colour (51, 0, 0).
        for (int b = 0; b < 6; ++b)
            for (int g = 0; g < 6; ++g)
                for (int r = 0; r < 6; ++r) add(r * 255 / 5, g * 255 / 5, b * 255 / 5);
        // Integer division gives 0, 11, 22 and so on up to 255 at k = 23.
        for (int k = 0; k < 24; ++k) add(k * 255 / 23, k * 255 / 23, k * 255 / 23);
        return table;
    }();
    return colors;
}

bool SameTextNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts keep bytes above 127, as in Chinese names, from reaching tolower as negative values,
    // which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name with the format's extension: the other format's is replaced, anything else kept.
std::string WithExtension(const std::string& name, bool gif)
{
    const std::string ext = gif ? ".gif" : ".bmp";
    const std::string other = gif ? ".bmp" : ".gif";
    // With gif set, "a.BMP" becomes "a.gif", "a.GIF" stays as typed and "a.png" becomes
    // "a.png.gif". A name under four characters is its own tail and matches neither extension.
    const std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    if (SameTextNoCase(tail, ext)) return name;
    if (SameTextNoCase(tail, other)) return name.substr(0, name.size() - 4) + ext;
    return name + ext;
}

// Where a picture goes before the user kept a folder: the home folder.
std::string FirstFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : GetAppDir();
}

}  // namespace

CSaveChartDlg::CSaveChartDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_SAVE_CHART, pParentWnd) {}

void CSaveChartDlg::SetChartWnd(CWnd* pChartWnd)
{
    m_pChartWnd = pChartWnd;
    // Makes OnInitDialog ignore the kept size and disable both size boxes, so the size has to come
    // from SetSize.
    m_bFixedSize = TRUE;
}

void CSaveChartDlg::SetSize(UINT cx, UINT cy)
{
    m_nWidth = cx;
    m_nHeight = cy;
}

BOOL CSaveChartDlg::OnInitDialog()
{
    tagSAVE_CHART_OPTIONS& kept = g_Options.SaveChart;
    m_bKeep = kept.bIsSave;
    if (m_bKeep) {
        m_bCompress = kept.bIsCompress;
        // Stored numbers are forced into the two values each radio group has: anything but kBmp
        // counts as GIF, and any nonzero GIF type becomes 1.
        m_nFormat = kept.nFileType == kBmp ? kBmp : kGif;
        m_nGifType = kept.nGifType != 0 ? 1 : 0;
        if (!m_bFixedSize) SetSize(UINT(kept.nWidth), UINT(kept.nHeight));
    }
    // Without kept settings the folder starts from FirstFolder each time. It is put into the
    // option store right here, before the user confirms anything.
    if (!m_bKeep || kept.strFilePath.empty()) kept.strFilePath = FirstFolder();
    std::string name = m_strChartName;
    ReplaceAllStd(name, "_", "/");
    // The extension is provisional: OnFormatChanged below turns it into ".gif" when GIF is the
    // chosen format.
    m_strFileName = kept.strFilePath + "/" + name + ".bmp";

    // The members must be set before this call, which copies them to the controls, and
    // OnFormatChanged must follow it, as it reads the radio button and the name back from them.
    const BOOL result = COkCancelDlg::OnInitDialog();
    GetDlgItem(IDC_SAVE_CHART_WIDTH)->EnableWindow(!m_bFixedSize);
    GetDlgItem(IDC_SAVE_CHART_HEIGHT)->EnableWindow(!m_bFixedSize);
    OnFormatChanged();
    return result;
}

void CSaveChartDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVE_CHART_COPY, m_btnCopy);
    DDX_Control(pDX, IDC_SAVE_CHART_BROWSE, m_btnBrowse);
    DDX_Check(pDX, IDC_SAVE_CHART_COMPRESS, m_bCompress);
    DDX_Text(pDX, IDC_SAVE_CHART_WIDTH, m_nWidth);
    // Each range check directly follows the transfer of its own field, because a refused value
    // sends the focus to the control last exchanged. A refusal also ends the exchange, so
    // UpdateData returns FALSE and later fields are not read.
    DDV_MinMaxUInt(pDX, m_nWidth, kMinSize, kMaxSize);
    DDX_Text(pDX, IDC_SAVE_CHART_HEIGHT, m_nHeight);
    DDV_MinMaxUInt(pDX, m_nHeight, kMinSize, kMaxSize);
    // The radio index is the position in the group, so the BMP button must stay first and the GIF
    // button second to match kBmp = 0 and kGif = 1.
    DDX_Radio(pDX, IDC_SAVE_CHART_BMP, m_nFormat);
    DDX_Text(pDX, IDC_SAVE_CHART_FILE, m_strFileName);
    DDX_Radio(pDX, IDC_SAVE_CHART_GIF_NORMAL, m_nGifType);
    DDX_Check(pDX, IDC_SAVE_CHART_KEEP, m_bKeep);
}

void CSaveChartDlg::OnFormatChanged()
{
    // Only the format and the name: a size being typed is not checked here.
    const bool gif = IsDlgButtonChecked(IDC_SAVE_CHART_GIF) == BST_CHECKED;
    m_nFormat = gif ? kGif : kBmp;
    GetDlgItem(IDC_SAVE_CHART_COMPRESS)->EnableWindow(!gif);
    GetDlgItem(IDC_SAVE_CHART_GIF_NORMAL)->EnableWindow(gif);
    GetDlgItem(IDC_SAVE_CHART_GIF_INTERLACED)->EnableWindow(gif);
    // Read from the box first, so that a name the user typed survives the change of format.
    GetDlgItemText(IDC_SAVE_CHART_FILE, m_strFileName);
    m_strFileName = WithExtension(m_strFileName, gif);
    SetDlgItemText(IDC_SAVE_CHART_FILE, m_strFileName.c_str());
}

void CSaveChartDlg::OnBrowse()
{
    const bool gif = IsDlgButtonChecked(IDC_SAVE_CHART_GIF) == BST_CHECKED;
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, gif ? kGifFilter : kBmpFilter, this);
    if (dlg.DoModal() != IDOK) return;
    m_strFileName = dlg.GetPathName();
    // Must go into the box as well, since the next UpdateData(TRUE) reads the name from there.
    SetDlgItemText(IDC_SAVE_CHART_FILE, m_strFileName.c_str());
}

// The callback wins when both sources are set. A chart control is not told rcArea; it fetches the
// context through GetDrawDC while SendMessage waits for it, and the pointer is cleared afterwards
// because the context is a local of RenderPicture.
void CSaveChartDlg::DrawChart(CDC* pDC, const CRect& rcArea)
{
    if (m_drawToDC) {
        m_drawToDC(pDC, rcArea);
    } else if (m_pChartWnd) {
        m_pDrawDC = pDC;
        m_pChartWnd->SendMessage(WM_DRAW_TO_DC, 0, reinterpret_cast<LPARAM>(pDC));
        m_pDrawDC = nullptr;
    }
}

BOOL CSaveChartDlg::RenderPicture()
{
    if (!UpdateData(TRUE)) return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The bitmap of an earlier rendering is released first, as a press of the copy button may
    // already have made one.
    m_bmpClip.DeleteObject();
    if (!m_bmpClip.CreateCompatibleBitmap(&dc, int(m_nWidth), int(m_nHeight))) return FALSE;
    CBitmap* pOld = dc.SelectObject(&m_bmpClip);
    DrawChart(&dc, CRect(0, 0, int(m_nWidth) - 1, int(m_nHeight) - 1));
    // Deselected before its pixels are read, since GDI does not allow reading a bitmap's bits
    // while it is selected into a context.
    dc.SelectObject(pOld);
    return m_picture.SetIndexedBitmap(&m_bmpClip, 256, PictureColors().data());
}

void CSaveChartDlg::OnCopyToClipboard()
{
    if (!RenderPicture()) return;
    BOOL copied = FALSE;
    if (OpenClipboard(GetSafeHwnd())) {
        // Emptying also makes this window the clipboard's owner, which is needed before data can
        // be set.
        EmptyClipboard();
        copied = SetClipboardBitmap(m_bmpClip);
        CloseClipboard();
    }
    if (copied) AfxMessageBox(LoadStringEx(IDS_CHART_COPIED));
    else AfxMessageBox(kCopyFailed, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CSaveChartDlg::WritePicture() const
{
    const char* path = m_strFileName.c_str();
    // The compress flag counts for BMP only and the interlace choice for GIF only, whatever the
    // disabled controls still hold.
    if (m_nFormat == kGif) return m_picture.SaveGif(path, m_nGifType != 0);
    return m_bCompress ? m_picture.SaveRleBmp(path) : m_picture.SaveBmp(path);
}

void CSaveChartDlg::KeepSettings() const
{
    tagSAVE_CHART_OPTIONS& kept = g_Options.SaveChart;
    kept.bIsSave = m_bKeep;
    // Switching keeping off stores just the flag; the older values stay in the store, but
    // OnInitDialog does not load them while it is off.
    if (!m_bKeep) return;
    kept.bIsCompress = m_bCompress;
    kept.nWidth = int(m_nWidth);
    kept.nHeight = int(m_nHeight);
    kept.nFileType = m_nFormat;
    kept.nGifType = m_nGifType;
    kept.strFilePath = GetFileDir(m_strFileName.c_str());
}

// Each early return leaves the dialog open for another try. The first UpdateData fetches the name
// that the overwrite question is about; RenderPicture then repeats the exchange for its own use.
void CSaveChartDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (CFile::Exists(m_strFileName) && AfxMessageBox(m_strFileName + kExistsQuestion, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    if (!RenderPicture()) return;
    if (!WritePicture()) {
        AfxMessageBox(kWriteFailed + m_strFileName, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only after a successful write, so a failed save does not replace the kept settings.
    KeepSettings();
    EndDialog(IDOK);
}
