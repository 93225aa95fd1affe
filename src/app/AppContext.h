// CAppContext: the one owner of the program's long-lived objects. Start-up makes it before
// anything else and destroys it last. Its constructor registers the classes that archives may
// name and makes the objects in a fixed order, lower subsystems first, each installed as the
// program's object of its type (CProgramObject<T, Role>) for code to find; the destructor
// destroys them in the reverse order, so an object may use those made before it until its own
// end, never those made after it. Making it loads no module, opens no file, creates no window
// and starts no thread: owners load and start their objects at start-up. One context at
// a time, on the user-interface thread.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/ProgramObject.h"
#include "platform/base/RuntimeClass.h"

class CAppContext {
public:
    // The schema every class of the table is stored with.
    static constexpr UINT kSerialSchema = 1;

    CAppContext();
    ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    // The classes an archive may name; each is created from its stored name.
    static std::span<const CRuntimeClass* const> SerialClasses();

    // Makes one more long-lived object, after every one made so far, so it is destroyed before
    // them; Install also makes it the program's T of the role while it lives.
    template <class T, class... Args>
    T& Hold(Args&&... args)
    {
        return Keep<CHeldObject<T>>(std::forward<Args>(args)...).m_object;
    }
    template <class T, int Role = 0, class... Args>
    T& Install(Args&&... args)
    {
        return *Keep<CHeldObject<CInstalledObject<T, Role>>>(std::forward<Args>(args)...).m_object;
    }

private:
    struct CHeld {
        virtual ~CHeld() = default;
    };
    template <class T>
    struct CHeldObject : CHeld {
        template <class... Args>
        explicit CHeldObject(Args&&... args) : m_object(std::forward<Args>(args)...)
        {
        }
        T m_object;
    };

    template <class Held, class... Args>
    Held& Keep(Args&&... args)
    {
        auto held = std::make_unique<Held>(std::forward<Args>(args)...);
        Held& kept = *held;
        m_objects.push_back(std::move(held));
        return kept;
    }

    void MakeFoundationObjects();
    void MakeShellObjects();
    void MakeMarketObjects();
    void MakeFormulaObjects();

    std::vector<std::unique_ptr<CHeld>> m_objects;  // in the order of their making
};
