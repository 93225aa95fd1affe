// What the account book tests share: a market store over a temporary installation with two
// listed stocks and a futures contract, the User folder, the user's registry store on that
// installation, a fixed clock, and the bytes of account files built by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "foundation/tests/FixedClock.h"
#include "invest/InvesterArray.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"

// An archived string of fewer than 255 bytes (code page 950).
inline void PutString(std::string& bytes, const std::string& utf8)
{
    const std::string text = Utf8ToCp950(utf8);
    bytes += static_cast<char>(text.size());
    bytes += text;
}

// The head of an account file of that version, through the password hash.
inline std::string MakeHead(UINT version, const std::string& name, LONGLONG created, DWORD hash, int kind = 0,
                            float margin = 1, int hideClosed = 0)
{
    std::string bytes;
    Put<int>(bytes, -10);
    Put<UINT>(bytes, version);
    PutString(bytes, name);
    Put<LONGLONG>(bytes, created);
    PutString(bytes, "");  // remark
    Put<int>(bytes, 3);    // currency
    Put<int>(bytes, kind);
    if (version > 256) Put<float>(bytes, margin);
    if (version > 257) Put<int>(bytes, hideClosed);
    Put<DWORD>(bytes, hash);
    return bytes;
}

// The body scrambled as the file keeps it: byte i XOR key byte (i mod 4).
inline std::string Scramble(std::string body, DWORD key)
{
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ ((key >> (8 * (i % 4))) & 0xFF));
    return body;
}

class InvestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStkMarket& tw = m_store.Market("TW");
        m_2330 = m_store->AddStk(&tw, "2330", "台積電", {});
        m_1101 = m_store->AddStk(&tw, "1101", "台泥", {});
        m_future = m_store->AddStk(&m_store.Market("TF"), "TXF1", "台指期", {});
        m_future->AddFlags(STK_FLAG_FUTURES);
        m_store->CreateSystemTypes();
        std::filesystem::create_directories(UserFolder());
        ASSERT_TRUE(CRegistryStore::CurrentUser().Open(m_install.Path()));
        m_accounts.SetFolder(UserFolder());
        GetRecordingUiSink().Clear();
    }
    void TearDown() override { CRegistryStore::CurrentUser().Close(); }

    std::string UserFolder() const { return m_install.Path() + "/User/"; }
    std::string AccountFile(const std::string& name) const { return UserFolder() + name + ".IVS"; }

    static CInvestItem* Item(int type, LONGLONG time, const StkHandle& stk = nullptr, float price = 0, float quantity = 0,
                             float amount = 0, float fee = 0, int direction = 0)
    {
        auto* item = new CInvestItem;
        item->m_nType = type;
        item->m_time = time;
        item->SetStk(stk);
        item->m_fPrice = price;
        item->m_fQuantity = quantity;
        item->m_fAmount = amount;
        item->m_fFee = fee;
        item->m_nDirection = direction;
        return item;
    }

    CTempInstall m_install;
    CTestStore m_store{m_install};
    CFixedClock m_clock{LocalTime(2026, 12, 28, 9, 30, 0)};
    StkHandle m_2330, m_1101, m_future;
    CInvesterArray m_accounts;
};
