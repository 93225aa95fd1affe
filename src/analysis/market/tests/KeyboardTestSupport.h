// What the keyboard wizard tests share: the program's settings with both wizard options, a
// store of two markets ("TW" with the index $TWI, "TO" with $OTC) whose first classification
// nodes hold the blocks the digit rows name, hot blocks, the user's own list, a few securities
// (a warrant, a lower-case code, a name with a full-width blank), a formula library, an
// indicator template and saved layouts; and each row written as "label|kind|value".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "analysis/market/KeyboardCandidates.h"
#include "analysis/market/KeyboardItemPool.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutlArray.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/IndiTmpl.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "settings/OptionSlots.h"

namespace kbdtest {

constexpr int kAllKinds = 0xFFF;

// A row as the tests compare it.
inline std::string RowText(const tagKEYBD_ITEM& row)
{
    return FormatStdString("%s|%d|%d", row.strText.c_str(), row.nKind, row.nValue);
}

inline std::vector<std::string> CandidateTexts(const CKeyboardCandidates& wizard)
{
    std::vector<std::string> rows;
    for (int i = 0; i < wizard.GetCandidateCount(); ++i) rows.push_back(RowText(*wizard.GetCandidate(i)));
    return rows;
}

inline std::vector<std::string> ShownTexts(const CKeyboardCandidates& wizard)
{
    std::vector<std::string> rows;
    for (int i = 0; i < wizard.GetShownCount(); ++i) rows.push_back(wizard.GetShown(i)->strText);
    return rows;
}

inline std::vector<std::string> Sorted(std::vector<std::string> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

class CKeyboardTest : public ::testing::Test {
protected:
    CKeyboardTest()
    {
        SetOptionValue(EOption::WizardFuzzyMatch, 0);
        SetOptionValue(EOption::WizardNoWarrants, 0);
        // Two markets and the custom index market; their nodes are the store's first.
        m_rows = {MakeMarketRow("TW", "上市", "上市權證,1000,0,2,11;上市A股,1000,0,2,5;上市B股,1000,0,2,5;"
                                              "上市基金,1000,0,2,3;上市債券,1,0,2,4", "********************,1"),
                  MakeMarketRow("TO", "上櫃", "上櫃權證,1000,0,2,11;上櫃A股,1000,0,2,5;上櫃B股,1000,0,2,5;"
                                              "上櫃基金,1000,0,2,3;上櫃債券,1,0,2,4;中小企業,1000,0,2,5",
                                "********************,1"),
                  MakeMarketRow("UI", "板塊指數", "", "")};
        m_store.BuildMarkets(m_rows, 0);
        CStkMarket* tw = m_store.GetMarket(0);
        CStkMarket* to = m_store.GetMarket(1);
        m_store.AddType(std::make_unique<CStkType>("系統板塊", STK_TYPE_SYSTEM));
        CStkType* own = m_store.AddType(std::make_unique<CStkType>("自選板塊", STK_TYPE_CUSTOM));
        m_store.SetCustomType(own);
        own->AppendBlock(std::make_unique<CStkBlock>("自選股", STK_TYPE_CUSTOM));
        Block(0, 1)->SetShortCode("SA");
        m_store.SetHotBlock(Block(0, 1), true, false);
        m_store.SetHotBlock(Block(1, 3), true, false);

        tw->SetIndexStk(AddStk(*tw, "$TWI", "加權指數", "JQZS"));
        to->SetIndexStk(AddStk(*to, "$OTC", "櫃買指數", "GMZS"));
        AddStk(*tw, "2330", "台積電", "TJD");
        AddStk(*tw, "23301", "台積一", "TJY");
        AddStk(*tw, "2303", "聯電", "LD");
        AddStk(*tw, "2130", "二一三", "");
        AddStk(*tw, "2530", "二五三", "");
        AddStk(*tw, "1101", "台　泥", "TN");
        AddStk(*tw, "0050", "元大台灣50", "");
        AddStk(*tw, "0300A1", "台積電購01", "TJDG", 0);
        AddStk(*tw, "abc1", "小寫", "");
        AddStk(*to, "6488", "環球晶", "HQJ");

        AddFormula(FML_INDICATOR, "MACD", "MACD", "平滑異同移動平均線");
        AddFormula(FML_INDICATOR, "均線", "JX", "移動平均");
        AddFormula(FML_EXPLORATION, "2日漲", "2RZ", "");
        AddTemplate("日線組合", "RXZH");
        AddTemplate("無碼", "");
        AddLayout("看盤", "01");
        AddLayout("分析", "GX");
        AddLayout("沒有鍵", "");
    }
    ~CKeyboardTest() override { GetLayoutList().DeleteAll(); }

    // A security filed under its market's category block (1 unless told).
    StkHandle AddStk(CStkMarket& market, const std::string& code, const std::string& name,
                     const std::string& shortcut, int category = 1)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName(name);
        stk->SetShortName(shortcut);
        stk->SetMarketIndex(market.GetMarketIndex());
        stk->SetCategoryKey(category);
        m_store.InsertStk(stk, market);
        return stk;
    }
    CStkBlock* Block(int node, int block) const { return m_store.GetType(node)->GetBlock(block); }
    CFormula* AddFormula(int kind, const std::string& name, const std::string& shortcut, const std::string& description)
    {
        CFormula* formula = CFormulaType::CreateFormula(kind);
        formula->m_strName = name;
        formula->m_strShortcut = shortcut;
        formula->m_strDescription = description;
        return m_library->AddFormula(formula, kind, FALSE);
    }
    void AddTemplate(const std::string& name, const std::string& shortcut)
    {
        auto* tmpl = new CIndiTmpl("", name);
        tmpl->m_strShortcut = shortcut;
        m_templates->Add(tmpl);
    }
    static void AddLayout(const std::string& title, const std::string& key)
    {
        auto* layout = new CLayout;
        layout->m_strTitle = title;
        layout->m_strKeyCode = key;
        GetLayoutList().Add(layout);
    }

    // The candidates a wizard of these kinds builds for the typed text.
    std::vector<std::string> Built(const std::string& typed, int kinds = kAllKinds)
    {
        CKeyboardCandidates wizard(kinds);
        wizard.Open(typed);
        return CandidateTexts(wizard);
    }

    CInstalledObject<CGlobalSettings> m_settings;
    std::vector<tagMARKET_INFO> m_rows;
    CStkData m_store;
    CInstalledObject<CFormulaTree> m_library;
    CInstalledObject<CIndiTmplArray> m_templates;
};

}  // namespace kbdtest
