// The quote-list tests drive list controls offscreen and read the program's options, colour
// scheme and string table.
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
