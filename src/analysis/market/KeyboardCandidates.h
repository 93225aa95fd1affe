// CKeyboardCandidates: the rows of one keyboard wizard, from its window's opening to its close.
// The first typed character offers the candidates (securities, formulas, blocks, templates,
// layouts, periods, chart types, rankings, commands) under the kinds the caller accepts; the
// whole typed text picks the rows shown, matched, ordered and cut to 100. A window over it only
// hands it the typed text and shows GetShown.
// Rows are records of the run-wide pool, so one wizard lives at a time. They point into the
// program's store, formula library and template list, which must not change while it lives.
// User-interface thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/market/KeyboardItem.h"
#include "platform/base/WinTypes.h"

class CKeyboardCandidates {
public:
    static constexpr int kMaxShown = 100;
    static constexpr size_t kMaxTextChars = 16;
    static constexpr size_t kMaxLabelBytes = 79;

    // nItemFlags: the KBD_ kinds the caller accepts. Fuzzy matching follows the option.
    explicit CKeyboardCandidates(int nItemFlags);
    ~CKeyboardCandidates();
    CKeyboardCandidates(const CKeyboardCandidates&) = delete;
    CKeyboardCandidates& operator=(const CKeyboardCandidates&) = delete;

    // The window opens on the characters typed before it: the first one's rows, all shown and
    // ordered against the whole text. The number shown.
    int Open(std::string_view typed);
    // The edit box's text changed: false when it is empty (the wizard closes as cancelled). A
    // single character builds its rows anew; a longer text narrows the first one's rows.
    bool OnTextChanged(std::string_view text);
    // Confirmed with no row chosen: the typed text as a period, when the caller accepts typed
    // periods, with the program's multi-period options set for it. The period command for the
    // main window, 0 for none.
    UINT ApplyTypedPeriod() const;

    // The typed text (UTF-8, cut to 16 characters) that rows are matched and ordered against.
    void SetText(std::string_view text);
    const std::string& GetText() const { return m_strText; }
    // Appends the rows the first typed character offers: a byte (a lower-case letter counts as
    // upper case), the first of two for a double-byte character, which turns fuzzy matching on.
    void BuildCandidates(BYTE ch);
    // Fills every candidate's code and name from its label.
    void SplitCandidates();
    // The shown rows anew: every candidate, or (bFilter) those whose code or name matches the
    // typed text or "$" and the text; ordered, at most 100. The number shown.
    int FilterCandidates(bool bFilter);
    // Empties both lists and lets go of the securities.
    void ClearCandidates();
    // Whether str matches the first len bytes of pattern ('?' any byte), or with fuzzy matching
    // holds the whole pattern; false for len 0 or less and for a str shorter than len.
    bool MatchText(std::string_view str, std::string_view pattern, int len) const;
    // Below 0 when a is shown before b: exact code, exact name, code prefix, name prefix, then
    // the code's bytes, then the order made; 0 only for the same row.
    int CompareKeyboardItems(const tagKEYBD_ITEM& a, const tagKEYBD_ITEM& b) const;
    // The next pool record, emptied.
    tagKEYBD_ITEM* NewItem();

    int GetItemFlags() const { return m_nItemFlags; }
    bool IsFuzzy() const { return m_bFuzzy; }
    int GetCandidateCount() const { return static_cast<int>(m_candidates.size()); }
    const tagKEYBD_ITEM* GetCandidate(int i) const { return m_candidates[static_cast<size_t>(i)]; }
    int GetShownCount() const { return static_cast<int>(m_shown.size()); }
    const tagKEYBD_ITEM* GetShown(int i) const { return m_shown[static_cast<size_t>(i)]; }

private:
    struct tagRANKED;

    bool Accepts(int kind) const { return (m_nItemFlags & kind) != 0; }
    tagKEYBD_ITEM* AddRow(int kind, int value, std::string_view label);
    void AddPeriodRows(BYTE ch);
    void AddQuoteAnalysisRow(BYTE ch);
    void AddCommandRows(BYTE ch);
    void AddBlockPairRows(BYTE ch);
    void AddChartTypeRows(BYTE ch);
    void AddOwnListRow(BYTE ch);
    void AddTemplateRows(BYTE ch);
    void AddLayoutRows(BYTE ch);
    void AddFormulaRows(BYTE ch);
    void AddStkRows(BYTE ch);
    void AddStkRowsByName();
    void AddShortcutBlockRows(BYTE ch);
    // A code or shortcut (UTF-8) whose 950 form the character begins, or in fuzzy mode is in.
    bool ShortcutOffers(const std::string& shortcut, BYTE ch) const;
    int OrderRank(const tagKEYBD_ITEM& row) const;
    static int CompareRanked(int rankA, const tagKEYBD_ITEM& a, int rankB, const tagKEYBD_ITEM& b);

    int m_nItemFlags;
    bool m_bFuzzy;
    int m_nTaken = 0;           // pool records taken since the window opened
    std::string m_strText;      // UTF-8
    std::string m_strText950;   // its 950 bytes, which rows are matched against
    std::string m_strUpper950;  // and upper-cased, which codes are ordered against
    std::vector<tagKEYBD_ITEM*> m_candidates;
    std::vector<tagKEYBD_ITEM*> m_shown;
};
