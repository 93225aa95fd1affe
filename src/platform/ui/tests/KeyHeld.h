// CKeyHeld: a key held down while the object lives, as the keyboard reports it to the program.
#pragma once

#include "platform/ui/InputApi.h"

class CKeyHeld {
public:
    explicit CKeyHeld(BYTE vk) : m_vk(vk) { keybd_event(m_vk, 0, 0, 0); }
    ~CKeyHeld() { keybd_event(m_vk, 0, KEYEVENTF_KEYUP, 0); }
    CKeyHeld(const CKeyHeld&) = delete;
    CKeyHeld& operator=(const CKeyHeld&) = delete;

private:
    BYTE m_vk;
};
