/*
 * Passes the formula functions' requests on to the extended-data set and the self-defined data,
 * both held by reference, so they must outlive this object. Lookups turn a name into an index,
 * which the value calls then take.
 */
#include "datamanager/ExtDataUserSource.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "datamanager/ExtDataManage.h"

int CExtDataUserSource::FindStatistic(const std::string& name)
{
    // The flag separates the two kinds of name: true for statistics here, false for extended items
    // in FindExtended.
    return m_set.FindIndexByName(name, true);
}

int CExtDataUserSource::GetStatisticValues(int index, const tagHISDATA* bars, int count, float* out)
{
    return m_set.FillStatArray(index, out, bars, count);
}

int CExtDataUserSource::FindExtended(const std::string& name)
{
    return m_set.FindIndexByName(name, false);
}

bool CExtDataUserSource::GetExtendedFill(int index, float& value)
{
    const CExtDataDefine* item = index >= 0 && index < m_set.GetSize() ? m_set.GetItem(index) : nullptr;
    // Modes 1 and 2 both fill with the default value; 0 repeats the last stored one.
    if (item == nullptr || item->m_nNoDataMode == 0)
        return false;
    value = item->m_fDefault;
    return true;
}

void CExtDataUserSource::AdjustExtended(int index, CStk& stk, float* values, int first, int count)
{
    const std::shared_ptr<CStkHisData> day = stk.GetDayHisData();
    // Values and day bars are matched by position, so a differing count leaves the values
    // unadjusted. The local pointer keeps the bars alive during the call.
    if (day != nullptr && day->GetCount() == count)
        m_set.AdjustForSplits(index, values, first, stk, day->GetData(), count);
}

int CExtDataUserSource::GetSelfDataCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_selfData.Lock());
    return m_selfData.GetSize();
}

int CExtDataUserSource::FindSelfData(const std::string& name)
{
    return m_selfData.FindIndexByName(name, -1);
}

int CExtDataUserSource::CalcSelfData(int index, const std::shared_ptr<CStk>& stk, const tagHISDATA* bars, int count,
                                     float* out)
{
    return m_selfData.FillFormulaArray(index, stk, bars, count, out);
}

std::string CExtDataUserSource::GetSelfText(const std::string& name, const CStk& stk)
{
    return m_selfData.GetStockText(name, stk);
}
