// The settings' dialog tests run their dialogs as the market data dialogs' tests do, with the
// message record emptied first (COptionTestBed::Messages reads it).
#pragma once

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "OptionTestSupport.h"

namespace settest {

using dlgtest::Click;
using dlgtest::Text;

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& work)
{
    GetRecordingUiSink().Clear();
    return dlgtest::RunModal(dialog, work);
}

}  // namespace settest
