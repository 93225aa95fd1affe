// CStkChangeList: the securities changed by one driver packet, each once, in the order they
// changed, and the batch notice that carries them to the main frame: WM_STK_DATA_CHANGED sent
// with wParam 0 and lParam the address of the handle array, which stays valid until the list is
// next emptied. It grows with the packet instead of stopping at a fixed size. One instance
// (GetStkChangeList), shared by every producer of the notice on the user-interface thread.
#pragma once

#include <set>

#include "BaseObject/StkArray.h"
#include "platform/sys/WndHandle.h"

class CStkChangeList {
public:
    void Clear();
    // Appends a security not yet listed; an empty handle is ignored.
    void Add(const StkHandle& stk);
    int GetCount() const { return static_cast<int>(m_stks.size()); }
    bool IsEmpty() const { return m_stks.empty(); }
    const StkArray& GetStks() const { return m_stks; }
    // Sends the batch notice to the window; false (nothing sent) when the list is empty or
    // there is no window.
    bool Send(HWND wnd) const;

private:
    StkArray m_stks;
    std::set<const CStk*> m_listed;
};

CStkChangeList& GetStkChangeList();
