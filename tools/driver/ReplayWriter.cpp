/*
 * Writes a recording as the magic followed by frames, each a head and the packet's bytes, flushed
 * one by one.
 */
#include "ReplayWriter.h"

#include "ReplayFormat.h"

bool CReplayWriter::Open(const std::string& path)
{
    m_file.open(path, std::ios::binary | std::ios::trunc);
    m_file.write(kReplayMagic, sizeof kReplayMagic);
    m_file.flush();
    if (!m_file) {
        // Closing makes IsOpen false, so Write refuses packets after a failed Open.
        m_file.close();
        return false;
    }
    return true;
}

bool CReplayWriter::Write(std::uint32_t delayMs, const void* packet, std::size_t length)
{
    if (!m_file.is_open() || length < 4 || length > kReplayMaxPacket)
        return false;
    const tagREPLAY_FRAME_HEAD head {delayMs, static_cast<std::uint32_t>(length)};
    m_file.write(reinterpret_cast<const char*>(&head), sizeof head);
    m_file.write(static_cast<const char*>(packet), static_cast<std::streamsize>(length));
    m_file.flush();
    return static_cast<bool>(m_file);
}
