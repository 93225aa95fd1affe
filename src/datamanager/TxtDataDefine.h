// CTxtDataDefine: one text data source: where a value stands in every security's company
// profile text (after which keyword, between which markers, a number or a text) and where the
// collected values go (a self-defined set or a finance value). Its record lives in TxtData.DFN
// (docs/formats/txtdata.md). Texts are searched in UTF-8, so no match begins inside a
// character; positions and lengths are given in characters. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "datamanager/SelfDataDefine.h"
#include "foundation/BaseObject.h"

class CTxtDataDefine : public CBaseObject {
    DECLARE_SERIAL(CTxtDataDefine)
public:
    enum EValueType : int { kNumber = 0, kString = 1 };
    enum ETarget : int { kToSelfData = 0, kToFinance = 1 };
    static constexpr UINT kRecordVersion = 0x100;
    static constexpr int kFinanceFields = 56;

    void Serialize(CArchive& ar) override;

    // Cuts the value out of one text: true when the keyword was found (an empty value counts),
    // with the found position and the value length recorded. Numbers lose their "," and are
    // read in the C locale (nothing readable: 0), then multiplied.
    bool ExtractValue(const std::string& text, double& number, std::string& value);

    // Runs ExtractValue over every security's company text with the progress window (left
    // open for the caller): the numbers or strings found. A cancel keeps what was found.
    void CollectValues();
    // Puts the collected values where the definition says: each security's finance value
    // (market marked changed), or the set's values replaced and its file written. False when
    // nothing could be stored (no set) or the set's file could not be written.
    bool StoreValues(CSelfDataDefine* set);
    // The whole collection: values, then the review (skipped when storeNow), storing, the
    // views' reload. Defined with the dialogs, as the review is one.
    void Collect(bool storeNow);
    // The self-defined set a kToSelfData definition fills; null when none.
    CSelfDataDefine* FindTargetSet() const;

    std::string m_strName;
    std::string m_strDescription;
    std::string m_strKeyword;
    std::string m_strSearchStart;
    std::string m_strSearchEnd;
    std::string m_strRelativePos;  // kept in the file, not used
    int m_nValueType = kNumber;
    float m_fMultiplier = 1.0f;
    int m_bLineStart = 0;          // kept in the file, not used
    int m_bToLineEnd = 0;
    int m_nTarget = kToSelfData;
    std::string m_strSeriesName;
    int m_nFinanceField = 0;       // 0..55: the finance value m_nFinanceField + 1

    std::vector<tagSDZSZ_DATA> m_aNumbers;
    std::vector<tagSDZSTR_DATA> m_aStrings;
    int m_nFoundPos = 0;
    int m_nValueLength = 0;

private:
    // The end of the value that starts at v, not past end.
    size_t ValueEnd(const std::string& text, size_t v, size_t end) const;
    void StoreFinance();
    bool StoreSet(CSelfDataDefine& set);
};
