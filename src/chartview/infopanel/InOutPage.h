// CInOutPage: the broker in/out table page of the information panel ("券"): a date picker, back
// and forward, "日", "周", "月" and "更新" over a page view showing the table the outside vendor
// serves for the security, trading day, week or month. The controls are child windows of the
// chart view, made the first time the page is painted. Each request writes a notice page into
// the table file at once and downloads the table on a worker (CInOutDownload); the painter shows
// the file when the worker of the current request reports. User-interface thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BaseObject/StkArray.h"
#include "chartview/infopanel/InOutDownload.h"
#include "platform/base/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/HtmlView.h"
#include "widgets/MyButton.h"

class CBigTraderMenuManage;
class CInfoPanelHost;
class CStkHisData;

class CInOutPage {
public:
    enum : UINT {
        ID_REFRESH = 0, ID_BACK = 186, ID_FORWARD = 187, ID_DAY = 188, ID_MONTH = 189, ID_UPDATE = 190,
        ID_WEEK = 191, ID_PICKER = 1300, ID_VIEW = 10001
    };
    struct tagSETUP {
        std::string strTablePath;    // the System folder's "inout.html"
        std::string strNoticePath;   // the User folder's "inout.html"
        std::string strVendor;       // scheme, host and port of the vendor, no trailing "/"
        HWND hNotify = nullptr;      // the main window
        int nStartDelayMs = 500;
    };

    CInOutPage(CInfoPanelHost& host, const CBigTraderMenuManage& access);
    ~CInOutPage();

    // Where the panel's program settings put things; the panel sets it before the first paint.
    void SetSetup(const tagSETUP& setup) { m_setup = setup; }
    const tagSETUP& GetSetup() const { return m_setup; }
    void SetStock(const StkHandle& stk) { m_stk = stk; }
    // The page rectangle of the panel, in the view's coordinates.
    void SetPageRect(const CRect& rect) { m_rcPage = rect; }
    BOOL HasControls() const { return m_picker.GetSafeHwnd() != nullptr; }

    void CreateInOutControls(CWnd* pParent);
    void LayoutInOutPage(int width);
    void HideInOutControls(int hidden);
    void OnInOutCommand(UINT id);
    // The security shown changed while the page is up.
    void OnStockChanged();
    std::string BuildInOutUrl(int period, const std::string& code, const std::string& date);
    void StartInOutDownload();
    void ShowInOutFile();
    // The painter's turn: TRUE, once, when the current request's worker has reported.
    BOOL TakeReady();
    // Waits for every worker started so far.
    void WaitForDownloads();

    CDateTimeCtrl m_picker;
    CMyButton m_btnBack;
    CMyButton m_btnForward;
    std::array<CButton, 4> m_btnPeriods;  // "日", "周", "月", "更新"
    CHtmlView m_view;
    int m_nTablePeriod = 8;
    time32_t m_tAnchor = 0;
    std::string m_strRequest;
    int m_bHidden = 0;

private:
    bool Granted() const;
    std::unique_ptr<CStkHisData> LoadBars() const;
    // The request's date from the bars (none: empty).
    std::string DateOfCommand(UINT id);
    std::string PickerDate() const;
    time32_t PickerTime() const;
    std::vector<CWnd*> Controls();
    void ReapWorkers();

    CInfoPanelHost& m_host;
    const CBigTraderMenuManage& m_access;
    tagSETUP m_setup;
    StkHandle m_stk;
    CRect m_rcPage;
    int m_nWidth = 0;
    std::shared_ptr<tagINOUT_STATE> m_state = std::make_shared<tagINOUT_STATE>();
    struct tagWORKER {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<tagWORKER> m_workers;
};
