// CDriverPacketCheck: checks a payload from the driver (a packet) or to it (a command) against
// its received size before any of its lengths or counts is used: fixed parts present, counts
// not negative, records, entries and blocks inside the payload, texts terminated inside it.
// Types and numbers it does not know pass (their handlers ignore them). Stateless, thread-safe.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CDriverPacketCheck {
public:
    // Empty when the payload may be handled; else what is wrong with it.
    static std::string CheckPacket(const BYTE* data, int length);
    static std::string CheckCommand(const BYTE* data, int length);
};
