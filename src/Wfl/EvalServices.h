// What the evaluators of two to six arguments need of subsystems above the engine: the
// formula mailer (SENDMAIL) and the pattern library (CORRTPL). The program installs them at
// start-up, before any formula runs, and keeps them alive until every run has stopped; with
// none installed SENDMAIL reports its switch off and CORRTPL has no value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Column 0 open, 1 high, 2 low, 3 close, 4 volume or 5 amount of the named pattern's bars,
// oldest first; false when the library holds no pattern of that name.
using PatternColumnSource = std::function<bool(const std::string& name, int column, std::vector<float>& values)>;
void SetPatternColumnSource(PatternColumnSource source);
bool GetPatternColumn(const std::string& name, int column, std::vector<float>& values);
