/*
 * Checks the recording's opening mark, then hands out its frames in order and keeps the first
 * damage as a lasting error until the next Open.
 */
#include "ReplayReader.h"

#include <cstring>

#include "ReplayFormat.h"

bool CReplayReader::Open(const std::string& path)
{
    m_error.clear();
    m_nFrames = 0;
    m_file.close();
    // Clears the end-of-file and failure flags left by an earlier recording or by closing a stream
    // that had no file.
    m_file.clear();
    m_file.open(path, std::ios::binary);
    if (!m_file) {
        m_error = "cannot read " + path;
        return false;
    }
    char magic[sizeof kReplayMagic] = {};
    if (!m_file.read(magic, sizeof magic) || std::memcmp(magic, kReplayMagic, sizeof magic) != 0) {
        m_error = path + " is not a driver recording";
        m_file.close();
        return false;
    }
    return true;
}

bool CReplayReader::Next(tagREPLAY_FRAME& frame)
{
    if (!m_file.is_open() || !m_error.empty())
        return false;
    tagREPLAY_FRAME_HEAD head {};
    if (!m_file.read(reinterpret_cast<char*>(&head), sizeof head)) {
        // No byte at all is the clean end; 1 to 7 bytes are a broken frame head.
        if (m_file.gcount() != 0)
            m_error = "frame " + std::to_string(m_nFrames) + " is cut short";
        return false;
    }
    // Tested before the resize, so a damaged length cannot ask for up to 4 GiB.
    if (head.dwLength < 4 || head.dwLength > kReplayMaxPacket) {
        m_error = "frame " + std::to_string(m_nFrames) + " has a length of " + std::to_string(head.dwLength);
        return false;
    }
    frame.dwDelayMs = head.dwDelayMs;
    frame.packet.resize(head.dwLength);
    if (!m_file.read(reinterpret_cast<char*>(frame.packet.data()), static_cast<std::streamsize>(head.dwLength))) {
        m_error = "frame " + std::to_string(m_nFrames) + " is cut short";
        return false;
    }
    // Only whole frames count, so error texts number frames from 0.
    ++m_nFrames;
    return true;
}
