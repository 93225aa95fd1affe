#include "platform/sys/SharedMemory.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <thread>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxNameBytes = 200;
constexpr int kSizeWaitTries = 500;

// Names this process created, with how many of its objects have them open: the name is removed
// when the last of them closes, as a named mapping goes away with its last handle.
std::mutex g_createdLock;
std::map<std::string, int> g_created;

void NoteOpened(const std::string& objectName, bool creator)
{
    std::lock_guard guard(g_createdLock);
    auto it = g_created.find(objectName);
    if (creator)
        g_created[objectName] = 1;
    else if (it != g_created.end())
        ++it->second;
}

void NoteClosed(const std::string& objectName)
{
    std::lock_guard guard(g_createdLock);
    auto it = g_created.find(objectName);
    if (it != g_created.end() && --it->second == 0) {
        shm_unlink(objectName.c_str());
        g_created.erase(it);
    }
}

bool IsNameSafe(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameBytes || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

}  // namespace

CSharedMemory::~CSharedMemory()
{
    Close();
}

std::string CSharedMemory::ObjectName(const std::string& name)
{
    if (!IsNameSafe(name))
        return {};
    return "/lanwisp." + std::to_string(geteuid()) + "." + name;
}

bool CSharedMemory::Create(const std::string& name, std::size_t size)
{
    Close();
    std::string objectName = ObjectName(name);
    if (objectName.empty() || size == 0)
        return false;
    for (;;) {
        int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
                close(fd);
                shm_unlink(objectName.c_str());
                return false;
            }
            m_objectName = objectName;
            m_creator = true;
            return Attach(fd, size);
        }
        if (errno != EEXIST)
            return false;
        fd = shm_open(objectName.c_str(), O_RDWR | O_CLOEXEC, 0);
        if (fd >= 0) {
            m_objectName = objectName;
            return Attach(fd, size);
        }
        if (errno != ENOENT)
            return false;
        // Removed between the two calls: try to make it again.
    }
}

bool CSharedMemory::Open(const std::string& name)
{
    Close();
    std::string objectName = ObjectName(name);
    if (objectName.empty())
        return false;
    int fd = shm_open(objectName.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    m_objectName = objectName;
    return Attach(fd, 1);
}

// Maps the whole block; a block of another user or open to others is refused.
bool CSharedMemory::Attach(int fd, std::size_t minimumSize)
{
    struct stat st {};
    bool known = fstat(fd, &st) == 0;
    // A block just made by another process gets its size a moment after its name.
    for (int tries = 0; known && st.st_size == 0 && !m_creator && tries < kSizeWaitTries; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        known = fstat(fd, &st) == 0;
    }
    bool usable = known && st.st_uid == geteuid() && (st.st_mode & 077) == 0 &&
                  static_cast<std::size_t>(st.st_size) >= minimumSize;
    void* data = usable ? mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ | PROT_WRITE,
                               MAP_SHARED, fd, 0)
                        : MAP_FAILED;
    close(fd);
    if (data == MAP_FAILED) {
        if (m_creator)
            shm_unlink(m_objectName.c_str());
        m_objectName.clear();
        m_creator = false;
        return false;
    }
    m_data = data;
    m_size = static_cast<std::size_t>(st.st_size);
    NoteOpened(m_objectName, m_creator);
    return true;
}

void CSharedMemory::Close()
{
    if (m_data) {
        munmap(m_data, m_size);
        NoteClosed(m_objectName);
    }
    m_data = nullptr;
    m_size = 0;
    m_creator = false;
    m_objectName.clear();
}
