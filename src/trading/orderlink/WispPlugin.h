/* Trade plug-ins: what the program and a trade plug-in hand each other. A header for plug-in
 * authors as well: plain C, laid out in docs/formats/trade-plugin.md.
 *
 * A trade plug-in is a shared object directly in the installation's Plugins folder, registered
 * under System\Plugins\<key> with "name", "path" (its plain file name) and "autorun". It exports
 *
 *     const WISP_PLUGIN_OBJECT* WispGetPluginObject(int32_t zero, int32_t one);
 *
 * which the program calls with 0 and 1 once the object is loaded. The object's GetInterface gives
 * its interfaces by number (1 control, 2 market, 3 data, 7 window) or null; every interface is a
 * table of functions in a fixed slot order, each called with the interface itself as `self`; a
 * null function is never called. Texts are UTF-8 and NUL-terminated, and, like the blocks, valid
 * for the call only. A plug-in may throw no exception out of a call (one thrown is caught and the
 * call counts as failed); a crash inside it ends the program.
 *
 * A plug-in runs inside the program with the program's rights: everything the user may do, it
 * may do. Event 1008 hands the program the quote server's login name and password.
 *
 * Functions of interface 3 that answer data requests run on the thread that asks the quote
 * driver for data, with the plug-in list locked: from there a plug-in posts to the program's
 * windows and never sends (a sent message would wait on the locked list). Event 1 (close me)
 * frees the plug-in's library: it is posted, never sent, so that no code of the plug-in is
 * running when it goes.
 */
#ifndef LANWISP_WISP_PLUGIN_H
#define LANWISP_WISP_PLUGIN_H

#include <stdint.h>

#define WISP_PLUGIN_VERSION 1

/* Interface numbers. */
#define WISP_PLUGIN_CONTROL_ID 1
#define WISP_PLUGIN_MARKET_ID 2
#define WISP_PLUGIN_DATA_ID 3
#define WISP_PLUGIN_WINDOW_ID 7

/* What plug-ins send the main frame with SendMessage as WM_PLUGIN_EVENT (wParam the code). */
#define WISP_WM_PLUGIN_EVENT 0x052C
#define WISP_WM_DRIVER_NOTIFY 0x8100

/* A window of the program: its id and the calls that reach it from any thread of the plug-in.
 * SendMessage waits for the window's answer (a pointer in lParam may point to the caller's
 * stack); PostMessage returns at once (0 when the window is gone). */
typedef struct WISP_PLUGIN_WINDOW {
    uint32_t nSize;
    uint32_t hWnd;
    int32_t (*PostMessage)(uint32_t hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
    intptr_t (*SendMessage)(uint32_t hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
} WISP_PLUGIN_WINDOW;

/* The market data store, for Notify(1): a handle the plug-in keeps but never looks into. */
typedef struct WISP_PLUGIN_STORE WISP_PLUGIN_STORE;

#pragma pack(push, 1)

/* Setup's first block: 184 bytes, zero-filled. */
typedef struct PLUG_HOSTINFO {
    int32_t nSize;          /* 184 */
    int32_t nKind;          /* 61 */
    char cReserved1[20];
    char cReserved2[20];
    char szBuild[40];       /* "230612" */
    char szProduct[80];     /* "Lanwisp v5.2" */
    int32_t nZero;
    char cReserved3[12];
} PLUG_HOSTINFO;

/* One market of PLUG_MARKETS: 283 bytes. */
typedef struct PLUG_MARKET {
    char szCode[3];         /* the two-letter code */
    char szName[20];        /* cut at 19 bytes on a character boundary */
    char szF10Folder[260];  /* the company-information folder on disk, cut at 259 bytes */
} PLUG_MARKET;

/* Setup's second block: this head, nCount PLUG_MARKET in the store's order, one byte more;
 * nSize = nCount * 283 + 9. */
typedef struct PLUG_MARKETS {
    int32_t nSize;
    int32_t nCount;
} PLUG_MARKETS;

/* Setup's third block: 69940 bytes. */
typedef struct PLUG_PATHS {
    int32_t nSize;          /* 69940 */
    int32_t nCount;         /* 2 */
    char szInfoFolder[260]; /* the information folder on disk */
    char szNewsFolder[260]; /* the news folder on disk */
    char cRest[69412];
} PLUG_PATHS;

/* OnRequest's block. Kind 4 (size code 256): the day bars' count, 0, the volume of the last 20
 * and of the last 200 day bars; kind 3 (size code 512): only nValues[1], the five-minute bars
 * with volume among the last 50. */
typedef struct PLUG_REQUEST {
    int32_t nSizeCode;
    char szLabel[16];       /* market code and code, "TW2330" */
    int32_t nValues[4];
} PLUG_REQUEST;

/* The record of events 1002, 1003, 1005, 1007 and 2001: 92 bytes. */
typedef struct PLUG_EVENT {
    char cUnused[12];
    char szText[22];        /* a security ("TW2330"), a block name (1002), a market code (2001) */
    char szBlock[50];
    int32_t nNewWindow;
    int32_t nPeriod;
} PLUG_EVENT;

/* The record of event 1008: 92 bytes. */
typedef struct PLUG_EVENT_LOGIN {
    char cUnused[12];
    char szUser[40];
    char szPassword[40];
} PLUG_EVENT_LOGIN;

#pragma pack(pop)

typedef struct WISP_PLUGIN_OBJECT WISP_PLUGIN_OBJECT;
struct WISP_PLUGIN_OBJECT {
    uint32_t nSize;
    uint32_t nVersion;      /* WISP_PLUGIN_VERSION */
    void* pContext;         /* the plug-in's own */
    /* Stores the interface with that number in *result, or null. */
    void (*GetInterface)(const WISP_PLUGIN_OBJECT* self, int32_t id, const void** result);
};

/* Interface 1. */
typedef struct WISP_PLUGIN_CONTROL WISP_PLUGIN_CONTROL;
struct WISP_PLUGIN_CONTROL {
    void* pContext;
    void (*Slot0)(void);
    /* Right after loading, with the program's command line; 0: failure (the plug-in is freed). */
    int32_t (*Initialize)(const WISP_PLUGIN_CONTROL* self, const char* commandLine);
    /* Before the plug-in is freed: its event 1, the program's close, its removal from the list. */
    void (*Close)(const WISP_PLUGIN_CONTROL* self);
    void (*Slot3)(void);
    void (*Slot4)(void);
    /* Its identity: event 1 names the plug-in by it. */
    uint32_t (*GetIdentity)(const WISP_PLUGIN_CONTROL* self);
    void (*SetMainWindow)(const WISP_PLUGIN_CONTROL* self, const WISP_PLUGIN_WINDOW* frame);
    /* At every activation, with 1. */
    void (*Show)(const WISP_PLUGIN_CONTROL* self, int32_t show);
};

/* Interface 2. */
typedef struct WISP_PLUGIN_MARKET WISP_PLUGIN_MARKET;
struct WISP_PLUGIN_MARKET {
    void* pContext;
    void (*Slot0)(void);
    /* what 1: value is the WISP_PLUGIN_STORE*; what 2: the label (const char*) of the security
     * of the active chart window. */
    void (*Notify)(const WISP_PLUGIN_MARKET* self, int32_t what, const void* value);
    /* The program reloaded securities or their data; with 1. */
    void (*Reload)(const WISP_PLUGIN_MARKET* self, int32_t reload);
};

/* Interface 3. */
typedef struct WISP_PLUGIN_DATA WISP_PLUGIN_DATA;
struct WISP_PLUGIN_DATA {
    void* pContext;
    void (*Slot0)(void);
    /* Where data notices go: the main frame, WISP_WM_DRIVER_NOTIFY and 4. */
    void (*RegisterNotify)(const WISP_PLUGIN_DATA* self, const WISP_PLUGIN_WINDOW* frame, uint32_t message,
                           int32_t kind);
    void (*Slot2)(void);
    void (*Slot3)(void);
    void (*Activate)(const WISP_PLUGIN_DATA* self, int32_t active);
    /* The program asks for a security's real-time data (request kind 1); now in seconds since 1970. */
    void (*OnRealtimeRequest)(const WISP_PLUGIN_DATA* self, const char* label, int64_t now);
    /* Request kinds 3 (five-minute bars) and 4 (day bars); reserved is 0. */
    void (*OnRequest)(const WISP_PLUGIN_DATA* self, int32_t kind, const PLUG_REQUEST* request, intptr_t reserved);
    /* At activation; the blocks are valid for the call only. */
    void (*Setup)(const WISP_PLUGIN_DATA* self, const PLUG_HOSTINFO* host, const PLUG_MARKETS* markets,
                  const PLUG_PATHS* paths);
    /* Request kind 5 (company information). */
    void (*OnRequest5)(const WISP_PLUGIN_DATA* self, const char* label);
    /* The data manager cleared the security's stored data. */
    void (*OnDataCleared)(const WISP_PLUGIN_DATA* self, const char* label);
};

/* Interface 7. */
typedef struct WISP_PLUGIN_WINDOW_IF WISP_PLUGIN_WINDOW_IF;
struct WISP_PLUGIN_WINDOW_IF {
    void* pContext;
    void (*Slot0)(void);
    /* At every activation, with an empty text. */
    void (*Open)(const WISP_PLUGIN_WINDOW_IF* self, const char* text);
    /* At the program's close when the plug-in has no interface 1. */
    void (*Close)(const WISP_PLUGIN_WINDOW_IF* self);
    void (*Slot3)(void);
    void (*Slot4)(void);
    void (*Slot5)(void);
    void (*SetMainWindow)(const WISP_PLUGIN_WINDOW_IF* self, const WISP_PLUGIN_WINDOW* window);
};

typedef const WISP_PLUGIN_OBJECT* (*WISP_GET_PLUGIN_OBJECT)(int32_t zero, int32_t one);

#endif
