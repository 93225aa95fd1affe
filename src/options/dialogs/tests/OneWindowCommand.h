// A frame command of a calculator: run twice it shows one window of the program's one object, and
// its release deletes the object and so destroys the window.
#pragma once

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "platform/ui/Wnd.h"

template <class Dlg>
void ExpectOneWindowUntilReleased(UINT commandId, CWnd& frame)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(commandId);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->run);
    command->run(frame);
    Dlg* first = Dlg::GetInstance();
    ASSERT_NE(first, nullptr);
    const HWND window = first->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_TRUE(first->IsWindowVisible());
    command->run(frame);
    EXPECT_EQ(Dlg::GetInstance(), first);
    EXPECT_EQ(first->GetSafeHwnd(), window);
    command->release();
    EXPECT_EQ(Dlg::GetInstance(), nullptr);
    EXPECT_FALSE(::IsWindow(window));
}
