/*
 * Writes the parameter guide's records to a file named after the formula, each as a security key
 * followed by its fixed-size values, with the record count in front.
 */
#include "screening/backtest/TradeTestEvlTbl.h"

#include "app/AppPaths.h"
#include "formulas/Formula.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "screening/backtest/BackTestPaths.h"

std::string CTradeTestEvlTbl::GetPath() const
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    const std::string key = m_pFormula != nullptr ? m_pFormula->GetKey() : std::string();
    // Without the program's paths the result is a bare file name.
    return (paths != nullptr ? paths->ParamDir : std::string()) + FileNameWithUnderscores(key) + ".OPM";
}

int CTradeTestEvlTbl::Save()
{
    // An empty table returns before the file is opened, so an existing one stays as it is.
    if (m_aRecords.empty() || m_pFormula == nullptr) return 0;
    CUserDataFile::Options options;
    options.noBackup = true;
    CUserDataFile file(GetPath(), kFileTypeBackTestParams, options);
    const auto write = [this](CArchive& ar) {
        ar << static_cast<int>(m_aRecords.size());
        for (const SYSTRADE_EVL_ABS& record : m_aRecords) {
            // Zeroed anew for each record, so the combined one gets an empty key and not the
            // previous security's.
            char key[kStkKeyBytes] = {};
            if (record.pStk) WriteStkKey(key, sizeof(key), *record.pStk);
            ar.Write(key, sizeof(key));
            // Only the tagEVL_ABS_RECORD part is written, as raw bytes, so changing that struct's
            // layout changes the file format.
            ar.Write(static_cast<const tagEVL_ABS_RECORD*>(&record), sizeof(tagEVL_ABS_RECORD));
        }
    };
    return file.Save(write) ? 1 : 0;
}
