// CReplayWriter: writes a recording file (ReplayFormat.h), frame by frame as packets are sent.
// Owns the file; not for concurrent use.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class CReplayWriter {
public:
    CReplayWriter() = default;
    CReplayWriter(const CReplayWriter&) = delete;
    CReplayWriter& operator=(const CReplayWriter&) = delete;

    // Creates (or replaces) the file and writes its magic; false when it cannot be written.
    bool Open(const std::string& path);
    // Appends one packet; false when the file is not open, the packet is not 4 bytes to 64 MiB
    // or the write failed.
    bool Write(std::uint32_t delayMs, const void* packet, std::size_t length);
    bool IsOpen() const { return m_file.is_open(); }

private:
    std::ofstream m_file;
};
