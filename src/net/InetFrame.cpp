#include "net/InetFrame.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Interface type 0's password length counts the five-byte trailer too.
constexpr int kType0Extra = 5;
// Login length fields of other types below 10 carry their last digit raised by this.
constexpr char kShortLengthRaise = 0x2D;
constexpr int kStuffRun = 3;

void AppendWord(std::vector<BYTE>& out, std::size_t value)
{
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

void AppendText(std::vector<BYTE>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

void AppendHeader(std::vector<BYTE>& out, const char* szLength)
{
    out.insert(out.end(), kInetMarkerSize, kInetMarkerByte);
    out.insert(out.end(), szLength, szLength + 8);
    out.push_back(0);
}

}  // namespace

std::vector<BYTE> BuildLoginFrame(int nInterfaceType, const std::string& strUser, const std::string& strPassword)
{
    const bool type0 = nInterfaceType == 0;
    const std::size_t passwordField = strPassword.size() + (type0 ? kType0Extra : 0);
    if (strUser.size() > std::numeric_limits<WORD>::max() || passwordField > std::numeric_limits<WORD>::max())
        return {};
    const int n = static_cast<int>(strUser.size() + strPassword.size()) + (type0 ? 4 : 1);
    char length[16];
    std::snprintf(length, sizeof length, "%08d", n);
    if (!type0 && n < 10)
        length[7] = static_cast<char>(length[7] + kShortLengthRaise);

    std::vector<BYTE> frame;
    frame.reserve(static_cast<std::size_t>(n) + 19);
    AppendHeader(frame, length);
    frame.push_back(kInetLoginTag);
    AppendWord(frame, strUser.size());
    AppendText(frame, strUser);
    AppendWord(frame, passwordField);
    AppendText(frame, strPassword);
    static const BYTE kType0Trailer[] = {0x00, 0x09, 0x01, 0x01, 0x00};
    static const BYTE kOtherTrailer[] = {0x00, 0x00};
    if (type0)
        frame.insert(frame.end(), std::begin(kType0Trailer), std::end(kType0Trailer));
    else
        frame.insert(frame.end(), std::begin(kOtherTrailer), std::end(kOtherTrailer));
    return frame;
}

int EncodeInetFrame(const BYTE* pBody, int nLength, BYTE* pOut)
{
    std::memset(pOut, kInetMarkerByte, kInetMarkerSize);
    char length[16];
    std::snprintf(length, sizeof length, "%08x", static_cast<unsigned>(nLength));
    std::memcpy(pOut + kInetMarkerSize, length, 8);
    pOut[kInetHeaderSize - 1] = 0;
    BYTE* pNext = pOut + kInetHeaderSize;
    int run = 0;
    for (int i = 0; i < nLength; ++i) {
        *pNext++ = pBody[i];
        run = pBody[i] == kInetMarkerByte ? run + 1 : 0;
        if (run == kStuffRun) {
            *pNext++ = 0;
            run = 0;
        }
    }
    return static_cast<int>(pNext - pOut);
}

int InetMinuteToTime(int nMinute)
{
    constexpr int kMorningMinutes = 120;
    int hour = 0;
    int minute = 0;
    if (nMinute <= kMorningMinutes) {
        hour = (nMinute + 30) / 60 + 9;
        minute = (nMinute + 30) % 60;
    } else {
        hour = (nMinute - kMorningMinutes) / 60 + 13;
        minute = nMinute % 60;
    }
    return (hour % 24) * 100 + minute;
}
