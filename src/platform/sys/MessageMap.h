// Message maps: a static table of entries per class, searched in order from the most derived
// class to its bases; the first entry that matches handles the message. Each entry calls its
// handler through a small thunk, so handlers keep their own signatures. Handlers are named by
// their member name without the class: ON_MESSAGE(WM_DATAWND_DATA, OnUserData).
#pragma once

#include "platform/sys/WinMessages.h"

class CCmdTarget;

// Command codes of WM_COMMAND routing: a command proper, and the query that fills a CCmdUI.
constexpr UINT CN_COMMAND = 0;
constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFF;

// Calls one handler: the target, the message's parameters, the command id and the extra
// argument of the routing (the CCmdUI of an update query).
using AFX_PMSGTHUNK = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT nID,
                                  void* pExtra);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND for command entries
    UINT nCode;     // command or notification code; 0 for plain messages
    UINT nID;       // first command id (0 for plain messages)
    UINT nLastID;   // last command id of a range
    AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;     // ends with an entry whose pfn is null
};

// Filled by a probing OnCmdMsg instead of calling the handler.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

#define DECLARE_MESSAGE_MAP()                      \
protected:                                         \
    static const AFX_MSGMAP* GetThisMessageMap();  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                  \
            {0, 0, 0, 0, nullptr}};                                                        \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};     \
        return &map;                                                                       \
    }

// LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                               \
    {message, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT { \
         return static_cast<ThisClass*>(t)->memberFxn(w, l);                         \
     }},

// void memberFxn(WPARAM, LPARAM): a message posted to the thread (no window).
#define ON_THREAD_MESSAGE(message, memberFxn)                                        \
    {message, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->memberFxn(w, l);                                \
         return 0;                                                                   \
     }},

// void memberFxn()
#define ON_COMMAND(id, memberFxn)                                                              \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id),                     \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {                               \
         static_cast<ThisClass*>(t)->memberFxn();                                              \
         return 0;                                                                             \
     }},

// void memberFxn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast),                 \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT nID, void*) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->memberFxn(nID);                                           \
         return 0;                                                                             \
     }},

// void memberFxn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                    \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(id),           \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void* p) -> LRESULT {                             \
         static_cast<ThisClass*>(t)->memberFxn(static_cast<CCmdUI*>(p));                       \
         return 0;                                                                             \
     }},

// void memberFxn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                      \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(idLast),       \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void* p) -> LRESULT {                             \
         static_cast<ThisClass*>(t)->memberFxn(static_cast<CCmdUI*>(p));                       \
         return 0;                                                                             \
     }},

// int OnCreate(LPCREATESTRUCT): -1 refuses the creation.
#define ON_WM_CREATE()                                                                         \
    {WM_CREATE, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT {        \
         return static_cast<ThisClass*>(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l));     \
     }},

// void OnDestroy()
#define ON_WM_DESTROY()                                                                        \
    {WM_DESTROY, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {         \
         static_cast<ThisClass*>(t)->OnDestroy();                                              \
         return 0;                                                                             \
     }},

// void OnClose()
#define ON_WM_CLOSE()                                                                          \
    {WM_CLOSE, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {           \
         static_cast<ThisClass*>(t)->OnClose();                                                \
         return 0;                                                                             \
     }},

// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER()                                                                          \
    {WM_TIMER, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {         \
         static_cast<ThisClass*>(t)->OnTimer(static_cast<UINT_PTR>(w));                        \
         return 0;                                                                             \
     }},
