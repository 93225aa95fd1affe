// COrderDetailDlg: "經紀查詢", where one broker of the "HK" market stands in the buy and sell
// broker queues and which numbers belong to the same firm. The frame opens the one dialog on the
// first broker-queue answer of a run (Show) and hands it every answer; the user asks for another
// broker by number or by firm, and opens a listed broker that is also a security in a chart.
// The firm table is the market's broker names when the window is made. User-interface thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class COrderDetailDlg : public CDialog {
public:
    explicit COrderDetailDlg(CWnd* pParent);
    ~COrderDetailDlg() override;

    // The frame's one dialog, made when there is none, shows the answer.
    static void Show(CWnd& frame, const std::string& xml);
    // The window of the run's dialog; null when there is none.
    static COrderDetailDlg* Instance();

    void ShowBrokerQueue(const std::string& xml);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    using FirmTable = std::map<std::string, std::vector<int>>;
    const FirmTable& GetFirmTable() const { return m_firms; }
    const std::string& GetSelectedFirm() const { return m_strSelectedFirm; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;

private:
    DECLARE_MESSAGE_MAP()

    void OnNumberFocus();
    void OnFirmFocus();
    void OnFirmListDblClk(NMHDR*, LRESULT* pResult);
    void OnBuyListDblClk(NMHDR*, LRESULT* pResult);
    void OnSellListDblClk(NMHDR*, LRESULT* pResult);
    void OnDestroy();

    void BuildFirmTable();
    void ResetLists();
    void FillSide(CListCtrl& list, const std::vector<struct tagBROKER_QUEUE_ROW>& rows, std::map<int, std::string>& rowNumbers);
    void ListFirm(const std::string& firm);
    void RequestBroker(int number);
    void OpenChart(const std::map<int, std::string>& rowNumbers, const CListCtrl& list);

    CListCtrl m_listSell;
    CListCtrl m_listBuy;
    CListCtrl m_listFirm;
    CComboBox m_comboFirm;
    std::string m_strNumber;
    std::string m_strSelectedFirm;
    FirmTable m_firms;
    std::map<int, int> m_firmRows;
    std::map<int, std::string> m_buyRows;
    std::map<int, std::string> m_sellRows;
    BYTE m_nSearchMode = 0;  // 0: by the typed number; 1: by the firm in the combo
    std::string m_strComboText;
};
