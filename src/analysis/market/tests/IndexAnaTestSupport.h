// What the index contribution tests share: a user folder for IDXANA.IAD, a store with the index
// "TWIDX" (2 decimals) and the block "權值股" of three constituents A, B and C (weights 100, 200,
// 300; previous closes 10, 20, 30) in the node "指數成分", and the file's pieces by hand.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/FinanceData.h"
#include "analysis/market/IndexAna.h"
#include "analysis/market/tests/CorrTestSupport.h"
#include "platform/base/CodePage.h"

namespace indexanatest {

using corrtest::PutLe;
using corrtest::PutString;

// One definition entry as the file holds it: the mode, the key of keyBytes and the block name.
inline std::string Entry(int mode, const std::string& label, const std::string& block, size_t keyBytes = 18)
{
    std::string bytes;
    PutLe(bytes, mode);
    corrtest::PutField(bytes, label, keyBytes);
    PutString(bytes, Utf8ToCp950(block));  // the archive keeps code page 950
    return bytes;
}

inline std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

inline std::string Head(int version, int autoUpdate, int interval, int invest, int count, int code = -28)
{
    std::string bytes;
    for (int v : {code, version, autoUpdate, interval, invest, count}) PutLe(bytes, v);
    return bytes;
}

class CIndexAnaTest : public corrtest::CCorrTest {
protected:
    CIndexAnaTest()
    {
        m_paths->UserDir = m_dir.Path() + "/";
        m_index = AddStk("IDX");
        m_index->SetName("加權指數");
        m_index->SetOwnDecimals(2);
        m_type = m_store.AddType(std::make_unique<CStkType>("指數成分", STK_TYPE_CATEGORY));
        m_block = m_type->AddBlock("權值股");
        const char* codes[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            StkHandle stk = AddStk(codes[i]);
            SetWeight(stk, 100.0f * static_cast<float>(i + 1));
            stk->GetReport().fPrevClose = 10.0f * static_cast<float>(i + 1);
            m_block->AddStk(stk, true);
        }
    }

    static void SetWeight(const StkHandle& stk, float weight)
    {
        tagFINANCE_DATA finance{};
        finance.fValue[0] = weight;
        stk->SetFinance(finance);
    }
    StkHandle Member(int i) const { return m_block->GetStks()[static_cast<size_t>(i)]; }
    // Last prices of A, B, C and the index's last price and change.
    void Quote(float a, float b, float c, float last, float change)
    {
        Member(0)->GetReport().fLast = a;
        Member(1)->GetReport().fLast = b;
        Member(2)->GetReport().fLast = c;
        tagSTK_REPORT& r = m_index->GetReport();
        r.fLast = last;
        r.fChange = change;
        r.fChangeRate = last > change ? change / (last - change) * 100 : 0;
        r.fAmount = 5e5f;
    }
    std::string FilePath() const { return m_paths->UserDir + "IDXANA.IAD"; }

    StkHandle m_index;
    CStkType* m_type = nullptr;
    CStkBlock* m_block = nullptr;
};

}  // namespace indexanatest
