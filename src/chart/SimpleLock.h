// CSimpleLock: the program's scope guard over a critical section: the section is entered by the
// constructor and left by the destructor, so every way out of the scope, exceptions included,
// releases it. The section must outlive the guard; the guard lives on one thread.
#pragma once

class CCriticalSection;

class CSimpleLock {
public:
    explicit CSimpleLock(CCriticalSection* pSection);
    virtual ~CSimpleLock();
    CSimpleLock(const CSimpleLock&) = delete;
    CSimpleLock& operator=(const CSimpleLock&) = delete;

private:
    CCriticalSection* m_pSection;
};
