// A market for the hot-sector scan: the node "台股" with "上市股票" (A1..A8) and "上櫃股票" (A1,
// A9), the system and custom nodes (with an empty "自選一"), then the sector nodes. By change the priced stocks rank A1 9, A2 8,
// A3 7, A4 6, A8 6, A5 5, A6 4 (A7 gains most but has no last price); volume ratio, amount and
// turnover rise from A1 to A6. Among the top four gainers "鋼鐵" holds four, "半導體" three,
// "AI" two, and "全部" (a node that is no sector) four.
#pragma once

#include <string>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "analysis/market/tests/CorrTestSupport.h"
#include "settings/OptionRecords.h"

namespace hotfocustest {

class CHotFocusTest : public corrtest::CCorrTest {
protected:
    CHotFocusTest()
    {
        CStkType* market = m_store.AddType(std::make_unique<CStkType>("台股", STK_TYPE_MARKET));
        m_listed = market->AddBlock("上市股票");
        m_otc = market->AddBlock("上櫃股票");
        m_store.CreateSystemTypes();  // the sectors' nodes follow these
        m_own = m_store.GetCustomType()->AddBlock("自選一");
        struct tagQUOTE {
            const char* code;
            float last, change, ratio;
        };
        const tagQUOTE quotes[] = {{"A1", 10, 9, 1}, {"A2", 10, 8, 2}, {"A3", 10, 7, 3}, {"A4", 10, 6, 4},
                                   {"A5", 10, 5, 5}, {"A6", 10, 4, 6}, {"A7", 0, 9.5f, 9}, {"A8", 10, 6, 0.5f}};
        for (const tagQUOTE& q : quotes) {
            StkHandle stk = AddStk(q.code);
            tagSTK_REPORT& r = stk->GetReport();
            r.fLast = q.last;
            r.fChangeRate = q.change;
            r.fVolumeRatio = q.ratio;
            r.fAmount = q.ratio * 100;
            r.fTurnover = q.ratio;
            m_listed->AddStk(stk, true);
        }
        m_otc->AddStk(Stk("A1"), true);
        m_otc->AddStk(AddStk("A9"), true);
        Sector("產業分類", "半導體", {"A1", "A2", "A3"});
        Sector("產業分類", "電子", {"A1", "A5", "A6"});
        Sector("概念股", "AI", {"A2", "A4"});
        Sector("原物料類", "鋼鐵", {"A1", "A2", "A3", "A4"});
        Sector("其他", "全部", {"A1", "A2", "A3", "A4"});
    }

    StkHandle Stk(const std::string& code) const { return m_store.FindStk("TW" + code, true); }
    void Sector(const char* node, const char* name, std::initializer_list<const char*> codes)
    {
        CStkType* type = m_store.FindTypeByName(node);
        if (!type) type = m_store.AddType(std::make_unique<CStkType>(node, STK_TYPE_CATEGORY));
        CStkBlock* block = type->AddBlock(name);
        for (const char* code : codes) block->AddStk(Stk(code), true);
    }
    static std::string Codes(const StkArray& stocks)
    {
        std::string text;
        for (const StkHandle& stk : stocks) text += (text.empty() ? "" : ",") + stk->GetCode();
        return text;
    }

    tagHOT_FOCUS_OPTIONS m_options;
    CStkBlock* m_listed = nullptr;
    CStkBlock* m_otc = nullptr;
    CStkBlock* m_own = nullptr;  // "自選股/自選一", empty
};

}  // namespace hotfocustest
