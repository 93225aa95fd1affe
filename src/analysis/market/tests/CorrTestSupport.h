// What the correlation tests share: a temporary correlation folder as the program's paths, a
// store with the market "TW" whose securities have the day bars a test lays down, a formula
// library of small compiled indicators that read DATA2, and byte helpers for hand-made files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/AppPaths.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "screening/Condition.h"

namespace corrtest {

constexpr time32_t kDay0 = 1704124800;  // 2024-01-02 00:00 in Taipei

inline time32_t Day(int i)
{
    return kDay0 + i * 86400;
}

// Little-endian pieces of hand-made files.
template <class T>
void PutLe(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}
// A zero-padded text field.
inline void PutField(std::string& bytes, const std::string& text, size_t width)
{
    std::string field(width, '\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), width));
    bytes += field;
}
// An archive string of fewer than 255 bytes: its length byte and its bytes.
inline void PutString(std::string& bytes, const std::string& text)
{
    bytes += static_cast<char>(text.size());
    bytes += text;
}

class CCorrTest : public ::testing::Test {
protected:
    CCorrTest()
    {
        m_paths->CorrDir = m_dir.Path() + "/Corr/";
        std::filesystem::create_directories(m_paths->CorrDir);
        m_store.SetFolders(m_dir / "DATA/", m_dir / "StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
        GetRecordingUiSink().Clear();
    }

    // A security of "TW" whose day i + first closes at closes[i] (a flat bar).
    StkHandle AddStk(const std::string& code, int first = 0, const std::vector<float>& closes = {})
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName("股" + code);
        stk->SetMarketIndex(m_market->GetMarketIndex());
        m_store.InsertStk(stk, *m_market);
        std::vector<tagHISDATA>& bars = m_link.storedBars[{"TW" + code, PERIOD_DAY}];
        for (size_t i = 0; i < closes.size(); ++i) {
            tagHISDATA bar{};
            bar.time = Day(first + static_cast<int>(i));
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[i];
            bar.fVolume = 1000.0f;
            bars.push_back(bar);
        }
        return stk;
    }
    // Closes from `from`, one step apart.
    static std::vector<float> Rising(int count, float from, float step = 1.0f)
    {
        std::vector<float> closes;
        for (int i = 0; i < count; ++i)
            closes.push_back(from + step * static_cast<float>(i));
        return closes;
    }

    // A compiled indicator of the library; parameters named N, M, ... with the defaults given.
    CFormula* AddIndicator(const std::string& name, const std::string& source, const std::vector<float>& defaults = {})
    {
        CFormula* formula = CFormulaType::CreateFormula(FML_INDICATOR);
        formula->m_strName = name;
        formula->m_strSource = source;
        formula->m_nParamCount = static_cast<WORD>(defaults.size());
        for (size_t i = 0; i < defaults.size(); ++i) {
            formula->m_strParamName[i] = std::string(1, static_cast<char>('N' + i));
            formula->m_aParam[i] = {defaults[i], 1.0f, 100.0f, 1.0f};
        }
        EXPECT_EQ(CompileFormula(*formula, &*m_library), 0) << name;
        return m_library->AddFormula(formula, FML_INDICATOR, FALSE);
    }
    static std::unique_ptr<CCondition> ConditionOf(CFormula* formula, int line = 0)
    {
        auto condition = std::make_unique<CCondition>();
        condition->SetFormula(formula, PERIOD_DAY);
        condition->m_CondParam.m_nLine = line;
        return condition;
    }

    std::string CorrPath(const std::string& name) const { return m_paths->CorrDir + name; }

    CTestFolder m_dir;
    CInstalledObject<CAppPaths> m_paths;
    CStkData m_store;
    CStkMarket* m_market = nullptr;
    CTestHisLink m_link;
    CInstalledObject<CFormulaTree> m_library;
};

}  // namespace corrtest
