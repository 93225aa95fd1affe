// The ticker's tests drive its windows offscreen and read the program's options, colour scheme
// and pictures.
#include <gtest/gtest.h>

#include "platform/ui/UiApplication.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/OptionHandOver.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    InstallChartTestSettings();
    SetStkOptions(MakeStkOptions(GetStkOptions()));  // the scheme's quote colours
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
