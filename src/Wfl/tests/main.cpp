// Script blocks need the script engine's runtime; the formula tests have no windows.
#include <gtest/gtest.h>

#include "platform/script/ScriptRuntime.h"

int main(int argc, char** argv)
{
    CScriptRuntime runtime(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
