// What the back-test tests share: an installation with a store of a few securities (market SZ
// with "SZ000001", market TW), the program's formula library with MACD, its condition tree and
// paths whose back-test and parameter folders are the installation's, and hand-made stored
// forms of a model, in the layout of docs/formats/backtest.md.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "screening/ConditionTree.h"
#include "screening/tests/ConditionFixtures.h"

inline std::vector<tagMARKET_INFO> BackTestRows()
{
    std::vector<tagMARKET_INFO> rows = StandardRows();
    rows.push_back(MakeMarketRow("SZ", "深圳", "股票,100,0,2,1", "******,0"));
    return rows;
}

class CBackTestInstall {
public:
    explicit CBackTestInstall(bool withDefaultSecurity = true) : m_store(m_install, BackTestRows())
    {
        if (withDefaultSecurity) m_store->AddStk(&m_store.Market("SZ"), "000001", "平安銀行", {});
        m_store->AddStk(&m_store.Market("TW"), "2330", "台積電", {});
        m_store->AddStk(&m_store.Market("TW"), "1101", "台泥", {});
        m_library->AddFormula(MakeFormula<CIndicator>("MACD", {"DIF", "DEA"}, {12, 26, 9}).release(), 0, FALSE);
        m_paths->TradeTestDir = m_install.Path() + "/User/TradeTest/";
        m_paths->ParamDir = m_install.Path() + "/User/Param/";
        std::filesystem::create_directories(m_paths->TradeTestDir);
        std::filesystem::create_directories(m_paths->ParamDir);
        GetRecordingUiSink().Clear();
    }

    StkHandle Stk(const char* label) { return m_store->FindStkById(label); }
    CFormula* Macd() { return m_library->FindFormula("MACD", 0); }
    std::string TradeTest(const std::string& name) const { return m_paths->TradeTestDir + name; }
    std::string Param(const std::string& name) const { return m_paths->ParamDir + name; }

private:
    CInstalledObject<CGlobalSettings> m_settings;  // the default fee rates
    CTempInstall m_install;
    CTestStore m_store;
    CInstalledObject<CFormulaTree> m_library;
    CInstalledObject<CConditionTree> m_conditions;
    CInstalledObject<CAppPaths> m_paths;
};

// A model's stored form; the defaults are distinct values so that a field read into the
// wrong member shows.
struct tagMODEL_BYTES {
    int nVersion = 0x103;
    float fFeePerLot = 7;
    int nUnitsPerLot = 3;
    int bCloseOnNegativeFunds = 0;
    float fMarginPercent = 40;
    int bOptimise = 0;
    std::vector<int> flags;  // with bOptimise: one flag per parameter (three for MACD)
    std::vector<std::string> labels{"SZ000001", "TW2330"};
};

inline Bytes MacdCondition()
{
    return Bytes().I32(0x101).I32(8).I32(0).Str("MACD").I32(3).F32(12).F32(26).F32(9).Comparison(1, 0, 0.5f);
}

inline Bytes ModelBytes(const tagMODEL_BYTES& m)
{
    Bytes b;
    b.I32(m.nVersion).I32(11).Str("Model").I32(12);
    for (int i = 0; i < 10; ++i)
        b.I32(100 + i);
    b.Append(MacdCondition()).I32(820454401).I32(1700000000);
    b.I32(2).F32(0.5f).I32(1).F32(25).I32(2).F32(40).I32(1).I32(7).I32(0).I32(1);
    b.I32(1).I32(2).I32(6).I32(9);
    b.I32(1).F32(0.3f).F32(0.4f);
    if (m.nVersion >= 0x101) b.F32(m.fFeePerLot).I32(m.nUnitsPerLot);
    if (m.nVersion >= 0x102) b.I32(m.bCloseOnNegativeFunds);
    b.I32(1).I32(200).I32(20000);
    b.I32(0).F32(1.5f).F32(0.2f).I32(1);
    b.I32(0x100).I32(1).I32(30).I32(1).F32(0.2f).I32(1).F32(0.05f).I32(0).I32(5).F32(0.07f).I32(1).I32(15).F32(0.03f);
    b.F32(0.5f).F32(0.6f).F32(0.7f).F32(0.8f).F32(0.9f);
    b.I32(0).I32(2).I32(500000).F32(m.fMarginPercent).I32(0).I32(20).I32(0).I32(5).I32(0).I32(1);
    b.I32(m.bOptimise);
    if (m.bOptimise != 0)
        for (size_t i = 0; i < m.flags.size(); ++i)
            b.I32(m.flags[i]).F32(1.0f + i).F32(1).F32(3).F32(1);
    b.I32(static_cast<int>(m.labels.size())).I32(static_cast<int>(m.labels.size()));
    const size_t keyBytes = m.nVersion < 0x103 ? 12 : 18;
    for (const std::string& label : m.labels) {
        std::string key(keyBytes, '\0');
        key.replace(0, label.size(), label);
        b.m_b.insert(b.m_b.end(), key.begin(), key.end());
    }
    return b;
}

inline Bytes FileHead(int code) { return Bytes().I32(code).I32(0x200); }
