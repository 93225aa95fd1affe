// The radar windows' tests need the Qt application (offscreen) and the settings the option
// readers use; message boxes go to the recording sink.
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    CInstalledObject<CGlobalSettings> settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
