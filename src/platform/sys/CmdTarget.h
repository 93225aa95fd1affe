// Root of the classes that handle messages and commands through a message map (windows,
// threads). A class adds DECLARE_MESSAGE_MAP() to its body and BEGIN/END_MESSAGE_MAP to its
// .cpp; its map chains to its base's. Used on one thread at a time.
#pragma once

#include "platform/base/Object.h"
#include "platform/sys/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Routes a command (CN_COMMAND) or an update query (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI)
    // to this object's map. With pHandlerInfo it only reports the handler it would call.
    // TRUE when an entry matched. Frames and views override it to route further.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry, searching this class's map and then its bases', that matches the
    // message, code and id (ranges included); null when none does.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage,
                                                    UINT nCode, UINT nID);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
