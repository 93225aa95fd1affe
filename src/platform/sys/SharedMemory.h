// A named block of memory shared by the processes of one user (POSIX shared memory, mode 0600).
// A new block is zero-filled. The name lives while the process that created it keeps any block
// of that name open; other processes keep their mapping after that. Names holding "/" or ".."
// are refused. One owner per object, not copyable; Create, Open and Close are not for concurrent use.
#pragma once

#include <cstddef>
#include <string>

class CSharedMemory {
public:
    CSharedMemory() = default;
    ~CSharedMemory();
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;

    // Opens the block of that name, creating it with `size` bytes when there is none; false when
    // the name is refused or an existing block is smaller than `size`.
    bool Create(const std::string& name, std::size_t size);
    // Opens an existing block only, whatever its size.
    bool Open(const std::string& name);
    void Close();

    bool IsOpen() const { return m_data != nullptr; }
    void* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // True when this object made the block (the name did not exist).
    bool IsCreator() const { return m_creator; }

    // The system object name for `name` ("/lanwisp.<uid>.<name>"); empty when the name is refused.
    static std::string ObjectName(const std::string& name);

private:
    bool Attach(int fd, std::size_t minimumSize);

    std::string m_objectName;
    void* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_creator = false;
};
