#include "news/OrderDetailDlg.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "news/BrokerQueue.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/STKDRV.h"
#include "res/NewsRes.h"

namespace {

constexpr const char* kBrokerMarket = "HK";
constexpr int kNumberChars = 4;

COrderDetailDlg* g_pOrderDetailDlg = nullptr;

CStkMarket* BrokerMarket()
{
    CStkData* store = GetStkData();
    return store ? store->FindMarket(kBrokerMarket) : nullptr;
}

std::string SecurityName(const std::string& number)
{
    const CStkData* store = GetStkData();
    const StkHandle stk = store ? store->FindStk(number, true) : nullptr;
    return stk ? stk->GetName() : std::string();
}

// A typed number goes to the driver only as one to four digits.
int TypedNumber(const std::string& text)
{
    if (text.empty() || text.size() > static_cast<size_t>(kNumberChars))
        return -1;
    return CBrokerQueue::ParseNumber(text);
}

int SelectedRow(const CListCtrl& list)
{
    POSITION pos = list.GetFirstSelectedItemPosition();
    return pos ? list.GetNextSelectedItem(pos) : -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(COrderDetailDlg, CDialog)
    ON_BN_CLICKED(IDC_BROKER_SEARCH, OnOK)
    ON_EN_SETFOCUS(IDC_BROKER_NUMBER, OnNumberFocus)
    ON_EN_KILLFOCUS(IDC_BROKER_NUMBER, OnNumberFocus)
    ON_CBN_SETFOCUS(IDC_BROKER_FIRM, OnFirmFocus)
    ON_CBN_KILLFOCUS(IDC_BROKER_FIRM, OnFirmFocus)
    ON_NOTIFY(NM_DBLCLK, IDC_BROKER_FIRM_LIST, OnFirmListDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_BROKER_BUY_LIST, OnBuyListDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_BROKER_SELL_LIST, OnSellListDblClk)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

COrderDetailDlg::COrderDetailDlg(CWnd* pParent) : CDialog(IDD_ORDER_DETAIL, pParent) {}

COrderDetailDlg::~COrderDetailDlg()
{
    if (g_pOrderDetailDlg == this) g_pOrderDetailDlg = nullptr;
}

void COrderDetailDlg::Show(CWnd& frame, const std::string& xml)
{
    if (g_pOrderDetailDlg == nullptr) {
        auto* dlg = new COrderDetailDlg(&frame);
        if (!dlg->Create(IDD_ORDER_DETAIL, &frame)) {
            delete dlg;
            return;
        }
        g_pOrderDetailDlg = dlg;
    }
    g_pOrderDetailDlg->ShowBrokerQueue(xml);
    g_pOrderDetailDlg->ShowWindow(SW_SHOW);
}

COrderDetailDlg* COrderDetailDlg::Instance()
{
    return g_pOrderDetailDlg;
}

void COrderDetailDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BROKER_SELL_LIST, m_listSell);
    DDX_Control(pDX, IDC_BROKER_BUY_LIST, m_listBuy);
    DDX_Control(pDX, IDC_BROKER_FIRM_LIST, m_listFirm);
    DDX_Control(pDX, IDC_BROKER_FIRM, m_comboFirm);
    DDX_Text(pDX, IDC_BROKER_NUMBER, m_strNumber);
    DDX_CBString(pDX, IDC_BROKER_FIRM, m_strComboText);
}

BOOL COrderDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_BROKER_NUMBER))) edit->LimitText(kNumberChars);
    BuildFirmTable();
    return TRUE;
}

// Brokers of one name are one firm; walking the table in number order keeps each firm's
// numbers ascending.
void COrderDetailDlg::BuildFirmTable()
{
    const CStkMarket* market = BrokerMarket();
    if (market == nullptr)
        return;
    for (const auto& [number, name] : market->GetBrokerNames())
        m_firms[name].push_back(number);
}

void COrderDetailDlg::ResetLists()
{
    m_firmRows.clear();
    m_buyRows.clear();
    m_sellRows.clear();
    m_comboFirm.ResetContent();
    const struct {
        CListCtrl& list;
        const char* heading;
        int width;
    } columns[] = {{m_listFirm, "相關經紀編號", 88}, {m_listBuy, "經紀買盤", 160}, {m_listSell, "經紀賣盤", 160}};
    for (const auto& column : columns) {
        column.list.SetRedraw(FALSE);
        column.list.DeleteAllItems();
        column.list.SetExtendedStyle(column.list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        column.list.DeleteColumn(0);
        column.list.InsertColumn(0, column.heading, LVCFMT_LEFT, column.width);
    }
}

void COrderDetailDlg::ShowBrokerQueue(const std::string& xml)
{
    ResetLists();
    CBrokerQueue queue;
    if (BrokerMarket() != nullptr && queue.Read(xml, SecurityName)) {
        if (queue.m_nID >= 0) m_strNumber = CBrokerQueue::FormatNumber(queue.m_nID);
        FillSide(m_listBuy, queue.m_buy, m_buyRows);
        FillSide(m_listSell, queue.m_sell, m_sellRows);
        const int number = TypedNumber(m_strNumber);
        for (const auto& [firm, numbers] : m_firms) {
            const int row = m_comboFirm.AddString(firm.c_str());
            if (number >= 0 && std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
                m_comboFirm.SetCurSel(row);
                m_strComboText = firm;
                ListFirm(firm);
            }
        }
        UpdateData(FALSE);
    }
    for (CListCtrl* list : {&m_listFirm, &m_listBuy, &m_listSell}) list->SetRedraw(TRUE);
}

void COrderDetailDlg::FillSide(CListCtrl& list, const std::vector<tagBROKER_QUEUE_ROW>& rows,
                               std::map<int, std::string>& rowNumbers)
{
    for (const tagBROKER_QUEUE_ROW& row : rows) {
        const int index = list.InsertItem(list.GetItemCount(), row.strText.c_str());
        if (!row.strNumber.empty()) rowNumbers[index] = row.strNumber;
    }
}

void COrderDetailDlg::ListFirm(const std::string& firm)
{
    m_strSelectedFirm = firm;
    m_firmRows.clear();
    m_listFirm.DeleteAllItems();
    const auto it = m_firms.find(firm);
    if (it == m_firms.end())
        return;
    for (int number : it->second)
        m_firmRows[m_listFirm.InsertItem(m_listFirm.GetItemCount(), CBrokerQueue::FormatNumber(number).c_str())] = number;
}

void COrderDetailDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nSearchMode == 0) {
        if (const int number = TypedNumber(m_strNumber); number >= 0) RequestBroker(number);
        return;
    }
    const auto it = m_firms.find(m_strComboText);
    if (it == m_firms.end() || it->second.empty())
        return;
    ListFirm(it->first);
    RequestBroker(it->second.front());
}

// "離開" hides the window; the next answer shows it again.
void COrderDetailDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void COrderDetailDlg::RequestBroker(int number)
{
    if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get()) link->RequestStkData(nullptr, DRV_REQ_LOGIN_DATE, number);
}

void COrderDetailDlg::OnNumberFocus()
{
    m_nSearchMode = 0;
}

void COrderDetailDlg::OnFirmFocus()
{
    m_nSearchMode = 1;
}

void COrderDetailDlg::OnFirmListDblClk(NMHDR*, LRESULT* pResult)
{
    const auto it = m_firmRows.find(SelectedRow(m_listFirm));
    if (it != m_firmRows.end()) RequestBroker(it->second);
    *pResult = 0;
}

void COrderDetailDlg::OnBuyListDblClk(NMHDR*, LRESULT* pResult)
{
    OpenChart(m_buyRows, m_listBuy);
    *pResult = 0;
}

void COrderDetailDlg::OnSellListDblClk(NMHDR*, LRESULT* pResult)
{
    OpenChart(m_sellRows, m_listSell);
    *pResult = 0;
}

// A broker number that is also a security's code opens that security's chart (a new window with
// Ctrl), as the quote list would.
void COrderDetailDlg::OpenChart(const std::map<int, std::string>& rowNumbers, const CListCtrl& list)
{
    const auto it = rowNumbers.find(SelectedRow(list));
    const CStkData* store = GetStkData();
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (it == rowNumbers.end() || store == nullptr || openers == nullptr || openers->FindQuoteListView() == nullptr)
        return;
    const StkHandle stk = store->FindStk(it->second, true);
    if (!stk)
        return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nNewWindow = (GetKeyState(VK_CONTROL) & 0x8000) != 0 ? 1 : 0;
    openers->OpenChartWindow(request);
}

void COrderDetailDlg::OnDestroy()
{
    if (g_pOrderDetailDlg == this) g_pOrderDetailDlg = nullptr;
    CDialog::OnDestroy();
}

void COrderDetailDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
