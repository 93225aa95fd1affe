// CCalcMcSetupDlg: the base of the dialogs that edit the program's cost and analysis settings
// (CCalcMcParam) for the information panel: "應用" (1765) takes the fields into the set and calls
// the apply callback, which the panel installs to compute its page again; OK takes them too and
// keeps the set in the option store. The set outlives the dialog. User-interface thread only.
#pragma once

#include <functional>

#include "widgets/OkCancelDlg.h"

class CCalcMcParam;

class CCalcMcSetupDlg : public COkCancelDlg {
public:
    void SetApplyCallback(std::function<void()> apply) { m_apply = std::move(apply); }
    void OnOK() override;

protected:
    CCalcMcSetupDlg(UINT nIDTemplate, CCalcMcParam& param, CWnd* pParent);

    // The fields into m_param; false, the set untouched, when one is refused.
    virtual bool TakeValues() = 0;
    void OnApply();

    CCalcMcParam& m_param;

private:
    DECLARE_MESSAGE_MAP()

    std::function<void()> m_apply;
};
