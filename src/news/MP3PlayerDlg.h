// CMP3PlayerDlg: "播放器", plays the music files of a folder one after another with a pause
// between them, in an endless loop until its window goes; hiding it does not stop the music.
// The folder and the pause are the options "MCI" "FileName" and "Interval". The frame's command
// toggles the one player (Toggle): a visible window is destroyed, a hidden one shown. The object
// is deleted with its window. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "news/PlayBar.h"
#include "platform/sys/MediaBackend.h"
#include "platform/ui/ComboBox.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

// The player's notice of a mode change, as the multimedia window sent it (lParam the new mode).
constexpr UINT MCIWNDM_NOTIFYMODE = 0x0400 + 200;
constexpr LPARAM MCI_MODE_NOT_READY = 524;
constexpr LPARAM MCI_MODE_STOP = 525;
constexpr LPARAM MCI_MODE_PLAY = 526;

class CMP3PlayerDlg : public CModelessDialog {
public:
    static constexpr UINT_PTR kPauseTimer = 1;
    static constexpr int kTickMs = 500;
    static constexpr int kMaxInterval = 3600;
    static constexpr int kMaxDepth = 16;
    static constexpr size_t kMaxFiles = 10000;

    explicit CMP3PlayerDlg(CWnd* pParent);
    ~CMP3PlayerDlg() override;

    // The frame's command: makes the player, shows a hidden one, closes a visible one.
    static void Toggle(CWnd* pFrame);
    // The run's player; null when there is none.
    static CMP3PlayerDlg* Instance();
    // The frame's end: the window and the object go.
    static void ReleaseInstance();

    // Every file under the folder (links not followed, at most kMaxDepth levels, kMaxFiles files)
    // whose name ends in "MP3" or "WMA" in any case, each folder's names in order.
    static void ScanFolder(const std::string& folder, std::vector<std::string>* pList);

    void Start();
    // Timer 1, also called directly: counts the pause down and then plays the next file.
    void OnTimer(UINT_PTR nIDEvent);

    BOOL OnInitDialog() override;

    const std::vector<std::string>& GetFiles() const { return m_files; }
    int GetCurrent() const { return m_nCurrent; }
    int GetCountdown() const { return m_nCountdown; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;

private:
    DECLARE_MESSAGE_MAP()

    void OnOpenFiles();
    void OnNext();
    void OnPrevious();
    void OnSelectFile();
    void OnHide();
    void OnIntervalChange();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnNotifyMode(WPARAM, LPARAM mode);
    void OnDestroy();

    bool MakePlayer();
    void PlayCurrent();
    void StartPause();
    void StopPlayer();
    void SetFiles(std::vector<std::string> files);

    std::vector<std::string> m_files;
    CComboBox m_comboFiles;
    CMyButton m_btnOpen;
    CMyButton m_btnMore;
    CMyButton m_btnPrevious;
    CMyButton m_btnNext;
    int m_nCurrent = -1;
    int m_nCountdown = 0;
    std::unique_ptr<IMediaBackend> m_pPlayer;
    CPlayBar m_bar;
    BOOL m_bOpened = FALSE;
};
