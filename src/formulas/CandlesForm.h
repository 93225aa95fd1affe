// CCandlesForm: a candle-pattern formula (kind 3); no fields of its own.
#pragma once

#include "formulas/Formula.h"

class CCandlesForm : public CFormula {
    DECLARE_SERIAL(CCandlesForm)
public:
    static constexpr UINT kKindVersion = 256;

    CCandlesForm();
    void Serialize(CArchive& ar) override;
};
