/*
 * Plays a list of music files one after the other in a modeless dialog, with a pause between them.
 * Every move to another file goes through OnTimer: the pause timer counts m_nCountdown down, while
 * the buttons set it to 0 and call OnTimer directly. OnTimer steps m_nCurrent forward by one, so a
 * handler that wants a certain file sets the index to the one before it. The player's mode arrives
 * as a posted message, and a file played to its end starts the next pause. The object deletes
 * itself once its window is gone.
 */
#include "news/MP3PlayerDlg.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/FileHelpers.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"
#include "settings/SystemOptions.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilter = "MP3檔案 (*.mp3)|*.mp3|所有檔案 (*.*)|*.*|";

// Set by Toggle and cleared by the destructor or PostNcDestroy, so it does not point to a deleted
// dialog.
CMP3PlayerDlg* g_pPlayer = nullptr;

// Looks at the last three characters in upper case, so "Song.mp3" and "SONG.Mp3" both match.
bool IsMusicName(const std::string& name)
{
    if (name.size() < 3)
        return false;
    std::string tail = name.substr(name.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
    return tail == "MP3" || tail == "WMA";
}

// Adds files in name order, with a subfolder's files standing where the folder's own name sorts.
// The root is level 1 and folders are entered down to level kMaxDepth. Symbolic links are skipped,
// so a link back to a parent cannot make the scan go round.
void ScanLevel(const fs::path& folder, int depth, std::vector<std::string>& list)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // The error_code forms do not throw for a folder that cannot be read; the loop ends and the
    // entries read so far are kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    for (const fs::directory_entry& entry : entries) {
        if (list.size() >= CMP3PlayerDlg::kMaxFiles)
            return;
        if (entry.is_symlink(error))
            continue;
        if (entry.is_directory(error)) {
            if (depth < CMP3PlayerDlg::kMaxDepth) ScanLevel(entry.path(), depth + 1, list);
        } else if (entry.is_regular_file(error) && IsMusicName(entry.path().filename().string())) {
            list.push_back(entry.path().string());
        }
    }
}

int IntervalOf(const std::string& text)
{
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Limited after each digit, so a long row of digits cannot overflow. Text without a
        // leading digit gives 0.
        value = std::min<long>(value * 10 + (c - '0'), CMP3PlayerDlg::kMaxInterval);
    }
    return static_cast<int>(value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMP3PlayerDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_MP3_OPEN, OnOpenFiles)
    ON_BN_CLICKED(IDC_MP3_NEXT, OnNext)
    ON_BN_CLICKED(IDC_MP3_PREVIOUS, OnPrevious)
    ON_CBN_SELCHANGE(IDC_MP3_FILES, OnSelectFile)
    ON_BN_CLICKED(IDC_MP3_HIDE, OnHide)
    ON_EN_CHANGE(IDC_MP3_INTERVAL, OnIntervalChange)
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(MCIWNDM_NOTIFYMODE, OnNotifyMode)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMP3PlayerDlg::CMP3PlayerDlg(CWnd* pParent) : CModelessDialog(IDD_MP3_PLAYER, 0, pParent) {}

CMP3PlayerDlg::~CMP3PlayerDlg()
{
    if (g_pPlayer == this) g_pPlayer = nullptr;
}

// OnHide leaves the window in place, so the next call shows it again with its list and position. A
// visible window is destroyed instead; PostNcDestroy deletes the object with it, so player must
// not be used after DestroyModeless.
void CMP3PlayerDlg::Toggle(CWnd* pFrame)
{
    if (g_pPlayer == nullptr) g_pPlayer = new CMP3PlayerDlg(pFrame);
    CMP3PlayerDlg* player = g_pPlayer;
    if (::IsWindow(player->GetSafeHwnd())) {
        if (player->IsWindowVisible())
            player->DestroyModeless();  // the object goes with its window
        else
            player->ShowWindow(SW_SHOW);
        return;
    }
    if (!player->CreateModeless(FALSE)) {
        // The destructor also clears g_pPlayer, so the next Toggle starts with a new object.
        delete player;
        return;
    }
    player->ShowWindow(SW_RESTORE);
    player->ShowWindow(SW_SHOW);
}

CMP3PlayerDlg* CMP3PlayerDlg::Instance()
{
    return g_pPlayer;
}

void CMP3PlayerDlg::ReleaseInstance()
{
    CMP3PlayerDlg* player = g_pPlayer;
    if (player == nullptr)
        return;
    if (::IsWindow(player->GetSafeHwnd()))
        player->DestroyModeless();
    else
        delete player;
}

void CMP3PlayerDlg::ScanFolder(const std::string& folder, std::vector<std::string>* pList)
{
    std::error_code error;
    const fs::path root(MapPath(folder));
    if (!fs::is_directory(root, error) || fs::is_symlink(root, error))
        return;
    ScanLevel(root, 1, *pList);
}

void CMP3PlayerDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MP3_FILES, m_comboFiles);
    DDX_Control(pDX, IDC_MP3_OPEN, m_btnOpen);
    DDX_Control(pDX, IDC_MP3_MORE, m_btnMore);
    DDX_Control(pDX, IDC_MP3_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_MP3_NEXT, m_btnNext);
    DDX_Text(pDX, IDC_MP3_INTERVAL, g_Options.Mci.nInterval);
}

BOOL CMP3PlayerDlg::OnInitDialog()
{
    if (m_bOpened)
        return TRUE;
    g_Options.Mci.nInterval = std::clamp(g_Options.Mci.nInterval, 0, kMaxInterval);
    CModelessDialog::OnInitDialog();
    m_btnOpen.SetImage(IDB_MP3_OPEN);
    m_btnPrevious.SetImage(IDB_MP3_PREVIOUS);
    m_btnNext.SetImage(IDB_MP3_NEXT);
    CenterWindow();
    m_bOpened = TRUE;
    // Despite its name the option holds a folder: OnOpenFiles stores a directory in it and
    // ScanFolder reads it as one. With a folder stored, playing starts as soon as the dialog
    // opens.
    if (!g_Options.Mci.strFileName.empty()) {
        std::vector<std::string> files;
        ScanFolder(g_Options.Mci.strFileName, &files);
        SetFiles(std::move(files));
        Start();
    }
    if (m_pPlayer) m_bar.MoveWindow(0, 2, CPlayBar::kWidth, CPlayBar::kHeight);
    return TRUE;
}

void CMP3PlayerDlg::SetFiles(std::vector<std::string> files)
{
    m_files = std::move(files);
    m_comboFiles.ResetContent();
    for (const std::string& file : m_files) m_comboFiles.AddString(file.c_str());
}

bool CMP3PlayerDlg::MakePlayer()
{
    if (m_pPlayer)
        return true;
    m_pPlayer = CreateMediaBackend();
    const HWND hWnd = GetSafeHwnd();
    // The mode notice captures only the window handle and posts, so OnNotifyMode runs later on the
    // window's thread. The error notice uses this directly, which is why OnDestroy must empty both
    // before the dialog goes.
    m_pPlayer->SetNotices(
        [hWnd](EMediaMode mode) {
            const LPARAM code = mode == EMediaMode::playing ? MCI_MODE_PLAY
                                : mode == EMediaMode::stopped ? MCI_MODE_STOP : MCI_MODE_NOT_READY;
            ::PostMessage(hWnd, MCIWNDM_NOTIFYMODE, 0, code);
        },
        [this](const std::string& text) {
            AfxMessageBox(text.empty() ? std::string("Unknown Error") : text, MB_OK);
            StartPause();
        });
    return m_bar.Create(this, m_pPlayer.get()) != FALSE;
}

void CMP3PlayerDlg::Start()
{
    if (m_pPlayer)
        m_pPlayer->Home();
    else
        MakePlayer();
    m_nCountdown = 0;
    OnTimer(kPauseTimer);
}

void CMP3PlayerDlg::OnTimer(UINT_PTR)
{
    // With nInterval 3 the countdown starts at 3000 and loses kTickMs at each tick until it is no
    // longer above 0. A caller that has set it to 0 passes at once.
    m_nCountdown -= kTickMs;
    if (m_nCountdown > 0)
        return;
    // Stopped while a file plays; StartPause sets it again.
    KillTimer(kPauseTimer);
    m_nCountdown = g_Options.Mci.nInterval * 1000;
    // Must stand before the next step, whose modulo would divide by zero on an empty list.
    if (m_files.empty())
        return;
    // With 3 files, index -1 becomes 0 and index 2 wraps round to 0.
    m_nCurrent = (m_nCurrent + 1) % static_cast<int>(m_files.size());
    MakePlayer();
    PlayCurrent();
}

// A file the player refuses shows one box, and the next one follows after the pause.
void CMP3PlayerDlg::PlayCurrent()
{
    m_comboFiles.SetCurSel(m_nCurrent);
    const std::string error = m_pPlayer->Open(m_files[static_cast<size_t>(m_nCurrent)]);
    if (!error.empty()) {
        AfxMessageBox(error, MB_OK);
        StartPause();
        return;
    }
    m_pPlayer->Play();
    m_bar.Invalidate();
}

void CMP3PlayerDlg::StartPause()
{
    SetTimer(kPauseTimer, kTickMs);
    m_nCountdown = g_Options.Mci.nInterval * 1000;
}

void CMP3PlayerDlg::StopPlayer()
{
    if (m_pPlayer) m_pPlayer->Stop();
}

// Only a file that played to its end starts the pause; a stop in the bar waits for the user.
LRESULT CMP3PlayerDlg::OnNotifyMode(WPARAM, LPARAM mode)
{
    // The length test keeps a stop with nothing loaded, where length and position are both 0, from
    // counting as a file played to its end. The message is posted, so it may also arrive when
    // there is no player.
    if (mode == MCI_MODE_STOP && m_pPlayer && m_pPlayer->GetLength() > 0 &&
        m_pPlayer->GetPosition() == m_pPlayer->GetLength())
        StartPause();
    m_bar.Invalidate();
    return 0;
}

void CMP3PlayerDlg::OnOpenFiles()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<std::string> files;
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;) files.push_back(dialog.GetNextPathName(pos));
    // Only the folder of the first chosen file is kept, so the next dialog plays what ScanFolder
    // finds there, not this selection.
    if (!files.empty()) g_Options.Mci.strFileName = GetFileDir(files.front().c_str());
    SetFiles(std::move(files));
    // OnTimer adds one, which makes the first file of the new list the next to play.
    m_nCurrent = -1;
    m_nCountdown = 0;
    StopPlayer();
    OnTimer(kPauseTimer);
}

void CMP3PlayerDlg::OnNext()
{
    StopPlayer();
    m_nCountdown = 0;
    OnTimer(kPauseTimer);
}

void CMP3PlayerDlg::OnPrevious()
{
    StopPlayer();
    m_nCountdown = 0;
    // Two back, as OnTimer adds one; the list size keeps the sum from going negative at the start.
    // With 5 files, index 3 becomes 6 and then 7 % 5 = 2, while index 0 becomes 3 and then 4, the
    // last file.
    m_nCurrent += static_cast<int>(m_files.size()) - 2;
    OnTimer(kPauseTimer);
}

void CMP3PlayerDlg::OnSelectFile()
{
    StopPlayer();
    // One before the chosen entry, which OnTimer's step then reaches.
    m_nCurrent = m_comboFiles.GetCurSel() - 1;
    m_nCountdown = 0;
    OnTimer(kPauseTimer);
}

void CMP3PlayerDlg::OnHide()
{
    ShowWindow(SW_HIDE);
}

void CMP3PlayerDlg::OnIntervalChange()
{
    std::string text;
    if (CWnd* edit = GetDlgItem(IDC_MP3_INTERVAL)) edit->GetWindowText(text);
    // Takes effect with the next pause; a countdown already running keeps its value.
    g_Options.Mci.nInterval = IntervalOf(text);
}

void CMP3PlayerDlg::OnLButtonDown(UINT, CPoint point)
{
    // Passes the click on as one on the title bar, so the dialog can be dragged by its free area.
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

// The bar keeps its height, so the controls under it stay usable.
void CMP3PlayerDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // A size message can come before the bar has a window, hence the test.
    if (::IsWindow(m_bar.GetSafeHwnd())) m_bar.MoveWindow(0, 2, cx, CPlayBar::kHeight);
}

void CMP3PlayerDlg::OnDestroy()
{
    if (m_pPlayer) {
        // The order matters: with the notices emptied first, Close cannot call back into a dialog
        // that is being destroyed, and the bar gives up its pointer before the reset frees the
        // player.
        m_pPlayer->SetNotices({}, {});
        m_pPlayer->Close();
    }
    if (::IsWindow(m_bar.GetSafeHwnd())) m_bar.DestroyWindow();
    m_bar.SetPlayer(nullptr);
    m_pPlayer.reset();
    CModelessDialog::OnDestroy();
}

void CMP3PlayerDlg::PostNcDestroy()
{
    CModelessDialog::PostNcDestroy();
    if (g_pPlayer == this) g_pPlayer = nullptr;
    // Matches the new in Toggle and has to stay last, since no member may be touched after it.
    delete this;
}
