/*
 * Holds the set-up and release of one computation run. The constructor claims a file-wide flag,
 * builds the runner and buffer and links the item back to the run; the destructor undoes the link
 * and flag.
 */
#include "datamanager/ExtDataRun.h"

#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "history/HisDataBuf.h"

namespace {

constexpr int kHistoryFunctions = 3;  // CFncRunner::HasFuncOfKind: the formula reads bars
constexpr int kFarDay = 20370101;

bool g_bRunning = false;

}  // namespace

time32_t CExtDataRun::InitialEarliest()
{
    // The date number splits by digits: 20370101 gives year 137 after 1900, month 0 and day 1.
    std::tm tm{};
    tm.tm_year = kFarDay / 10000 - 1900;
    tm.tm_mon = kFarDay / 100 % 100 - 1;
    tm.tm_mday = kFarDay % 100;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

CExtDataRun::CExtDataRun(CExtDataDefine& item, CExtDataRecall* recall) : m_item(item), m_pRecall(recall)
{
    if (g_bRunning || item.m_pFormula == nullptr)
        return;
    g_bRunning = true;
    m_pRunner = std::make_unique<CFncRunner>(0);
    m_pRunner->SetFormula(MakeRunUnit(*item.m_pFormula));
    m_pRunner->SetParamValues(item.m_nParamCount, item.m_fParams);
    m_bNeedsHistory = m_pRunner->HasFuncOfKind(kHistoryFunctions);
    m_pShared = std::make_unique<CHisDataBuf>(static_cast<int>(sizeof(tagESTDATA)), kSharedBytes);
    m_tEarliest = InitialEarliest();
    item.m_pRun = this;
}

CExtDataRun::~CExtDataRun()
{
    // A refused run has no runner, so it must not clear the mark or the item's link held by the
    // active one.
    if (!IsActive())
        return;
    m_item.m_pRun = nullptr;
    g_bRunning = false;
}

bool CExtDataRun::IsRunning()
{
    return g_bRunning;
}

void CExtDataRun::SetRange(StkArray stocks)
{
    m_aStocks = std::move(stocks);
    m_aSeries.assign(m_aStocks.size(), {});
}
