// CFormula: one formula of the library (an indicator, exploration, trading system or candle
// pattern): identity, source, parameters, compiled code, output lines and display options, and
// its archive record, the unit of every formula file (docs/formats/formulas.md). The kinds are
// subclasses. A formula owns its code blocks, lines and references; its library (or whoever
// created it) owns the formula. Written on the user-interface thread only; worker threads may
// read a formula while nothing writes it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BaseObject.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaRef.h"
#include "formulas/FormulaResultItem.h"

// Default, range and optimisation step of one parameter.
struct tagFML_PARAM {
    float fDefault;
    float fMin;
    float fMax;
    float fStep;
};

constexpr int kMaxFormulaParams = 16;
constexpr int kFormulaRecordVersion = 270;       // the record version every save writes
constexpr int kFormulaInstrSize = 8;             // bytes of one instruction of the code
// The largest text or code block a record may carry, compressed or not (85,000 instructions).
constexpr size_t kFormulaWorkBufferSize = 680000;
constexpr char kFormulaListSeparator = '\xFF';  // ends each entry of the joined text lists
constexpr int kSymbolMapVariable = 0x10000;      // symbol map: OR'd into a variable's ordinal

class CFormula : public CBaseObject {
    DECLARE_SERIAL(CFormula)
public:
    CFormula();
    ~CFormula() override;
    CFormula(const CFormula&) = delete;
    CFormula& operator=(const CFormula&) = delete;

    // The record of this formula; a kind's Serialize calls it first, then stores its own part.
    // Damaged data raises CArchiveException; code whose checksum fails is dropped silently.
    void Serialize(CArchive& ar) override;
    // Every stored field but m_abReserved, plus m_bPersistent; deep copies of code, lines and
    // references. Not: m_bHot, m_bModified, m_nMenuId and the runner caches.
    virtual void CopyFrom(const CFormula& src);

    // Frees code, jump table and symbol map, and deletes all references and lines.
    void FreeCode();
    // Compresses n 8-byte instructions into m_pCode; returns the compressed size (below 1:
    // no code is kept).
    int SetCode(const void* instructions, int n);
    // Decompresses the code into buffer (room for maxInstructions); returns the instruction
    // count (0 without code or when the code does not fit).
    int GetCode(void* buffer, int maxInstructions) const;
    bool HasCode() const { return !m_pCode.empty(); }
    int GetCodeSize() const { return static_cast<int>(m_pCode.size()); }
    int GetLabelCount() const { return static_cast<int>(m_pLabels.size()); }
    int GetSymbolCount() const { return static_cast<int>(m_pSymbolMap.size()); }
    // A formula with code and no source: it runs but cannot be opened ("完全加密公式").
    bool IsCodeOnly() const { return HasCode() && m_strSource.empty(); }

    // Entry i of the joined lists; empty beyond the end.
    std::string GetLiteral(int i) const;
    std::string GetScriptText(int i) const;
    std::string GetVarName(int i) const;
    int GetLiteralCount() const;
    int GetScriptCount() const;
    // Empties the split caches; call after changing m_strLiterals, m_strVarNames or m_strScripts.
    void ClearListCaches();

    // m_strDescription when not empty, else m_strName.
    std::string GetDisplayName() const;
    // The name of output line index, "第%d條指標線" (counted from 1) when it has none.
    std::string GetLineTitle(int index) const;
    // Two lines: whether the code uses functions or references that look at future data, and
    // whether it holds script text or DLL calls. Binds the formula to the chart runner, so it
    // is for the user-interface thread.
    std::string GetCheckText() const;
    // Kind prefix "_" name: "TRAD_ABC".
    std::string GetKey() const;
    // "name=value " for each parameter, one value per parameter.
    std::string GetParamText(const float* values) const;
    // m_strShortcut = the pinyin initials of the name.
    void MakeShortcut();
    // Parameter combinations of an optimisation, at most 99999999.
    int GetParamComboCount() const;

    // Makes a shortcut code from a name. The foundation's pinyin initials are installed here;
    // until then the name's ASCII letters and digits, upper-cased, are used.
    using ShortcutMaker = std::string (*)(std::string_view name);
    static void SetShortcutMaker(ShortcutMaker maker);

    int m_nVersion = kFormulaRecordVersion;  // as read; saves write kFormulaRecordVersion
    int m_nType = FML_INDICATOR;
    std::string m_strName;
    std::string m_strShortcut;
    std::string m_strDescription;
    int m_tStamp = 0;           // last import (time_t); also masks two stored lengths
    BYTE m_abReserved[20] = {};
    std::string m_strExtra;
    int m_dwTag1 = 0;           // inputs of the code key
    int m_dwTag2 = 0;
    DWORD m_nPasswordHash = 0;  // CEncryptXOR::HashString of the password; 0 = none
    int m_dwTag3 = 0;           // mixed into the code checksum
    std::string m_strSource;    // empty for a code-only formula
    // The joined lists: UTF-8 entries, each ended by kFormulaListSeparator.
    std::string m_strLiterals;
    std::string m_strVarNames;  // may start with one extra separator
    std::string m_strScripts;

    WORD m_nCalcBars = 0;       // bars needed for the last output, 0 = all
    WORD m_nParamCount = 0;     // at most kMaxFormulaParams
    std::string m_strParamName[kMaxFormulaParams];
    tagFML_PARAM m_aParam[kMaxFormulaParams] = {};
    std::string m_strParamGuide;
    std::string m_strUsage;
    std::string m_strGroup;     // empty is shown and filed as kDefaultFormulaGroup
    int m_bSystem = 0;
    DWORD m_dwDisplayFlags = 0; // bit 0 hide axis lines, 1 recompute with the view, 2 limit coordinates
    WORD m_wCodeFlags = 0;      // set by the compiler
    WORD m_wExcludedPeriods = 0;  // bit k: period kind k not allowed
    int m_nDefaultPeriod = 8;

    // Compiled code. Sizes are the vectors' (the record's m_nCodeSize, m_nLabelCount and
    // m_nSymbolCount); FreeCode empties all three.
    std::vector<BYTE> m_pCode;          // the instructions, compressed
    std::vector<int> m_pLabels;         // jump targets of older records (jumps index into it)
    std::vector<int> m_pSymbolMap;      // per symbol after the parameters: output line index,
                                        // or kSymbolMapVariable | variable ordinal
    std::vector<std::unique_ptr<CFormulaResultItem>> m_aResults;  // output lines in order
    std::vector<std::unique_ptr<tagREFRERNCE>> m_aRefs;

    int m_bPersistent = 1;      // 0: imported for this run only, never written
    int m_bHot = 0;
    int m_bModified = 0;
    int m_bDataDependCache = 1;
    int m_bDataDependCached = 0;
    int m_nRunMark = 0;
    int m_nMenuId = -1;         // running number in the global library; menu command 60000 + it

private:
    struct SplitList {
        std::vector<std::string> entries;
        bool split = false;
    };
    std::string ListEntry(SplitList& cache, const std::string& text, bool skipLeading, int i) const;
    int ListCount(SplitList& cache, const std::string& text, bool skipLeading) const;
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);

    // Split caches of the three lists (never stored); filled on first use under the lock, as
    // worker threads read them while they run formulas.
    mutable std::mutex m_cacheLock;
    mutable SplitList m_aLiterals;
    mutable SplitList m_aVarNames;
    mutable SplitList m_aScripts;
};
