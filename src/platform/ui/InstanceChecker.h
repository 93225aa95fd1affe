// CInstanceChecker: one running instance per installation folder. The first instance holds an
// exclusive lock on a lock file (kept open until the object goes or the process ends, and never
// handed to child processes); a second one finds the lock taken. The lock goes with the process,
// so a crashed instance leaves nothing that blocks the next start.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CInstanceChecker {
public:
    // lockFilePath as the program writes it ('\' allowed); its folder must exist.
    explicit CInstanceChecker(std::string lockFilePath);
    ~CInstanceChecker();
    CInstanceChecker(const CInstanceChecker&) = delete;
    CInstanceChecker& operator=(const CInstanceChecker&) = delete;

    // Takes the lock: TRUE when this is the first instance (or already holds it); FALSE when
    // another instance holds it or the lock file cannot be made.
    BOOL TrackFirstInstanceRunning();
    // TRUE when another instance holds the lock now.
    BOOL PreviousInstanceRunning();

private:
    std::string m_path;
    int m_fd = -1;
};
