// CTxtDataManage: the text data sources (CTxtDataDefine, owned, in the user's order) and their
// file "TxtData.DFN" in the User folder (docs/formats/txtdata.md). GetTxtDataManage() is the
// program's one; the manager window loads it on first opening and saves it on closing once
// changed. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "datamanager/TxtDataDefine.h"
#include "foundation/BaseArray.h"

class CUserDataFile;

class CTxtDataManage : public CBaseArray {
public:
    static constexpr const char* kFileName = "TxtData.DFN";
    static constexpr const char* kVersionName = "F10數據提取定義";

    CTxtDataManage();
    ~CTxtDataManage() override;

    // The User folder (ending with a separator).
    void SetFolder(const std::string& folder);
    std::string GetFilePath() const;

    // False, with no definitions, when the file is missing, of another kind, newer or damaged
    // (such a file is set aside as ".err" by the next save).
    bool Load();
    // The whole file, the old one kept as ".BAK"; false after the message.
    bool Save();

    CTxtDataDefine* GetItem(int index) const { return static_cast<CTxtDataDefine*>(GetAt(index)); }

    // Set on every add, remove or confirmed edit; never cleared, so each closing saves again.
    int m_bChanged = 0;

private:
    CUserDataFile& File();

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_pFile;
};

CTxtDataManage& GetTxtDataManage();
