// CCalculatorDlg: "投資小算盤", the modeless investment calculator. For a security (typed, picked
// or handed over by a chart), a buy and a sell price, a quantity and a wanted return it shows the
// round trip's cost, proceeds, fees and tax, net profit and return, the break-even sell price and
// the price of the wanted return (CTradeCalc). Every number field takes an expression; the
// results follow each change that evaluates, and a field that does not is refused when the focus
// leaves it for another field (or on Enter), keeping its text and the focus. The security and the
// typed fields are kept in the profile across runs. Deleting the object destroys its window.
// User-interface thread.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "options/dialogs/TradeCalc.h"
#include "widgets/ModelessDialog.h"

class CCalculatorDlg : public CModelessDialog {
public:
    explicit CCalculatorDlg(CWnd* pParent);
    ~CCalculatorDlg() override;

    // The program's one, made on first use with that parent, its window made when there is none,
    // shown restored.
    static CCalculatorDlg* Open(CWnd* pParent);
    static CCalculatorDlg* GetInstance();
    // Deletes the program's one (the main frame's end).
    static void ReleaseInstance();

    BOOL OnInitDialog() override;
    // Enter checks the fields and keeps the window open.
    void OnOK() override;

    // Shows the security: its code and name, both prices from its current price and its usual
    // quantity. An empty handle keeps the security shown.
    void SetStock(const StkHandle& stk);
    const StkHandle& GetStock() const { return m_calc.GetStock(); }
    // The figures shown, from the last fields that all evaluated.
    const tagTRADE_FIGURES& GetFigures() const { return m_figures; }

protected:
    void OnFieldChange(UINT nID);
    void OnFieldKillFocus(UINT nID);
    void OnCodeKillFocus();
    void OnPick();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The field's value when its expression evaluates and is in range; the message otherwise.
    bool ReadField(UINT id, double& value, std::string& error) const;
    bool ReadInputs(tagTRADE_INPUTS& in) const;
    // False after telling the user and giving the field the focus back.
    bool CheckField(UINT id);
    bool CheckFields();
    // The typed code's security; false after telling the user when there is none.
    bool TakeTypedCode();
    // Whether the focus moved to another control of this window, not to Close or elsewhere.
    bool FocusStaysInside() const;
    void Refuse(UINT id, const std::string& message);
    void Recalc();
    void ShowFigures();
    void ShowStockName();
    std::string PriceText(double price) const;
    void LoadFields();
    void SaveFields();

    CTradeCalc m_calc;
    tagTRADE_FIGURES m_figures;
    bool m_bFilling = false;   // several fields are being set: one recalculation after them
    bool m_bRefusing = false;  // the focus goes back to a refused field
};
