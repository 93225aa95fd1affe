// What the custom index tests share: a store over a temporary installation with three listed
// securities (finance value 1 set on two), an index file's bytes built by hand, and the file's
// path in the block folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "BaseObject/tests/MarketTestSupport.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "platform/base/CodePage.h"

// The bytes of an archived string of fewer than 255 bytes (code page 950).
inline void PutString(std::string& bytes, const std::string& utf8)
{
    const std::string text = Utf8ToCp950(utf8);
    bytes += static_cast<char>(text.size());
    bytes += text;
}

class CustomIndexFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStkMarket& tw = m_store.Market("TW");
        for (const char* code : {"2330", "1101", "2317"})
            m_stks.push_back(m_store->AddStk(&tw, code, std::string("股") + code, {}));
        SetShares(m_stks[0], 500);
        SetShares(m_stks[1], 300);
        GetRecordingUiSink().Clear();
    }
    static void SetShares(const StkHandle& stk, float shares)
    {
        tagFINANCE_DATA finance{};
        finance.fValue[0] = shares;
        stk->SetFinance(finance);
    }
    std::string FilePath(const std::string& code) const { return m_install.BlockFolder() + code + ".CBK"; }
    StkHandle Stk(const char* code) { return m_store->FindStkById(std::string("TW") + code); }
    static CCustomIndexStkItem* Item(const StkHandle& stk, float customWeight = 1000.0f)
    {
        auto* item = new CCustomIndexStkItem(stk);
        item->m_fValue[CCustomIndexStkItem::kCustomWeight] = customWeight;
        return item;
    }
    static std::vector<std::string> Codes(const CCustomIndex& index)
    {
        std::vector<std::string> codes;
        for (int i = 0; i < index.GetSize(); ++i) codes.push_back(index.GetMember(i)->GetCode());
        return codes;
    }

    CTempInstall m_install;
    CTestStore m_store{m_install};
    StkArray m_stks;  // 2330, 1101, 2317 in the order made
};
