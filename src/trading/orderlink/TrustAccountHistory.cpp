// The account's fills of the day and of the past: the fills answer, the background catch-up
// of the last year's months and the history lists the history dialog reads.
#include <algorithm>

#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "trading/orderlink/MonthSet.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustHisObserver.h"
#include "trading/orderlink/WtcjObserver.h"

namespace {

CTrustData* Data()
{
    return CProgramObject<CTrustData>::Get();
}

CTrustHisObserver* HistoryDialog()
{
    const CTrustData* data = Data();
    return data != nullptr ? data->GetHistoryDialog() : nullptr;
}

CTCManager* Manager()
{
    return CProgramObject<CTCManager>::Get();
}

// False for an item without an exchange code: no fill of ours.
bool ReadFillItem(const CAdvMarkupMSXML& item, CCjInfo& fill)
{
    fill.BSName = item.GetChildText("BSName");
    fill.Cjjg = item.GetChildText("Cjjg");
    fill.Cjsl = item.GetChildText("Cjsl");
    fill.CjNo = item.GetChildText("CjNo");
    fill.Htxh = item.GetChildText("Htxh");
    fill.Jybm = item.GetChildText("Jybm");
    fill.Jysdm = item.GetChildText("Jysdm");
    fill.Label = item.GetChildText("Label");
    fill.OpenCloseName = item.GetChildText("OpenCloseName");
    fill.SysNo = item.GetChildText("SysNo");
    fill.TouBaoName = item.GetChildText("TouBaoName");
    fill.Day = item.GetChildText("Day");
    fill.SXF = item.GetChildText("SXF");
    fill.JYF = item.GetChildText("JYF");
    fill.CjTime = item.GetChildText("CjTime");
    TrimLeftStd(fill.Jysdm);
    return !fill.Jysdm.empty();
}

template <typename Book>
void ReadFills(CAdvMarkupMSXML& answer, Book book)
{
    if (!answer.IntoTable())
        return;
    CTCManager* manager = Manager();
    if (manager != nullptr)
        manager->BeginTrans();
    do {
        CCjInfo fill;
        if (ReadFillItem(answer, fill))
            book(fill, manager);
    } while (answer.NextItem());
    if (manager != nullptr)
        manager->CommitTrans();
}

std::string FirstDayText(int month)
{
    return std::to_string(month * 100 + 1);
}

}  // namespace

// Every fills answer ends the outstanding query, so the background catch-up may go on.
void CTrustAccount::OnFills(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    const std::string from = hisFrom, to = hisTo;
    hisFrom.clear();
    hisTo.clear();
    const std::string type = answer.GetChildText("type");
    if (answer.GetChildText("bSuccess") != "Y") {
        if (CTrustHisObserver* dialog = HistoryDialog(); dialog != nullptr && !hisCatchUp)
            dialog->PostSysMsg(answer.GetChildText("errorMsg"));
    } else if (type == "today") {
        OnFillsToday(answer);
    } else if (type == "his") {
        OnFillsHistory(answer, from, to);
    }
    hisBackground = false;
}

void CTrustAccount::OnFillsToday(CAdvMarkupMSXML& answer)
{
    ReadFills(answer, [this](const CCjInfo& fill, CTCManager* manager) {
        AddFill(fill);
        if (manager != nullptr)
            manager->SaveTodayFill(companyID, clientID, fill);
    });
    if (CTrustData* data = Data(); data != nullptr && data->GetOrdersPane() != nullptr)
        data->GetOrdersPane()->RefreshFillList();
}

// Only a successful answer marks its months: a failed one's would never be fetched again.
void CTrustAccount::OnFillsHistory(CAdvMarkupMSXML& answer, const std::string& from, const std::string& to)
{
    MonthSet months;
    BuildMonthSet(from, to, months);
    fetchedMonths.insert(months.begin(), months.end());
    if (CTCManager* manager = Manager())
        manager->SaveFillMonths(companyID, clientID, months);
    const bool bShown = !hisBackground;
    if (bShown)
        ClearHistoryFills();
    ReadFills(answer, [this, bShown](const CCjInfo& fill, CTCManager* manager) {
        if (bShown)
            AddHistoryFill(fill);
        if (manager != nullptr)
            manager->SaveHisFill(companyID, clientID, fill);
    });
    if (CTrustHisObserver* dialog = HistoryDialog())
        dialog->ShowHistoryFills(from, to);
}

void CTrustAccount::FetchHistoryMonth()
{
    if (!hisFrom.empty() || !hisTo.empty())
        return;
    hisCatchUp = true;
    COrderSocket* link = GetOrderLink(slot);
    const CTrustData* data = Data();
    if (link == nullptr || data == nullptr)
        return;
    const MonthSet& all = data->GetMonthSet();
    const auto missing = std::find_if(all.begin(), all.end(), [this](int month) { return fetchedMonths.count(month) == 0; });
    if (missing == all.end()) {
        hisCatchUp = false;
        return;
    }
    if (CheckOrderLink(slot, true) != 1)
        return;
    link->QueryHistory(FirstDayText(*missing), FirstDayText(NextMonth(*missing)));
    hisBackground = true;
}

bool CTrustAccount::IsHistoryFetched(const std::string& first, const std::string& last) const
{
    MonthSet months;
    BuildMonthSet(first, last, months);
    months.insert(std::atoi(first.substr(0, 6).c_str()));
    months.insert(std::atoi(last.substr(0, 6).c_str()));
    return std::all_of(months.begin(), months.end(), [this](int month) { return fetchedMonths.count(month) != 0; });
}

bool CTrustAccount::LoadHistoryFills(const std::string& first, const std::string& last, const std::string& quoteLabel)
{
    const CTrustData* data = Data();
    const std::string code = !quoteLabel.empty() && data != nullptr ? data->GetContractCode(quoteLabel) : "";
    ClearHistoryFills();
    std::vector<CCjInfo> stored;
    if (CTCManager* manager = Manager())
        manager->QueryHisFills(companyID, clientID, first, last, stored);
    for (const CCjInfo& fill : stored) {
        if (code.empty() || fill.Label == code)
            AddHistoryFill(fill);
    }
    return true;
}

void CTrustAccount::FilterHistoryFills(const std::string& label, bool bMerged)
{
    hisFillsShown.clear();
    for (const auto& fill : bMerged ? hisFillsByDay : hisFills) {
        if (fill->Label == label)
            hisFillsShown.push_back(fill.get());
    }
}

int CTrustAccount::GetHistoryFillCount(int nKind) const
{
    switch (nKind) {
    case 0: return static_cast<int>(hisFills.size());
    case 1: return static_cast<int>(hisFillsByDay.size());
    case -1: return static_cast<int>(hisFillsShown.size());
    default: return 0;
    }
}

const CCjInfo* CTrustAccount::GetHistoryFill(int nIndex, int nKind) const
{
    if (nIndex < 0 || nIndex >= GetHistoryFillCount(nKind))
        return nullptr;
    const auto at = static_cast<std::size_t>(nIndex);
    switch (nKind) {
    case 0: return hisFills[at].get();
    case 1: return hisFillsByDay[at].get();
    default: return hisFillsShown[at];
    }
}
