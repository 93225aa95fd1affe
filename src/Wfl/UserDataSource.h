// CUserDataSource: the user's data definitions as the formula functions read them: the
// cross-sectional statistics (ESTDATA), the extended data (EXTDATA), the user-defined series
// and texts (SELFDATA, SELFSTRING). The program installs its data manager at start-up, before
// any formula runs; without one those functions give no value. Calls may come from any thread
// that runs formulas. Names compare without case.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/HisData.h"

class CStk;

class CUserDataSource {
public:
    virtual ~CUserDataSource() = default;

    // The statistics definition of that name, counted from the first statistics definition;
    // -1 when none.
    virtual int FindStatistic(const std::string& name) = 0;
    // Its daily values laid on the bars by day into out, bars without one the no-value
    // marker: the first bar with a value, -1 when none (out is then untouched).
    virtual int GetStatisticValues(int index, const tagHISDATA* bars, int count, float* out) = 0;

    // The extended-data definition of that name; -1 when none.
    virtual int FindExtended(const std::string& name) = 0;
    // How a series of the definition goes on past its stored values: true and the value to fill
    // with, or false to repeat the last value.
    virtual bool GetExtendedFill(int index, float& value) = 0;
    // Adjusts the definition's series over the security's day bars (valid from first on) for
    // its ex-rights events when the definition asks for it.
    virtual void AdjustExtended(int index, CStk& stk, float* values, int first, int count) = 0;

    // The user-defined series: their number, the one of that name (-1 when none), and its
    // values over the bars into out (first valid index, -1 for none).
    virtual int GetSelfDataCount() = 0;
    virtual int FindSelfData(const std::string& name) = 0;
    virtual int CalcSelfData(int index, const std::shared_ptr<CStk>& stk, const tagHISDATA* bars, int count,
                             float* out) = 0;
    // The security's text of the user-defined text data of that name; empty when none.
    virtual std::string GetSelfText(const std::string& name, const CStk& stk) = 0;
};

void SetUserDataSource(CUserDataSource* source);
CUserDataSource* GetUserDataSource();
