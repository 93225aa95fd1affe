// CFormulaMailer: the mail service that SENDMAIL uses (its switch and the sending). The program
// installs one at start-up, before any formula runs, and keeps it until every run has stopped;
// without one SENDMAIL reports the switch off.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Clock.h"

class CCompileUnit;
class CStk;

class CFormulaMailer {
public:
    virtual ~CFormulaMailer() = default;
    // The switch that lets formulas send mail.
    virtual bool IsFormulaMailOn() const = 0;
    // Sends unless the same security, formula, period, bar and text were sent before.
    virtual void SendFormulaMail(const std::string& subject, const std::string& content,
                                 const std::shared_ptr<CStk>& stk, const CCompileUnit* formula,
                                 time32_t barTime, int period) = 0;
};

void SetFormulaMailer(CFormulaMailer* mailer);
CFormulaMailer* GetFormulaMailer();
