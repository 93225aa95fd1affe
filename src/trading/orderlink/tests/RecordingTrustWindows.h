// The order pane, the login dialog and the history dialog as the tests see them: every call
// and message is recorded as a line; the re-login message is posted to a hidden window and
// answered as the pane answers it (ReloginOrderLink). Sets itself on the trading data.
#pragma once

#include <string>
#include <vector>

#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MsgWnd.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustHisObserver.h"
#include "trading/orderlink/TrustLoginObserver.h"
#include "trading/orderlink/TrustMessages.h"
#include "trading/orderlink/TrustPaneObserver.h"

class CRecordingTrustWindows : public CMsgWnd,
                               public CTrustPaneObserver,
                               public CTrustLoginObserver,
                               public CTrustHisObserver {
public:
    CRecordingTrustWindows()
    {
        CreateEx(0, "pane", "pane", 0, 0, 0, 0, 0, nullptr, 0);
        CProgramObject<CTrustData>::Get()->SetObservers(this, this, this);
    }
    ~CRecordingTrustWindows() override
    {
        if (CTrustData* data = CProgramObject<CTrustData>::Get())
            data->SetObservers(nullptr, nullptr, nullptr);
        DestroyWindow();
    }

    // The lines that begin with the word.
    std::vector<std::string> Seen(const std::string& strWord) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : calls) {
            if (line.rfind(strWord, 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    bool visible = true;
    std::vector<std::string> calls;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TRUST_RELOGIN) {
            calls.push_back("relogin " + std::to_string(wParam));
            ReloginOrderLink(static_cast<int>(wParam));
            return 0;
        }
        if (message == WM_TRUST_STATEMENT) {
            calls.push_back("statement " + std::to_string(wParam));
            return 0;
        }
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }

    bool IsPaneVisible() const override { return visible; }
    void PostTrustRelogin(int nSlot) override { PostMessage(WM_TRUST_RELOGIN, static_cast<WPARAM>(nSlot)); }
    void PostTrustStatement(int nSlot) override { PostMessage(WM_TRUST_STATEMENT, static_cast<WPARAM>(nSlot)); }
    void OnParameterPush(CAdvMarkupMSXML&) override { calls.push_back("parameters"); }
    void OnLoginAnswer(int nSlot, CAdvMarkupMSXML& answer) override { Record("login", nSlot, answer); }
    void OnOrderAnswer(int nSlot, CAdvMarkupMSXML& answer) override { Record("order", nSlot, answer); }
    void OnMaxOpenAnswer(int nSlot, CAdvMarkupMSXML& answer) override { Record("maxopen", nSlot, answer); }
    void OnMaxCloseAnswer(int nSlot, CAdvMarkupMSXML& answer) override { Record("maxclose", nSlot, answer); }
    void OnCancelPush(int nSlot, CAdvMarkupMSXML& answer) override { Record("cancelpush", nSlot, answer); }
    void OnFillRefresh(int nSlot) override { calls.push_back("fillrefresh " + std::to_string(nSlot)); }
    void OnFillNotify(int nSlot, const std::string& lots, const std::string& htxh) override
    {
        calls.push_back("fillnotify " + std::to_string(nSlot) + " " + lots + " " + htxh);
    }
    void SetStatement(CAdvMarkupMSXML&) override { calls.push_back("setstatement"); }
    void OnTrustLots() override { calls.push_back("lots"); }
    void FillTradeCodes() override { calls.push_back("tradecodes"); }
    void SetPositionCount(int nCount) override { calls.push_back("positioncount " + std::to_string(nCount)); }
    void RedrawPositions(int nFirst, int nLast) override
    {
        calls.push_back("redrawpositions " + std::to_string(nFirst) + " " + std::to_string(nLast));
    }
    void RedrawFunds() override { calls.push_back("redrawfunds"); }
    void SetAvailableText(const std::string& text) override { calls.push_back("available " + text); }
    void SetCaption(const std::string& text) override { calls.push_back("caption " + text); }
    void ShowLoginDialog() override { calls.push_back("logindialog"); }
    bool IsLoginDialogVisible() const override { return false; }
    void OnLoginAnswered(bool bSuccess, const std::string&) override { calls.push_back(bSuccess ? "loggedin" : "refused"); }
    void ShowFundFlow() override { calls.push_back("fundflow"); }
    void PostSysMsg(const std::string& text) override { calls.push_back("sysmsg " + text); }
    void ShowHistoryFills(const std::string& from, const std::string& to) override
    {
        calls.push_back("historyfills " + from + " " + to);
    }

private:
    // Handlers get the answer at its root.
    void Record(const char* word, int nSlot, CAdvMarkupMSXML& answer)
    {
        calls.push_back(std::string(word) + " " + std::to_string(nSlot) + " " + answer.GetChildText("bSuccess"));
    }
};
