// CExtDataUserSource: the extended-data set as the formula functions read it (EXTDATA,
// ESTDATA). The self-defined series and texts are not kept by this set: they read as none.
// Installed by the start-up step for the run.
#pragma once

#include "Wfl/UserDataSource.h"

class CExtDataManage;

class CExtDataUserSource : public CUserDataSource {
public:
    explicit CExtDataUserSource(CExtDataManage& set) : m_set(set) {}

    int FindStatistic(const std::string& name) override;
    int GetStatisticValues(int index, const tagHISDATA* bars, int count, float* out) override;
    int FindExtended(const std::string& name) override;
    bool GetExtendedFill(int index, float& value) override;
    void AdjustExtended(int index, CStk& stk, float* values, int first, int count) override;

    int GetSelfDataCount() override { return 0; }
    int FindSelfData(const std::string&) override { return -1; }
    int CalcSelfData(int, const std::shared_ptr<CStk>&, const tagHISDATA*, int, float*) override { return -1; }
    std::string GetSelfText(const std::string&, const CStk&) override { return {}; }

private:
    CExtDataManage& m_set;
};
