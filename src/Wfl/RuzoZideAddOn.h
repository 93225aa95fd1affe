/* The time-pipe add-on: what the program hands to the add-on library Plugins/RuzoZide/RuzoZide.so
 * and the entries it looks for there. A header for add-on authors as well: plain C, fixed-width
 * fields, laid out in docs/formats/ruzozide.md. The record grows only at its end, with nSize and
 * nVersion telling what a given program offers.
 *
 * Entries of the library (each may be missing):
 *   int  NewRuzoZide(tagRUZOZIDE_HOST* host);         opens the view of one pipe
 *   void RecalcRuzoZide(void);                        the history replay moved on
 *   void RuzoZideDataChanged(uint64_t tickCount);     new quotes arrived
 *   const char* GetRuzoZideStk(int index);            labels the add-on shows, null after the last
 */
#ifndef LANWISP_RUZOZIDE_ADDON_H
#define LANWISP_RUZOZIDE_ADDON_H

#include <stdint.h>

#define RUZOZIDE_HOST_VERSION 2  /* 2: KeyboardChar */
#define RUZOZIDE_FRAMES 21    /* month, week, day, 120 .. 1 minutes */
#define RUZOZIDE_PERIODS 16   /* the periods of the quick matrix */
#define RUZOZIDE_SELECTORS 3

/* The add-on's settings, kept in RuzoZide.prm; the add-on may change them while the program runs. */
typedef struct tagRUZOZIDE_PARAMS {
    int32_t nSelectors[RUZOZIDE_SELECTORS];  /* 0 .. 2 each */
    int32_t nPeriods[RUZOZIDE_PERIODS];      /* -3 month, -2 week, -1 day, else minutes */
} tagRUZOZIDE_PARAMS;

/* The readings of one pipe after a recalculation; every cell starts as the no-value float
 * 1.1754944e-38 (bits 0x00800000). "Last" is the last bar of a frame, "previous" the one before. */
typedef struct tagRUZOZIDE_RESULTS {
    int32_t nComputed;     /* 1 after a recalculation */
    float fPrice;          /* latest price and volume of the security */
    float fVolume;
    int32_t nDecimals;     /* its price decimals */
    int64_t tDataTime;     /* seconds since 1970: the last day bar's, then the last 5-minute bar's */
    int32_t nFrames[RUZOZIDE_FRAMES];  /* -3, -2, -1, 120, 90, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 4, 3, 2, 1 */
    float fClose[RUZOZIDE_FRAMES];
    /* Halving line: two bars and one bar before the end, the high at its last downward cross, the
     * low at its last upward cross, and a spare cell. */
    float fHalving[RUZOZIDE_FRAMES][5];
    /* Weighted close projections: the three one bar earlier, then the three at the last bar. */
    float fProjection[RUZOZIDE_FRAMES][6];
    /* TPKDJ: K, D, the K and D levels on the previous values, the K and D levels on the last
     * values, previous K, previous D. */
    float fKdj[RUZOZIDE_FRAMES][8];
    /* TPRSI lines 0-1, TPMACD 0-2, TPWAMS 0-3 last, then the same previous. */
    float fOscillators[RUZOZIDE_FRAMES][18];
    float fWl[RUZOZIDE_FRAMES][16];    /* TPWL lines 0-7 last, then previous */
    float fCdp[RUZOZIDE_FRAMES][5];    /* TPCDP lines 0-4 last */
    float fTldw[RUZOZIDE_FRAMES][10];  /* TPTLDW lines 0-4 last, then previous */
    int32_t nSelectors[RUZOZIDE_SELECTORS];  /* the settings the pipe was made with */
    int32_t nPeriods[RUZOZIDE_PERIODS];
    /* Quick matrix: row p TPKDJ of period p (K, D, previous K, previous D); row 16 + p the
     * halving-line mark (55 or -45); row 32 + p the projection mark (10 or -90). */
    float fQuick[3 * RUZOZIDE_PERIODS][4];
} tagRUZOZIDE_RESULTS;

/* A recalculation's notices to the add-on's view. */
typedef void (*RuzoZideProgress)(void* viewData, int32_t position, int32_t range);
typedef void (*RuzoZideDone)(void* viewData, const char* title);

/* Handed to NewRuzoZide; valid until the add-on calls Close. The add-on fills the three view
 * fields. Calls come on the program's
 * user-interface thread unless the add-on makes them elsewhere (Recalc may run on any thread the
 * add-on chooses, one recalculation of a pipe at a time). */
typedef struct tagRUZOZIDE_HOST {
    uint32_t nSize;        /* sizeof(tagRUZOZIDE_HOST) of the program */
    uint32_t nVersion;     /* RUZOZIDE_HOST_VERSION */
    void* pPipe;           /* the program's pipe, passed back to every call */
    const tagRUZOZIDE_RESULTS* pResults;
    tagRUZOZIDE_PARAMS* pParams;  /* shared by every pipe */
    int32_t nIntervalMs;   /* the add-on calculation interval of the options */
    /* Recomputes (quick: the quick matrix only), stopping between frames once *keepRunning is 0
     * (the add-on clears it atomically), then clears it; returns 0. */
    int32_t (*Recalc)(void* pipe, int32_t* keepRunning, int32_t quick);
    /* Binds the security of that label (market code and code); 0 when there is none. */
    int32_t (*SetStock)(void* pipe, const char* label);
    /* The bound security's kind, price decimals, index unit and index parameter; always 1. */
    int32_t (*GetStkInfo)(void* pipe, int32_t* kind, int32_t* decimals, int32_t* unit, int32_t* parameter);
    /* Where the recalculation reports its progress and its end (the title holds the security's
     * code and name); the add-on sets them, null for none. */
    RuzoZideProgress pfnProgress;
    RuzoZideDone pfnDone;
    void* pViewData;
    /* The add-on is done with the pipe; the record is not used after it. */
    void (*Close)(void* pipe);
    /* A character typed in the add-on's view (keyFlags: its key message's flags, 0 when not
     * known) for the program's keyboard wizard; a security chosen there is bound to the pipe as
     * SetStock binds one. 1 when the wizard took the character, 0 when the view keeps it. */
    int32_t (*KeyboardChar)(void* pipe, uint32_t ch, uint32_t keyFlags);
} tagRUZOZIDE_HOST;

#endif
