// CExploration: a screening formula (kind 1); no fields of its own.
#pragma once

#include "formulas/Formula.h"

class CExploration : public CFormula {
    DECLARE_SERIAL(CExploration)
public:
    static constexpr UINT kKindVersion = 256;

    CExploration();
    void Serialize(CArchive& ar) override;
};
