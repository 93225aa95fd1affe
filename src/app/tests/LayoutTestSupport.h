// What the layout tests share: a small live store (markets TW, TO, TF, SF, OP, US with a few
// securities and one block), the installation's User folder, and a builder of hand-made layout
// file bytes.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "InstallationTest.h"
#include "foundation/Md5.h"
#include "platform/base/CodePage.h"
#include "platform/base/Rect.h"

constexpr const char* kTestBlock = "自選股一";

// Little-endian values, archive strings (short form) and fixed CP950 fields.
class CLayoutBytes {
public:
    CLayoutBytes& Int(int value) { return Raw(&value, sizeof(value)); }
    CLayoutBytes& Uint(UINT value) { return Raw(&value, sizeof(value)); }
    CLayoutBytes& Float(float value) { return Raw(&value, sizeof(value)); }
    CLayoutBytes& Str(const std::string& utf8)
    {
        const std::string cp950 = Utf8ToCp950(utf8);
        m_bytes += static_cast<char>(cp950.size());  // the tests' strings stay below 255 bytes
        m_bytes += cp950;
        return *this;
    }
    CLayoutBytes& Field(const std::string& utf8, size_t size)
    {
        std::string field = Utf8ToCp950(utf8);
        field.resize(size, '\0');
        m_bytes += field;
        return *this;
    }
    CLayoutBytes& Bytes(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // A file head: type code, version, stock sync 1, narrow mode 0, item count.
    CLayoutBytes& Head(UINT version, int count, int code = -12) { return Int(code).Uint(version).Int(1).Int(0).Int(count); }
    // An item's common part with the rectangle (10, 20, 410, 320).
    CLayoutBytes& Item(UINT version, int kind, int showCmd = 1) { return Uint(version).Int(kind).Int(showCmd).Int(0).Int(10).Int(20).Int(410).Int(320); }
    // The digest appended.
    std::string Signed() const { return m_bytes + MD5Buffer(m_bytes.data(), static_cast<int>(m_bytes.size())); }
    const std::string& Plain() const { return m_bytes; }

private:
    CLayoutBytes& Raw(const void* value, size_t size)
    {
        m_bytes.append(static_cast<const char*>(value), size);
        return *this;
    }
    std::string m_bytes;
};

// The store the layouts resolve their securities and blocks in, with the User folder of a
// temporary installation.
class CLayoutTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        CInstallationTest::SetUp();
        Paths().UserDir = Path("User") + "/";
        std::filesystem::create_directories(Paths().UserDir);
        m_store.SetFolders(Path("DATA") + "/", Path("StkBlock") + "/", m_dir.Path());
        for (const char* code : {"TW", "TO", "TF", "SF", "OP", "US"}) AddMarket(code);
        for (const char* label : {"TW2330", "TW100", "TFFITX1", "TFFIGT", "SFTWS1", "US100"}) AddStk(label);
        auto type = std::make_unique<CStkType>("自選", STK_TYPE_CUSTOM);
        m_block = type->AppendBlock(std::make_unique<CStkBlock>(kTestBlock, STK_TYPE_CUSTOM));
        m_store.AddType(std::move(type));
    }

    StkHandle AddStk(const std::string& label)
    {
        CStkMarket& market = *m_store.FindMarket(label);
        auto stk = std::make_shared<CStk>();
        stk->SetCode(label.substr(2));
        stk->SetName(label);
        stk->SetMarketIndex(market.GetMarketIndex());
        m_store.InsertStk(stk, market);
        return stk;
    }
    std::string UserFile(const std::string& name) const { return Paths().UserDir + name; }
    size_t StkCount() const { return m_store.GetAllStks().size(); }

    CStkData m_store;
    CStkBlock* m_block = nullptr;

private:
    void AddMarket(const char* code)
    {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode(code);
        m_store.AddMarket(std::move(market));
    }
};

// The texts of the message boxes shown since the sink was last cleared.
inline std::vector<std::string> ShownMessages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}
