// CCommission: the fee table, the user's trading costs per category of securities
// (CCommissionItem, owned, in order) and two exchange rates, kept in "System\Fee.dat"
// (docs/formats/fee.md). The program's one (CProgramObject<CCommission>) is loaded at start-up
// and written whenever the user changes it; the investment book costs its trades with the item
// FindItem answers. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "foundation/BaseArray.h"
#include "trading/broker/CommissionItem.h"

class CUserDataFile;

constexpr const char* kFeeFileLabel = "費率";  // file kind in the version message
constexpr float kDefaultUsdRate = 8.28f;
constexpr float kDefaultHkdRate = 1.07f;

class CCommission : public CBaseArray {
    DECLARE_SERIAL(CCommission)
public:
    CCommission();
    ~CCommission() override;

    // The folder of "Fee.dat", ending with a separator; unset, the installation's System folder.
    void SetFolder(const std::string& systemPath);
    std::string GetFilePath() const;

    // 1 when the file was read whole, else 0. A readable file replaces the items (a damaged
    // one keeps those read before the damage, after its message); a missing file or one of
    // another kind changes nothing and says nothing, a newer version shows the version message.
    // A file that failed to load is set aside as ".err" by the next save.
    int Load();
    // The whole table; 1 on success, 0 after a message (the table stays as edited).
    int Save();

    // The first item of the security's market whose direction is both or the one asked and
    // whose prefix begins the code; null when none applies.
    CCommissionItem* FindItem(const StkHandle& stk, int direction) const;

    CCommissionItem* GetItem(int index) const { return static_cast<CCommissionItem*>(GetAt(index)); }

    // Rates, count, items: the content after the file's head.
    void Serialize(CArchive& ar) override;

    float m_fUsdRate = kDefaultUsdRate;  // "美元"
    float m_fHkdRate = kDefaultHkdRate;  // "港幣"

private:
    CUserDataFile& File();
    void ReadItems(CArchive& ar);

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_file;
};
