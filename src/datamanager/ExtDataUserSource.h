// CExtDataUserSource: the user data sets as the formula functions read them: the extended
// data (EXTDATA, ESTDATA) and the self-defined data (SELFDATA, SELFSTRING). Installed by the
// start-up step for the run.
#pragma once

#include "Wfl/UserDataSource.h"
#include "datamanager/SelfDataManage.h"

class CExtDataManage;

class CExtDataUserSource : public CUserDataSource {
public:
    explicit CExtDataUserSource(CExtDataManage& set, CSelfDataManage& selfData = GetSelfDataManage())
        : m_set(set), m_selfData(selfData)
    {
    }

    int FindStatistic(const std::string& name) override;
    int GetStatisticValues(int index, const tagHISDATA* bars, int count, float* out) override;
    int FindExtended(const std::string& name) override;
    bool GetExtendedFill(int index, float& value) override;
    void AdjustExtended(int index, CStk& stk, float* values, int first, int count) override;

    int GetSelfDataCount() override;
    int FindSelfData(const std::string& name) override;
    int CalcSelfData(int index, const std::shared_ptr<CStk>& stk, const tagHISDATA* bars, int count,
                     float* out) override;
    std::string GetSelfText(const std::string& name, const CStk& stk) override;

private:
    CExtDataManage& m_set;
    CSelfDataManage& m_selfData;
};
