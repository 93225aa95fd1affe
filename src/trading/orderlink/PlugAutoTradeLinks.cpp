// The strategy links: made by the client's look-up of a chart line, fed with the line's values
// one at a time (each after the client acknowledged the one before), removed by the client,
// the shutdown and the watch.
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "Wfl/CompileUnit.h"
#include "Wfl/FncParser.h"
#include "foundation/MyCriticalSection.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/AutoTradeHost.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "trading/orderlink/PlugAutoTrade.h"

bool PLUG_AUTOTRADE::HasOutput(const std::string& source, const std::string& name) const
{
    CCompileUnit unit;
    unit.m_strSource = source;
    CFncParser compiler;
    compiler.SetSource(&unit);
    if (compiler.Compile() != 0)
        return false;
    CFncParser reader;
    reader.SetSource(&unit);
    return reader.LoadCode() && reader.HasOutputNamed(name.c_str()) == 1;
}

bool PLUG_AUTOTRADE::ViewShowsLabel(const StkHandle& stk, const std::string& label) const
{
    const std::string shown = stk->GetStkLabel();
    if (label.empty() || shown == label || shown == MapMonthLabel(label))
        return true;
    const StkHandle dated = ResolveContinuous(stk);
    return dated && dated->GetStkLabel() == label;
}

void PLUG_AUTOTRADE::OnLookStrategyConn(const COrderClientMessage& message)
{
    const std::string id = message.Get("ID");
    const std::string posName = message.Get("posname");
    const std::string label = message.Get("stkLabel");
    bool found = false;
    std::string linkLabel;
    std::string formulaName;
    DWORD formulaId = 0;
    const CWnd* matched = nullptr;
    for (const CWnd* view : m_pHost ? m_pHost->GetChartViews() : std::vector<const CWnd*>()) {
        const StkHandle stk = m_pHost->GetViewStk(view);
        if (!stk || !ViewShowsLabel(stk, label))
            continue;
        int hitChart = -1;  // a chart's first hit ends the search of its groups
        for (const tagSTRATEGY_GROUP& group : m_pHost->GetStrategyGroups(view)) {
            if (group.nChart == hitChart || !HasOutput(group.strSource, posName))
                continue;
            found = true;
            hitChart = group.nChart;
            linkLabel = stk->GetStkLabel();
            formulaName = group.strFormulaName;
            formulaId = group.dwFormulaId;
            matched = view;
        }
    }
    Send(FormatLookStrategyConnAnswer(id, message.Get("strategyname"), posName, label, found), kToClientCode);
    if (!found)
        return;
    {
        CMyCriticalSection guard(m_listLock);
        if (PLUG_STRATEGY* link = FindLink(std::atoi(id.c_str()))) {
            if (message.Get("oper") == "1")
                link->m_bActive = 1;
            link->m_dwFormulaId = formulaId;
        } else {
            AddLink(std::make_unique<PLUG_STRATEGY>(std::atoi(id.c_str()), linkLabel, formulaName, posName, formulaId));
        }
    }
    if (Cp950Length(posName) > PLUG_STRATEGY::kPosNameBytes - 1 ||
        Cp950Length(formulaName) > PLUG_STRATEGY::kFormulaNameBytes ||
        Cp950Length(label) > PLUG_STRATEGY::kStockLabelBytes)
        AfxMessageBox(kTooLongText);
    OnChartPositions(matched);
}

void PLUG_AUTOTRADE::AddLink(std::unique_ptr<PLUG_STRATEGY> link)
{
    CMyCriticalSection guard(m_listLock);
    m_links.push_back(std::move(link));
}

// Under the list lock.
PLUG_STRATEGY* PLUG_AUTOTRADE::FindLink(int id)
{
    for (const auto& link : m_links)
        if (link->m_nId == id)
            return link.get();
    return nullptr;
}

void PLUG_AUTOTRADE::OnChartPositions(const CWnd* pChartView)
{
    if (!m_bLogin || !m_pHost || !pChartView)
        return;
    const StkHandle stk = m_pHost->GetViewStk(pChartView);
    if (!stk)
        return;
    const std::string shown = stk->GetStkLabel();
    const std::string mapped = MapMonthLabel(shown);
    const time32_t now = m_pHost->GetClockTime();
    for (const tagSTRATEGY_GROUP& group : m_pHost->GetStrategyGroups(pChartView)) {
        CMyCriticalSection guard(m_listLock);
        for (const auto& link : m_links) {
            if (!link->m_bActive || link->m_dwFormulaId != group.dwFormulaId ||
                (link->m_strStockLabel != shown && link->m_strStockLabel != mapped))
                continue;
            for (const tagSTRATEGY_SERIES& series : group.series) {
                if (series.strName == link->m_strPosName && series.fValue != link->m_fLastValue &&
                    series.fValue != kNoSample)
                    link->RecordValue(series.fValue, now);
                if (link->m_bReady)
                    SendFirstNew(*link);
            }
        }
    }
}

void PLUG_AUTOTRADE::SendFirstNew(PLUG_STRATEGY& link)
{
    CMyCriticalSection guard(link.m_lock);
    if (PLUG_POSVAL* value = link.FirstNewValue())
        SendPosVal(link, *value);
}

// Under the link's lock.
void PLUG_AUTOTRADE::SendPosVal(PLUG_STRATEGY& link, PLUG_POSVAL& value)
{
    Send(FormatSendPosVal(link.m_nId, value.nNumber, value.fValue), kToClientCode);
    value.nState = kPosValSent;
    link.m_nLastSent = value.nNumber;
    link.m_bReady = 0;
}

// The client acknowledged value posId; the next new one goes. Numbers start at 1, so a posId
// below 1 names no value.
void PLUG_AUTOTRADE::ReSendPosVal(int id, int posId)
{
    if (posId < 1)
        return;
    CMyCriticalSection guard(m_listLock);
    PLUG_STRATEGY* link = FindLink(id);
    if (!link)
        return;
    CMyCriticalSection linkGuard(link->m_lock);
    link->m_bReady = 1;
    for (std::size_t i = static_cast<std::size_t>(posId - 1); i < link->m_values.size(); ++i) {
        PLUG_POSVAL& value = link->m_values[i];
        if (value.nNumber == posId) {
            value.nState = kPosValAcknowledged;
        } else if (value.nNumber > posId && value.nState == kPosValNew) {
            SendPosVal(*link, value);
            break;
        }
    }
}

void PLUG_AUTOTRADE::ResendPending()
{
    CMyCriticalSection guard(m_listLock);
    for (const auto& link : m_links)
        if (link->m_bReady && link->m_bActive)
            SendFirstNew(*link);
}

void PLUG_AUTOTRADE::DelStrategyConn(int id, const std::string& oper)
{
    if (id < 0) {
        CloseAllStrategyConn();
        return;
    }
    CMyCriticalSection guard(m_listLock);
    for (auto it = m_links.begin(); it != m_links.end();) {
        if ((*it)->m_nId != id) {
            ++it;
            continue;
        }
        it = m_links.erase(it);
        Send(FormatDelStrategyConnEcho(id, oper), kToClientCode);
    }
}

void PLUG_AUTOTRADE::CloseAllStrategyConn()
{
    ClearLinks();
    Send(FormatCloseAllStrategyConnNotice(), kToClientCode);
    m_tQuoteLoss = -1;
}

void PLUG_AUTOTRADE::ClearLinks()
{
    CMyCriticalSection guard(m_listLock);
    m_links.clear();
}

std::vector<PLUG_AUTOTRADE::tagLINK_STATE> PLUG_AUTOTRADE::GetLinks()
{
    std::vector<tagLINK_STATE> links;
    CMyCriticalSection guard(m_listLock);
    for (const auto& link : m_links) {
        CMyCriticalSection linkGuard(link->m_lock);
        links.push_back({link->m_nId, link->m_strStockLabel, link->m_strFormulaName, link->m_strPosName,
                         link->m_dwFormulaId, link->m_bActive, link->m_bReady, link->m_nLastSent, link->m_values});
    }
    return links;
}
