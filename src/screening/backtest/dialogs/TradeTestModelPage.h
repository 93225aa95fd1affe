// CTradeTestModelPage: what every setting page of the back-test wizard shares: the wizard's model
// (not owned; the wizard outlives its pages) and the exchange with it. ExchangeModel(FALSE) shows
// the model; ExchangeModel(TRUE) checks the page and writes it into the model, FALSE (the user
// told why) when the page cannot be accepted. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CTradeTestModel;

class CTradeTestModelPage {
public:
    virtual ~CTradeTestModelPage() = default;

    void SetModel(CTradeTestModel* model) { m_pModel = model; }
    virtual BOOL ExchangeModel(BOOL bSave) = 0;

protected:
    CTradeTestModel* m_pModel = nullptr;
};
