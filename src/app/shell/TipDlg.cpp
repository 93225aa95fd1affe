/*
 * Reads one line at a time from an open text file and keeps its place in the registry between
 * runs. The constructor restores the position and reads the first tip, the button handler reads
 * further ones from the same stream, and the destructor stores where the stream stands and closes
 * it. The stream and m_bUsable tie these together: without a usable line the tip text holds a
 * message and the next button goes grey.
 */
#include "app/shell/TipDlg.h"

#include <algorithm>
#include <filesystem>

#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/PaintDC.h"
#include "res/ShellDialogRes.h"

namespace {

const std::string kTipKey = std::string(kSystemKey) + "\\Tip";

// The file's time stamp as the text kept beside the position.
std::string TimeStampOf(const std::string& path)
{
    // The error code overload keeps a file system failure from throwing; it gives an empty stamp
    // instead.
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    return ec ? std::string() : std::to_string(stamp.time_since_epoch().count());
}

bool IsUsable(const char* line)
{
    return line[0] != '\0' && line[0] != ' ' && line[0] != '\t' && line[0] != '\n' && line[0] != '\r' && line[0] != ';';
}

// Well-formed UTF-8 (a file of the older tools is in code page 950).
bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow: 0xE4 >> 4 is 14, so two more. A
        // byte that can't lead a sequence gets 9, the mark for malformed text.
        const size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : 9;
        // A sequence cut off by the end of the text is refused here, before the loop below indexes
        // past it.
        if (extra == 9 || (extra > 0 && i + extra >= text.size())) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
    ON_BN_CLICKED(IDC_TIP_NEXT, OnNextTip)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTipDlg::CTipDlg(CWnd* pParent) : CDialog(IDD_TIP, pParent)
{
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    int startup = 0, position = 0;
    std::string stamp;
    if (OpenSettingsKey(registry, kTipKey, false)) {
        registry.ReadInt("StartUp", startup);
        registry.ReadInt("FilePos", position);
        registry.ReadString("TimeStamp", stamp);
    }
    // A missing key leaves startup at 0, so the tip shows until the user turns it off.
    m_bStartup = startup == 0;
    const std::string path = MapPath(GetAppDir() + "\\tips.txt");
    m_pStream = std::fopen(path.c_str(), "r");
    if (!m_pStream) {
        m_strTip = LoadResString(IDS_TIP_NO_FILE);
        return;
    }
    const std::string now = TimeStampOf(path);
    // A position only has meaning in the file it was taken from, so another stamp sends the
    // reading back to 0.
    if (now != stamp) {
        position = 0;
        if (OpenSettingsKey(registry, kTipKey, true)) registry.WriteString("TimeStamp", now.c_str());
    }
    if (std::fseek(m_pStream, position, SEEK_SET) != 0) m_strTip = LoadResString(IDS_TIP_READ_ERROR);
    else m_bUsable = GetNextTipString();
}

CTipDlg::~CTipDlg()
{
    if (!m_pStream) return;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    // The stream stands just behind the last line read, so the next run begins with the line after
    // it.
    if (OpenSettingsKey(registry, kTipKey, true)) registry.WriteInt("FilePos", static_cast<int>(std::ftell(m_pStream)));
    std::fclose(m_pStream);
}

bool CTipDlg::GetNextTipString()
{
    char line[kMaxLine + 1];
    // Past the end once the reading goes round from the start; a second end means no usable line.
    bool wrapped = false;
    for (;;) {
        // At the end of the file the read fails, the stream goes back to the start and the loop
        // tries again. Only a second failure ends it, so comment lines alone can't keep it running
        // for ever.
        if (!std::fgets(line, sizeof(line), m_pStream)) {
            if (wrapped) break;
            wrapped = true;
            if (std::fseek(m_pStream, 0, SEEK_SET) != 0) {
                m_strTip = LoadResString(IDS_TIP_READ_ERROR);
                return false;
            }
            continue;
        }
        if (!IsUsable(line)) continue;
        m_strTip = IsUtf8(line) ? std::string(line) : Cp950ToUtf8(line);
        return true;
    }
    m_strTip = LoadResString(IDS_TIP_NO_FILE);
    return false;
}

void CTipDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TIP_STARTUP, m_bStartup);
    DDX_Text(pDX, IDC_TIP_TEXT, m_strTip);
}

BOOL CTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* next = GetDlgItem(IDC_TIP_NEXT); next && !m_bUsable) next->EnableWindow(FALSE);
    return TRUE;
}

void CTipDlg::OnNextTip()
{
    m_bUsable = GetNextTipString();
    SetDlgItemText(IDC_TIP_TEXT, m_strTip.c_str());
    if (!m_bUsable)
        if (CWnd* next = GetDlgItem(IDC_TIP_NEXT)) next->EnableWindow(FALSE);
}

void CTipDlg::OnOK()
{
    // The base call comes first: it carries the check box into m_bStartup, which is written below.
    CDialog::OnOK();
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    if (OpenSettingsKey(registry, kTipKey, true)) registry.WriteInt("StartUp", m_bStartup ? 0 : 1);
}

HBRUSH CTipDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (!pWnd || pWnd->GetDlgCtrlID() != static_cast<int>(IDC_TIP_TEXT)) return nullptr;
    // Static, because the caller uses the returned handle after this method has ended.
    static CBrush white(RGB(255, 255, 255));
    pDC->SetBkColor(RGB(255, 255, 255));
    return white.GetSafeHandle();
}

void CTipDlg::OnPaint()
{
    CPaintDC dc(this);
    CWnd* band = GetDlgItem(IDC_TIP_BULB);
    if (!band) return;
    CRect rect;
    band->GetWindowRect(&rect);
    ScreenToClient(&rect);
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    // The bulb at the band's top left, "你可以" beside it, centred on the bulb's height.
    CBitmap bulb;
    BITMAP info{};
    if (AfxLoadBitmap(&bulb, IDB_TIP_BULB) && bulb.GetBitmap(&info)) {
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&bulb);
        dc.BitBlt(rect.left, rect.top, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
        // The old bitmap goes back in before bulb and memory are destroyed, since a bitmap should
        // not be deleted while a DC holds it.
        memory.SelectObject(old);
    }
    // Without a bulb info stays zero, so the text starts 4 pixels in and its row is 16 high. A
    // bulb of 32 by 40 gives 36 and 40.
    CRect text(rect.left + info.bmWidth + 4, rect.top, rect.right, rect.top + std::max<LONG>(info.bmHeight, 16));
    const std::string youCan = LoadResString(IDS_TIP_YOU_CAN);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(youCan.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}
