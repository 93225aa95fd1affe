// CSingleInstance<T>: for a window class of which at most one is open at a time: Instance() is
// the open one from its making to its end, null otherwise. User-interface thread only.
#pragma once

template <class T>
class CSingleInstance {
public:
    static T* Instance() { return static_cast<T*>(s_pInstance); }

protected:
    // Kept as the base: the object is a T only between its making and its end.
    CSingleInstance() { s_pInstance = this; }
    ~CSingleInstance()
    {
        if (s_pInstance == this) s_pInstance = nullptr;
    }
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

private:
    static inline CSingleInstance* s_pInstance = nullptr;
};
