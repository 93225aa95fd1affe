// CTrustDlg: the docking order pane under the main window ("下單", template 427). Its tabs choose
// the form kind (stock, after-hours, odd lot, futures, options, or the full-size positions list);
// three account buttons choose the order connection slot; its icon and balloon show whether the
// slot's link stands; its timers close links left open without a login and keep the logged-in
// accounts current. It is the trading data's pane (CTrustPaneObserver) and keeps the column
// layouts of its lists. One for the program, made by the frame; user-interface thread only.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PaneDialog.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolTipCtrl.h"
#include "news/Wave.h"
#include "trading/broker/autotrade/AutoTradeExecutor.h"
#include "trading/broker/autotrade/AutoTradePane.h"
#include "trading/broker/autotrade/TrustPrices.h"
#include "trading/orderlink/TrustPaneObserver.h"
#include "trading/broker/dialogs/BatchOrder.h"
#include "trading/broker/pane/BatchPlan.h"
#include "trading/broker/pane/OrderFollowUp.h"
#include "trading/broker/pane/PaneMessages.h"
#include "trading/broker/pane/TrustBoxTabStrip.h"
#include "trading/broker/pane/TrustHis.h"
#include "trading/orderlink/WtBoxTabs.h"
#include "trading/orderlink/WtInfo.h"
#include "widgets/AdvListCtrl.h"
#include "widgets/ColorRadio.h"
#include "widgets/ColorStatic.h"
#include "widgets/MyBox.h"
#include "widgets/MyMsgBox.h"
#include "widgets/TipWnd.h"

class CCjInfo;
class CCmdUI;
class CMenu;
class CTrustAccount;
class CCjInfo;
class CTradeCommand;
struct tagTRUST_ORDER;


// Form kinds: the kind of the selected tab decides the form and the order route.
// Kind 4 is no tab's: the form in it changes or cancels a loaded order.
enum ETrustKind { kKindNone = -1, kKindStock = 0, kKindAfterHours = 1, kKindOddLot = 2, kKindFutures = 3,
                  kKindChange = 4, kKindOptions = 5, kKindPositions = 6 };

class CTrustDlg : public CPaneDialog, public CTrustPaneObserver, public CAutoTradePane {
    DECLARE_DYNAMIC(CTrustDlg)

public:
    enum : UINT_PTR { TIMER_TRUST_QUEUE = 1, TIMER_TRUST_WATCHDOG = 2, TIMER_TRUST_REFRESH = 3, TIMER_TRUST_ACCOUNT = 4, TIMER_TRUST_BATCH = 5 };
    static constexpr UINT kBatchMs = 1000;
    static constexpr UINT kQueueMs = 1000;
    static constexpr UINT kWatchdogMs = 20000;
    static constexpr UINT kAccountMs = 30000;
    static constexpr ULONGLONG kLoginGraceMs = 15000;
    static constexpr UINT kBalloonMs = 5000;
    static constexpr int kCollapsedHeight = 105;
    static constexpr int kExpandedHeight = 295;
    static constexpr int kMinFormHeight = 135;
    static constexpr CSize kMinSize{800, 100};
    static constexpr int kSmallScreen = 800;
    // Order-side colours: buy and open, sell and close today, close; the client number's back.
    static constexpr COLORREF kBuyOpenColor = RGB(255, 215, 206);
    static constexpr COLORREF kSellColor = RGB(175, 218, 165);
    static constexpr COLORREF kCloseColor = RGB(209, 226, 252);
    // The account document (type, account, name per item) in the installation's System folder.
    static constexpr const char* kAccountsFile = "accounts.xml";
    // The forum page's address: a setting of Lanwisp.ini, none by default.
    static constexpr const char* kForumSection = "Trading";
    static constexpr const char* kForumKey = "ForumURL";
    // The log reason of a command the user or the engine changed.
    static constexpr const char* kStateChanged = "狀態改變";

    CTrustDlg();
    ~CTrustDlg() override;

    // Makes the pane docked at the bottom of the frame.
    BOOL CreatePane(CWnd* pFrame);
    // The screen width the layout follows (a small screen is at most 800 wide); the start-up's by default.
    void SetScreenWidth(int cx) { m_nScreenWidth = cx; }

    // Link state of slot 0..2, or of no particular slot (-1).
    void ShowLinkState(bool bConnected, int nSlot);
    void SetVarietyCount(int nCount);
    void FillTradeCodes(const std::string& exchangeCode, bool bForce);
    int GetTabKind(int nTab) const;
    int GetCurKind() const;
    int FindTabOfKind(int nKind) const;
    bool IsListKind() const { return GetCurKind() == kKindPositions; }
    void SetCollapsed(bool bCollapsed);
    // The row of the conditional-order list that shows the command; 0 when none does.
    static int FindCommandRow(int idx);
    void OnSelchangeKindTab(NMHDR* pNMHDR, LRESULT* pResult);

    // ---- The order form
    // The form's security (none: keep it) and its price, stops and lots; asks the closable and
    // openable lots.
    LRESULT OnTrustLots(WPARAM wParam, LPARAM lParam);
    void SetFormSecurity(const StkHandle& stk);
    const StkHandle& GetFormSecurity() const { return m_formSecurity; }
    void SetDefaultStops();
    void SetDefaultLots();
    void SetSide(int nSide);
    void SetOpenClose(int nOpenClose);
    // The send routine of button "下單" and of the change form.
    void SendForm();
    // "撤單" of the orders-and-fills pane: the order's remaining lots, after the confirmation;
    // whether the cancel went out.
    bool CancelOrder(const CWtInfo& order);
    // "改單": the form changes the order until it is sent or another tab is chosen.
    void LoadOrderForChange(const CWtInfo& order);
    bool IsChangeForm() const { return m_bChangeForm; }
    bool IsModifyPending() const { return m_bModifyPending; }
    // Whether an order's stop templates wait for its answer: the form sends nothing meanwhile.
    bool AreStopsPending() const;
    const std::vector<tagORDER_FOLLOWUP>& GetFollowUps() const { return m_followUps; }
    BOOL PreTranslateBodyMessage(MSG* pMsg) override;

    // ---- Order boxes and one-key tabs
    CWtBoxTabs& GetBoxTabs() { return m_boxTabs; }
    // A one-key key: every entry of the kind's tab as one order on the one-key account's slot;
    // refused while the tab's last orders await their answers. The number of orders sent.
    int SendOneKeyTab(int kind);
    bool IsOneKeyWaiting(int kind) const;
    // The statement question of slot nSlot, as its link asks it.
    LRESULT OnTrustStatement(WPARAM wParam, LPARAM lParam);
    const std::string& GetStatementText() const { return m_statement; }
    // A quote change of a security; wParam forces the form price to follow it.
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    // A double click on an order or a fill of the orders-and-fills pane prepares its closing.
    void LoadOrderIntoForm(const CWtInfo& order);
    void LoadFillIntoForm(const CCjInfo& fill);

    // ---- CTrustPaneObserver and CAutoTradePane
    bool IsPaneVisible() const override;
    void PostTrustRelogin(int nSlot) override;
    void PostTrustStatement(int nSlot) override;
    void OnParameterPush(CAdvMarkupMSXML& answer) override;
    void OnLoginAnswer(int nSlot, CAdvMarkupMSXML& answer) override;
    void OnOrderAnswer(int nSlot, CAdvMarkupMSXML& answer) override;
    void OnMaxOpenAnswer(int nSlot, CAdvMarkupMSXML& answer) override;
    void OnMaxCloseAnswer(int nSlot, CAdvMarkupMSXML& answer) override;
    void OnCancelPush(int nSlot, CAdvMarkupMSXML& answer) override;
    void OnFillRefresh(int nSlot) override;
    void OnFillNotify(int nSlot, const std::string& lots, const std::string& htxh) override;
    void OnFillActivate(const std::string& htxh, const std::string& lots);
    void SetStatement(CAdvMarkupMSXML& answer) override;
    void OnTrustLots() override { OnTrustLots(0, 0); }
    void FillTradeCodes() override;
    void SetPositionCount(int nCount) override;
    void RedrawPositions(int nFirst, int nLast) override;
    void RedrawFunds() override;
    void SetAvailableText(const std::string& text) override;
    void SetCaption(const std::string& text) override;

    // ---- CAutoTradePane: the executor of the alerts' orders
    using CDockablePane::ShowPane;
    void ShowPane() override;
    void PostAutoTradeRun() override;
    std::deque<tagAUTOTRADE_QUEUED>& GetAutoTradeQueue() override { return m_autoTradeQueue; }
    void SetAutoOrderPending(int tradeId) override;
    void AddMessage(const std::string& text, bool bShow) override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void PlayAlertSound(const std::string& file) override;
    int SendOrder(int nSlot, const tagAUTOTRADE_SEND& order) override;
    const CTrustOrderSettings& GetOrderSettings() const override;
    CTrustPrices& GetPrices() override { return m_prices; }

    // What the user and the tests see.
    int GetCurAccount() const { return m_curAccount; }
    bool IsCollapsed() const { return m_collapsed != 0; }
    bool IsLinkDropped() const { return m_linkDropped != 0; }
    std::string GetLinkTipText() const { return TipText(m_linkIcon); }
    std::string GetCollapseTipText() const { return TipText(m_btnCollapse); }
    std::string TipText(const CWnd& tool) const;
    CToolTipCtrl& GetToolTip() { return m_toolTip; }
    CMyMsgBox& GetMsgBox() { return m_msgBox; }
    CBatchOrder& GetBatchOrder() { return m_batchOrder; }
    CTrustHis& GetHistoryDialog() { return m_trustHis; }
    const tagBATCH_PLAN& GetBatchPlan() const { return m_batchPlan; }
    const std::string& GetBalloonText() const { return m_strBalloon; }
    const std::string& GetAccountText() const { return m_accountText; }
    const std::string& GetTradeCode() const { return m_tradeCode; }
    UINT GetLinkIconId() const { return m_nLinkIcon; }
    UINT GetCollapseIconId() const { return m_nCollapseIcon; }
    UINT GetRefreshPeriod() const { return m_nRefreshMs; }
    int GetOpenClose() const { return m_openClose; }
    int GetSellFlag() const { return m_sellFlag; }
    float GetPrice() const { return m_price; }
    UINT GetLots() const { return m_lots; }
    float GetStopPrice() const { return m_stopPrice; }
    float GetProfitPrice() const { return m_profitPrice; }
    const std::string& GetContractLabel() const { return m_contractLabel; }
    std::string GetCaption() const { return GetWindowText(); }
    CTipWnd& GetBalloon() { return m_balloon; }
    CButton* GetAccountButton(int nSlot) const { return m_accountButtons[static_cast<size_t>(nSlot)].get(); }
    CAdvListCtrl& GetList(int nID);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    int OnCreate(LPCREATESTRUCT lpcs);
    LRESULT OnInitPane(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    LRESULT OnLinkClosed(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowFuturesTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrustRelogin(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutoTradeOrder(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutoTradeRun(WPARAM wParam, LPARAM lParam);
    void OnToggleCollapse();
    void OnReports();
    // "設定": the modal order settings sheet.
    void OnSettings();
    void OnForum();
    void OnPriceMenu();
    void OnAccountClicked(UINT nID);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateCommands(CCmdUI* pCmdUI);
    void OnSend();
    void OnMarketPrice();
    void OnAddCommand();
    void OnSideChanged();
    void OnOpenCloseChanged();
    void OnReverseCheck();
    void OnCodeSetFocus();
    void OnCodeKillFocus();
    void OnCodeUpdate();
    void OnPriceKillFocus();
    void OnOrderNumberChange();
    LRESULT OnTcTriggered(WPARAM wParam, LPARAM lParam);
    LRESULT OnTcListChanged(WPARAM wParam, LPARAM lParam);
    void OnPositionDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCommandRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCommandRemove();
    void OnCommandActivate();
    void OnCommandPause();
    void OnLogOff();
    void OnPreOrder();
    void OnSendChecked();
    void OnSendBox();
    void OnRemoveChecked();
    void OnClearBox();
    void OnBoxGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOneKeyGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBoxClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangeBoxTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOneKeyRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPositionRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnAddStopCommands();
    // "持倉分佈圖": the registered futures position pie on the current account's positions and
    // funds.
    void OnPositionChart();
    void OnModifyCommand();
    LRESULT OnShowStatement(WPARAM wParam, LPARAM lParam);
    void OnRefresh();
    void OnSplitOrder();
    // "查歷史": the modal history dialog of the current account.
    void OnHistory();
    void OnDblclkContract(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    // Creation and initialisation.
    bool CreateAccountButtons();
    void InsertKindTabs();
    void PlaceTopRow();
    void PlaceStatusRow();
    void LoadAccountCombos();
    void LoadRefreshPeriod();
    int ConnectCurrentLink() const;
    void AddToolTips();
    void SetSideColors();
    void ExchangeSides(bool bSave);
    void ExchangeAccount(bool bSave);
    void SetCurAccount(int nSlot);
    // Timers.
    void OnLoginWatchdog();
    void OnRefreshTimer();
    void OnAccountTimer();
    static CTrustAccount* LoggedInAccount(int nSlot);
    // Form kinds and layout.
    void ShowKindForm(int nKind);
    void ShowStockForm(int nKind);
    void ShowFuturesForm();
    void ShowOptionsForm();
    void FitFormHeight(int nKind);
    void TakeAccountText(int nKind);
    void SetKindTexts(int nKind);
    void ClearCodeUnlessFrom(int nKind);
    void HideFormControls();
    void ShowStopGroup();
    void HideStopGroup();
    void ShowReverseGroup();
    void HideReverseGroup();
    void ShowBoxControls();
    void HideBoxControls();
    void ShowCondControls();
    void HideCondControls();
    void LayoutOpenCloseGroup(const CRect& rect);
    void LayoutStopGroup(const CRect& rect);
    void LayoutReverseGroup(const CRect& rect);
    void LayoutSendButtons(const CRect& rect);
    void LayoutBoxArea(const CRect& rect);
    void LayoutCondGroup(const CRect& rect);
    int ButtonWidth() const { return m_nScreenWidth <= kSmallScreen ? 60 : 80; }
    int BoxAreaWidth() const { return m_nScreenWidth <= kSmallScreen ? 640 : 800; }
    void Place(int nID, int left, int right, int top, int bottom);
    void ShowItems(std::initializer_list<int> ids, bool bShow);
    int WindowHeight() const;
    int TabStripHeight(int nKind) const;
    int ClientHeight() const;
    // Lists.
    void InsertListColumns();
    std::string ContractText(int nRow, int nColumn) const;
    std::string PositionText(int nRow, int nColumn) const;
    static std::string CommandText(int nRow, int nColumn);
    std::string FundText(int nColumn) const;
    CTrustAccount* CurrentAccount() const;
    // The current account holds a position beside its totals row.
    bool HasPositions() const;
    // The form.
    void ShowChangeForm();
    void ShowSelectedOrder(const CWtInfo& order);
    void LeaveChangeForm();
    void QueryMaxClose();
    void QueryMaxOpen();
    void MoveFocusOnEnter(int nFocusID);
    bool HandleRadioDigit(int nFocusID, UINT vk);
    // Sending.
    std::string CheckFuturesForm() const;
    void SendFuturesForm();
    void SendChange();
    void SendStockForm(int nKind);
    tagTRUST_ORDER ReadStockForm(int nKind);
    static std::string CheckStockForm(const tagTRUST_ORDER& order);
    bool ConfirmStockOrder(const tagTRUST_ORDER& order);
    void PrepareStopCommands(tagORDER_FOLLOWUP& followUp);
    void PrepareReverseCommand(tagORDER_FOLLOWUP& followUp);
    void FillStopTemplates(tagORDER_FOLLOWUP& followUp, const std::string& jysdm, const std::string& label,
                           int bs, int lots, const std::string& jybm, float stop, float profit) const;
    // Files a follow-up of the order just sent on the slot's link; returns it.
    tagORDER_FOLLOWUP& AddFollowUp(int nSlot);
    // Answers.
    void CompleteFollowUp(tagORDER_FOLLOWUP& followUp, const std::string& htxh);
    void FailFollowUp(tagORDER_FOLLOWUP& followUp);
    void EndFollowUps(int nSlot);
    void ResendChangedOrder(int nSlot);
    void StoreCommand(CTradeCommand& command, const char* reason);
    void SetCommandState(int idx, int stat);
    void RedrawCommands();
    // A fired command that cannot be sent: refused, with a message-bar line.
    void RefuseFired(CTradeCommand& command, const std::string& reason);
    // The command of the row the menu was shown for gets next(its state); a negative one keeps it.
    void ChangeMenuCommand(int (*next)(int stat));
    void ShowRejection(const std::string& error);
    // Order boxes.
    CWtInfo MakeBoxEntry(int kind);
    int SendBoxEntry(int nSlot, const CWtInfo& entry, const std::string& remark);
    void ShowBoxCount();
    CTrustAccount* OneKeyAccount() const;
    void FollowOneKeyAccount();
    void StoreNewStops(CTradeCommand command, UINT stop, UINT profit);
    void TrackLogOffMenu(CMenu& menu, CPoint point);
    void PrepareClosing(const std::string& label, bool bBought, bool bOpened, const std::string& lots);
    // Batches (TrustDlgBatch.cpp).
    void TakeBatchOrder();
    void StartBatches();
    std::string BatchPlanText() const;
    void StopBatches(const std::string& reason);
    void OnBatchTimer();
    void SendNextBatch();
    std::string BatchPrice() const;
    // Whether the answer was the waiting batch's.
    bool OnBatchAnswer(int nSlot, std::uint16_t serial, bool bSuccess, const std::string& error);
    void ShowBatchProgress(const std::string& logLine);

    BYTE m_linkDropped = 0;
    int m_maxClientHeight = 0;
    std::string m_exchangeCode;
    std::string m_contractLabel;
    std::string m_companyId;
    std::string m_clientId;
    StkHandle m_formSecurity;
    CWtInfo m_selectedOrder;
    CWtInfo m_pendingOrder;
    float m_pendingStop = 0;
    float m_pendingProfit = 0;
    bool m_bChangeForm = false;
    bool m_bModifyPending = false;
    std::vector<tagORDER_FOLLOWUP> m_followUps;
    int m_prevKind = -1;
    int m_reportsShown = 0;
    std::array<std::unique_ptr<CButton>, 3> m_accountButtons;
    int m_curAccount = 0;
    std::string m_accountText;
    std::string m_captionBeforeHint;  // the caption the code edit's digit hint replaced
    int m_collapsed = 1;
    float m_stopPrice = 0;
    float m_profitPrice = 0;
    int m_sellFlag = 0;
    int m_stockKind = 0;
    int m_openClose = 0;
    int m_timeInForce = -1;
    float m_price = 0;
    UINT m_lots = 0;
    std::string m_tradeCode;
    UINT m_reverseLots = 0;
    int m_condKind = 0;
    std::string m_condText;
    int m_hedgeIndex = -1;

    CTabCtrl m_tabKind;
    CTabCtrl m_tabBox;
    CAdvListCtrl m_lstContracts;
    CAdvListCtrl m_lstPositions;
    CAdvListCtrl m_lstCommands;
    CAdvListCtrl m_lstFunds;
    CAdvListCtrl m_lstOneKey;
    CAdvListCtrl m_lstUserBox;
    CComboBox m_cbTradeCode;
    CComboBox m_cbHedge;
    CComboBox m_cbStockAccounts;
    CComboBox m_cbFuturesAccounts;
    CStatic m_linkIcon;
    CButton m_btnCollapse;
    CColorStatic m_stClient;
    CColorRadio m_rdOpen;
    CColorRadio m_rdClose;
    CColorRadio m_rdCloseToday;
    CColorRadio m_rdBuy;
    CColorRadio m_rdSell;
    CMyBox m_boxOpenClose;
    CMyBox m_boxSide;
    CMyBox m_boxStop;
    CMyBox m_boxReverse;
    CToolTipCtrl m_toolTip;
    CMyMsgBox m_msgBox{this};
    CBatchOrder m_batchOrder;
    CTrustHis m_trustHis;
    tagBATCH_PLAN m_batchPlan;
    CTipWnd m_balloon;
    std::string m_strBalloon;
    UINT m_nLinkIcon = 0;
    UINT m_nCollapseIcon = 0;
    UINT m_nRefreshMs = 0;
    int m_nScreenWidth;
    int m_nLinkListener = 0;
    bool m_bInitialised = false;
    std::array<ULONGLONG, 3> m_loginStamps{};
    std::deque<tagAUTOTRADE_QUEUED> m_autoTradeQueue;
    CTrustPrices m_prices;
    CAutoTradeExecutor m_executor{*this};
    CWave m_wave;
    int m_autoOrderSlot = -1;
    int m_commandMenuRow = -1;  // of the executor's last order that went out
    CTrustBoxTabStrip m_boxStrip{m_tabBox};
    CWtBoxTabs m_boxTabs{m_boxStrip};
    std::array<std::vector<std::uint16_t>, 4> m_oneKeySerials;  // of each tab's last press
    std::string m_statement;
};
