// CReplayReader: reads a recording file (ReplayFormat.h) frame by frame. A frame cut short or
// with a length outside 4 bytes to 64 MiB ends the reading with an error; the frames before it
// stay good. Owns the file; not for concurrent use.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct tagREPLAY_FRAME {
    std::uint32_t dwDelayMs = 0;
    std::vector<std::uint8_t> packet;
};

class CReplayReader {
public:
    CReplayReader() = default;
    CReplayReader(const CReplayReader&) = delete;
    CReplayReader& operator=(const CReplayReader&) = delete;

    // False when the file cannot be read or is no recording (Error() says which).
    bool Open(const std::string& path);
    // The next frame; false at the end of the file or at damage (then Error() is not empty).
    bool Next(tagREPLAY_FRAME& frame);
    const std::string& Error() const { return m_error; }

private:
    std::ifstream m_file;
    std::string m_error;
    int m_nFrames = 0;
};
