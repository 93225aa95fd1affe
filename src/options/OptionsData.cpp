#include "options/OptionsData.h"

#include <algorithm>

#include "foundation/WholeFile.h"
#include "foundation/XmlEncoding.h"
#include "options/OptionMessages.h"
#include "platform/sys/MessageApi.h"

COptionsData::COptionsData()
{
    SetOptionListLink(this);
}

COptionsData::~COptionsData()
{
    if (GetOptionListLink() == this) SetOptionListLink(nullptr);
}

void COptionsData::AddStk(const StkHandle& stk)
{
    if (!stk || FindStkInArray(m_contracts, stk) >= 0) return;
    AddStkToArray(m_contracts, stk, false);
    m_totals.try_emplace(stk.get());
}

void COptionsData::RemoveStk(const StkHandle& stk)
{
    if (RemoveStkFromArray(m_contracts, stk) >= 0) m_totals.erase(stk.get());
}

void COptionsData::ClearTotals()
{
    for (auto& [stk, totals] : m_totals) totals = {};
}

tagOPTION_TOTALS* COptionsData::GetTotals(const StkHandle& stk)
{
    const auto found = m_totals.find(stk.get());
    return found == m_totals.end() ? nullptr : &found->second;
}

bool COptionsData::LoadOptionRates(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    m_strRates = XmlFileToUtf8(bytes);
    for (HWND board : std::vector<HWND>(m_boards)) SendMessage(board, WM_OPTION_RATES_LOADED, 0, 0);
    return true;
}

void COptionsData::AddBoardWindow(HWND wnd)
{
    if (wnd && std::find(m_boards.begin(), m_boards.end(), wnd) == m_boards.end()) m_boards.push_back(wnd);
}

void COptionsData::RemoveBoardWindow(HWND wnd)
{
    std::erase(m_boards, wnd);
}
