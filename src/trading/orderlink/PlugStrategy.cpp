#include "trading/orderlink/PlugStrategy.h"

#include "foundation/MyCriticalSection.h"
#include "platform/base/CodePage.h"

PLUG_STRATEGY::PLUG_STRATEGY(int id, const std::string& stockLabel, const std::string& formulaName,
                             const std::string& posName, DWORD formulaId)
    : m_nId(id),
      m_dwFormulaId(formulaId),
      m_strStockLabel(CutToCp950Length(stockLabel, kStockLabelBytes)),
      m_strFormulaName(CutToCp950Length(formulaName, kFormulaNameBytes)),
      m_strPosName(CutToCp950Length(posName, kPosNameBytes))
{
}

int PLUG_STRATEGY::AppendValues(const PLUG_POSVAL* values, int count)
{
    CMyCriticalSection guard(m_lock);
    const std::size_t total = m_values.size() + static_cast<std::size_t>(count);
    if (m_values.capacity() < total)
        m_values.reserve(total);
    m_values.insert(m_values.end(), values, values + count);
    return count;
}

void PLUG_STRATEGY::RecordValue(float value, time32_t now)
{
    m_fLastValue = value;
    PLUG_POSVAL posVal{1, value, now, kPosValNew};
    {
        CMyCriticalSection guard(m_lock);
        if (m_values.empty())
            m_bReady = 1;
        else
            posVal.nNumber = m_values.back().nNumber + 1;
    }
    AppendValues(&posVal, 1);
}

PLUG_POSVAL* PLUG_STRATEGY::FirstNewValue()
{
    for (PLUG_POSVAL& value : m_values)
        if (value.nState == kPosValNew)
            return &value;
    return nullptr;
}
