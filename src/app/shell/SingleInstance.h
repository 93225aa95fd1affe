// CSingleInstance<T>: for a window class of which at most one is open at a time: Instance() is
// the open one from its making to its end, null otherwise. User-interface thread only.
#pragma once

template <class T>
class CSingleInstance {
public:
    static T* Instance() { return s_pInstance; }

protected:
    CSingleInstance() { s_pInstance = static_cast<T*>(this); }
    ~CSingleInstance()
    {
        if (s_pInstance == static_cast<T*>(this)) s_pInstance = nullptr;
    }
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

private:
    static inline T* s_pInstance = nullptr;
};
