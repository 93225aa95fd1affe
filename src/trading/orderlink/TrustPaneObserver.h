// CTrustPaneObserver: the order pane as the order link and the accounts reach it; the pane
// sets itself on the trading data at start-up. Posts are handled later on the user-interface
// thread, calls at once. User-interface thread only.
#pragma once

#include <string>

class CAdvMarkupMSXML;

class CTrustPaneObserver {
public:
    virtual ~CTrustPaneObserver() = default;

    virtual bool IsPaneVisible() const = 0;
    // WM_TRUST_RELOGIN: the pane logs the slot in again (ReloginOrderLink).
    virtual void PostTrustRelogin(int nSlot) = 0;
    // WM_TRUST_STATEMENT: the pane asks whether to fetch the daily statement.
    virtual void PostTrustStatement(int nSlot) = 0;

    // The answers the pane handles itself, each handed the answer at its root.
    virtual void OnParameterPush(CAdvMarkupMSXML& answer) = 0;
    virtual void OnLoginAnswer(int nSlot, CAdvMarkupMSXML& answer) = 0;
    virtual void OnOrderAnswer(int nSlot, CAdvMarkupMSXML& answer) = 0;
    virtual void OnMaxOpenAnswer(int nSlot, CAdvMarkupMSXML& answer) = 0;
    virtual void OnMaxCloseAnswer(int nSlot, CAdvMarkupMSXML& answer) = 0;
    virtual void OnCancelPush(int nSlot, CAdvMarkupMSXML& answer) = 0;
    virtual void OnFillRefresh(int nSlot) = 0;
    // A new fill of the order: stop commands waiting for it get its lots.
    virtual void OnFillNotify(int nSlot, const std::string& lots, const std::string& htxh) = 0;
    virtual void SetStatement(CAdvMarkupMSXML& answer) = 0;
    // The contract list changed.
    virtual void OnTrustLots() = 0;
    // The trading codes changed: the pane refills its box for its exchange.
    virtual void FillTradeCodes() = 0;

    // The position list (1702), the funds list (1225), the label "可用:" (1200), the caption.
    virtual void SetPositionCount(int nCount) = 0;
    virtual void RedrawPositions(int nFirst, int nLast) = 0;
    virtual void RedrawFunds() = 0;
    virtual void SetAvailableText(const std::string& text) = 0;
    virtual void SetCaption(const std::string& text) = 0;
};
