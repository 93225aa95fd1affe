// CPattern: a K-line pattern that the pattern match (MatchPattern) looks for: its kind (0: the
// bars of a range of one security's chart; 1: a hand-drawn curve, its points kept as the bars'
// closes), the times of its first and last bar, the security, its own copy of the bars, its name
// and the three values a pattern condition starts from. The pattern tree (CPatternTree) owns it through a shared handle;
// windows that show it keep weak ones. Its file is "<name>.ptn" in the pattern folder
// (docs/formats/patterns.md). User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"

class CPattern : public CBaseObject {
    DECLARE_SERIAL(CPattern)

public:
    enum { kRangeKind = 0, kHandDrawnKind = 1 };
    static constexpr const char* kFileExt = "ptn";
    static constexpr int kMaxBars = 100000;
    // The values a pattern condition keeps with it: the required match degree in per cent first.
    static constexpr int kValueCount = 3;
    static constexpr float kDefaultMatchDegree = 80.0f;

    CPattern() = default;
    ~CPattern() override = default;
    CPattern(const CPattern& other);
    CPattern& operator=(const CPattern& other);

    // A name that names the pattern's file: a bare file name (no folder, no "..").
    static bool IsValidName(const std::string& name);
    // folder + name + ".ptn"; the folder ends in a separator.
    static std::string FilePath(const std::string& folder, const std::string& name);

    // Kind 0 over bars first..last (cut to the array): their times, the security and a copy.
    void TakeRange(const StkHandle& stk, const CStkHisData& bars, int first, int last);

    // Writes the file into the folder (created when missing), replacing an older one whole;
    // false for a name that is not a bare file name or a failed write.
    bool Save(const std::string& folder) const;
    // Reads a file Save wrote; false (the pattern unchanged) for a damaged or foreign file.
    bool Load(const std::string& path);
    // The security's label as the file keeps it (the handle's when there is one).
    std::string GetStkLabel() const;
    // In periods: the curve's points or the source sample's bars.
    int GetLength() const { return m_bars.GetCount(); }
    bool IsHandDrawn() const { return m_nKind == kHandDrawnKind; }
    // One "%s, 權重%.1f%%\r\n" line per item the match weighs: the closes (the curve's points),
    // weighed whole.
    std::string GetWeightsText() const;

    int m_nKind = 0;
    time32_t m_tFrom = 0;
    time32_t m_tTo = 0;
    StkHandle m_stock;
    std::string m_strStkLabel;  // read from a file whose security is not looked up
    CStkHisData m_bars;
    std::string m_strName;
    // Kept from file version 2 on; a version-1 file loads with the defaults.
    float m_fValues[kValueCount] = {kDefaultMatchDegree, 0.0f, 0.0f};
};
