// CProgramObject<T, Role>: where code finds the program's one object of type T (of that role,
// where the program keeps several of one type), which the application context makes and owns
// for the whole run. Get is null before the context installs the object and after it took it
// back; tests install objects of their own with CInstalledObject. Install and Remove run on the
// user-interface thread while no reader depends on the slot; Get on any thread.
#pragma once

#include <atomic>
#include <utility>

template <class T, int Role = 0>
class CProgramObject {
public:
    static T* Get() { return s_pObject.load(std::memory_order_acquire); }
    static void Install(T* object) { s_pObject.store(object, std::memory_order_release); }
    // Empties the slot only when it still holds that object.
    static void Remove(T* object) { s_pObject.compare_exchange_strong(object, nullptr); }

private:
    static inline std::atomic<T*> s_pObject{nullptr};
};

// An object that is the program's T (of the role) from its making to its destruction.
template <class T, int Role = 0>
class CInstalledObject {
public:
    template <class... Args>
    explicit CInstalledObject(Args&&... args) : m_object(std::forward<Args>(args)...)
    {
        CProgramObject<T, Role>::Install(&m_object);
    }
    ~CInstalledObject() { CProgramObject<T, Role>::Remove(&m_object); }
    CInstalledObject(const CInstalledObject&) = delete;
    CInstalledObject& operator=(const CInstalledObject&) = delete;

    T& operator*() { return m_object; }
    const T& operator*() const { return m_object; }
    T* operator->() { return &m_object; }
    const T* operator->() const { return &m_object; }

private:
    T m_object;
};
