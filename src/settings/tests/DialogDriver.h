// The settings' dialog tests run their dialogs as the market data dialogs' tests do, with the
// message record emptied first (COptionTestBed::Messages of OptionTestSupport.h reads it).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "widgets/MyButton.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace settest {

using dlgtest::Click;
using dlgtest::Text;

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& work)
{
    GetRecordingUiSink().Clear();
    return dlgtest::RunModal(dialog, work);
}

// A dialog of the settings with the button that carries the tick.
struct tagPICTURED_DIALOG {
    std::function<std::unique_ptr<CDialog>()> make;
    int accept;
};

// Runs each dialog and checks that its accept button shows the tick, Cancel the cross, and that
// the other buttons named are the program's buttons too.
inline void ExpectPicturedButtons(std::initializer_list<tagPICTURED_DIALOG> dialogs,
                                  std::initializer_list<int> otherButtons = {})
{
    constexpr COLORREF kTick = RGB(0, 128, 0);
    constexpr COLORREF kCross = RGB(200, 0, 0);
    for (const tagPICTURED_DIALOG& m : dialogs) {
        const std::unique_ptr<CDialog> dlg = m.make();
        SCOPED_TRACE(typeid(*dlg).name());
        RunModal(*dlg, [&](CDialog& d) {
            CWnd* pAccept = d.GetDlgItem(m.accept);
            CWnd* pCancel = d.GetDlgItem(IDCANCEL);
            ASSERT_NE(dynamic_cast<CMyButton*>(pAccept), nullptr);
            ASSERT_NE(dynamic_cast<CMyButton*>(pCancel), nullptr);
            const wtest::CPicture accept(*pAccept);
            const wtest::CPicture cancel(*pCancel);
            EXPECT_GT(accept.CountIf([&](COLORREF c) { return c == kTick; }), 20);
            EXPECT_EQ(accept.CountIf([&](COLORREF c) { return c == kCross; }), 0);
            EXPECT_GT(cancel.CountIf([&](COLORREF c) { return c == kCross; }), 20);
            for (int id : otherButtons)
                if (CWnd* pButton = d.GetDlgItem(id)) EXPECT_NE(dynamic_cast<CMyButton*>(pButton), nullptr);
        });
    }
}

}  // namespace settest
