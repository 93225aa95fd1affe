#include "trading/orderlink/TrustAccount.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/ProgramObject.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccountOrdering.h"

namespace {

using FillList = std::vector<std::unique_ptr<CCjInfo>>;
using FillOrder = bool (*)(const CCjInfo&, const CCjInfo&);

FillList::iterator FillPlace(FillList& list, const CCjInfo& fill, FillOrder before)
{
    return std::lower_bound(list.begin(), list.end(), fill,
                            [before](const std::unique_ptr<CCjInfo>& held, const CCjInfo& probe) {
                                return before(*held, probe);
                            });
}

int Number(const std::string& text)
{
    return std::atoi(text.c_str());
}

// Adds the fill's lots to the entry at its place when same() holds for it, else files a copy.
template <typename Same>
void MergeFill(FillList& list, const CCjInfo& fill, FillOrder before, Same same)
{
    const auto at = FillPlace(list, fill, before);
    if (at != list.end() && same(**at)) {
        (*at)->Cjsl = std::to_string(Number((*at)->Cjsl) + Number(fill.Cjsl));
        return;
    }
    list.insert(at, std::make_unique<CCjInfo>(fill));
}

bool IsWorkingState(int state)
{
    return state == 'n' || state == 'a' || state == 'p';
}

}  // namespace

CTrustAccount::~CTrustAccount()
{
    SavePositions();
    ClearPassword();
}

void CTrustAccount::AddOrder(const CWtInfo& order)
{
    orders.push_back(std::make_unique<CWtInfo>(order));
    CWtInfo* stored = orders.back().get();
    const bool done = stored->Cjsl == stored->Wtsl || !IsWorkingState(stored->Stat);
    (done ? doneOrders : workingOrders).push_back(stored);
}

bool CTrustAccount::FindOrder(const std::string& htxh, CWtInfo& rOrder) const
{
    const auto it = std::find_if(orders.begin(), orders.end(),
                                 [&](const std::unique_ptr<CWtInfo>& order) { return order->Htxh == htxh; });
    if (it == orders.end())
        return false;
    rOrder = **it;
    return true;
}

// The conditional-order thread that would hear of each fill is not part of the program yet.
void CTrustAccount::AddFill(const CCjInfo& fill)
{
    const auto at = FillPlace(fills, fill, CompareFillNo);
    if (at != fills.end() && (*at)->CjNo == fill.CjNo) {
        const std::string keptTime = (*at)->CjTime;
        **at = fill;
        if (fill.CjTime.empty())
            (*at)->CjTime = keptTime;
        return;
    }
    fills.insert(at, std::make_unique<CCjInfo>(fill));
    MergeFill(fillsByOrder, fill, CompareOrderFill,
              [&](const CCjInfo& held) { return held.Htxh == fill.Htxh && held.Cjjg == fill.Cjjg; });
    MergeFill(fillsByContract, fill, CompareContractFill, [&](const CCjInfo& held) {
        return held.Label == fill.Label && held.BSName == fill.BSName && held.Cjjg == fill.Cjjg;
    });
}

// Whole numbers throughout, as the history pane shows them; an entry whose lots add up to 0
// keeps its price.
void CTrustAccount::AddHistoryFill(const CCjInfo& fill)
{
    hisFills.push_back(std::make_unique<CCjInfo>(fill));
    hisLabels.insert(fill.Label);
    const auto at = FillPlace(hisFillsByDay, fill, CompareHistoryFill);
    if (at == hisFillsByDay.end() || (*at)->Htxh != fill.Htxh || (*at)->Day != fill.Day) {
        hisFillsByDay.insert(at, std::make_unique<CCjInfo>(fill));
        return;
    }
    CCjInfo& held = **at;
    const long long oldLots = Number(held.Cjsl);
    const long long newLots = Number(fill.Cjsl);
    const long long lots = oldLots + newLots;
    if (lots != 0)
        held.Cjjg = std::to_string((oldLots * Number(held.Cjjg) + newLots * Number(fill.Cjjg)) / lots);
    held.Cjsl = std::to_string(lots);
}

bool CTrustAccount::FindOrderFill(const std::string& htxh, CCjInfo** ppFill) const
{
    CCjInfo probe;
    probe.Htxh = htxh;
    auto& list = const_cast<FillList&>(fillsByOrder);
    const auto at = FillPlace(list, probe, CompareOrderFill);
    if (at == list.end() || (*at)->Htxh != htxh)
        return false;
    if (ppFill != nullptr)
        *ppFill = at->get();
    return true;
}

CKeepingInfo* CTrustAccount::FindPosition(const std::string& jysdm, const std::string& label) const
{
    CKeepingInfo probe;
    probe.Jysdm = jysdm;
    probe.Label = label;
    const auto at = std::lower_bound(positions.begin(), positions.end(), probe,
                                     [](const std::unique_ptr<CKeepingInfo>& held, const CKeepingInfo& key) {
                                         return ComparePosition(*held, key);
                                     });
    if (at == positions.end() || (*at)->Jysdm != jysdm || (*at)->Label != label)
        return nullptr;
    return at->get();
}

void CTrustAccount::AddPosition(const CKeepingInfo& position)
{
    const auto at = std::lower_bound(positions.begin(), positions.end(), position,
                                     [](const std::unique_ptr<CKeepingInfo>& held, const CKeepingInfo& key) {
                                         return ComparePosition(*held, key);
                                     });
    positions.insert(at, std::make_unique<CKeepingInfo>(position));
}

void CTrustAccount::ClearOrders()
{
    workingOrders.clear();
    doneOrders.clear();
    orders.clear();
}

void CTrustAccount::ClearFills()
{
    fills.clear();
    fillsByOrder.clear();
    fillsByContract.clear();
}

// hisFillsShown points into hisFills: it goes with them.
void CTrustAccount::ClearHistoryFills()
{
    hisFillsShown.clear();
    hisFills.clear();
    hisFillsByDay.clear();
}

void CTrustAccount::ClearPositions()
{
    positions.clear();
}

void CTrustAccount::SavePositions() const
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    if (manager == nullptr)
        return;
    std::vector<CKeepingInfo> copies;
    for (const auto& position : positions)
        copies.push_back(*position);
    manager->SaveKeepingInfo(companyID, clientID, copies);
}

void CTrustAccount::LoadPositions()
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    std::vector<CKeepingInfo> stored;
    if (manager == nullptr || !manager->LoadKeepingInfo(companyID, clientID, stored))
        return;
    for (const CKeepingInfo& position : stored)
        positions.push_back(std::make_unique<CKeepingInfo>(position));
}

void CTrustAccount::Reset()
{
    loggedIn = false;
    funds.Clear();
    ClearPassword();
    SavePositions();
    ClearPositions();
    ClearFills();
    ClearOrders();
    ClearHistoryFills();
    companyID.clear();
    clientID.clear();
}

void CTrustAccount::ClearPassword()
{
    std::fill(password.begin(), password.end(), '\0');
    password.clear();
}
