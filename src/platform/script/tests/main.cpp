// The script engine needs the Qt application object; the tests have no windows.
#include <gtest/gtest.h>

#include "platform/script/ScriptRuntime.h"

int main(int argc, char** argv)
{
    CScriptRuntime runtime(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
