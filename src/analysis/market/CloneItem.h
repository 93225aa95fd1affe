// CCloneItem: a K-line pattern template, a named stretch of one security's bars kept as a model
// of a price and volume shape, in "<name>.KTP" of the template folder (docs/formats/templates.md).
// Its name is a plain file name, checked wherever a file is named after it. The item owns its
// bars. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"

class CArchive;
class CStkHisData;

class CCloneItem : public CBaseObject {
    DECLARE_SERIAL(CCloneItem)

public:
    static constexpr const char* kExtension = "KTP";
    static constexpr int kSystemFileType = -70;  // read only: such a template is a system one
    static constexpr UINT kItemVersion = 0x101;  // 0x100 and below: 12-byte security keys
    static constexpr int kMaxBars = 500000;      // a larger stored count reads as none
    // Field codes of GetValues.
    enum { kOpen, kHigh, kLow, kClose, kVolume, kAmount, kFieldCount };

    CCloneItem();  // start and end now, nothing else
    ~CCloneItem() override;
    CCloneItem(const CCloneItem&) = delete;
    CCloneItem& operator=(const CCloneItem&) = delete;

    // The template folder, ending in a separator; empty before the program's paths are built.
    static std::string GetFolder();
    // A plain file name: no separator, no "..", none of the characters file names refuse.
    static bool IsValidName(const std::string& name);

    // Writes the file; 0 after the write-error message when it cannot be written, or without a
    // valid name. A file of that name that this template was not read from is set aside as
    // ".err" first.
    int Save();
    // Reads the file of the name set before; 1 when the template then has a known security and
    // bars. A file that cannot be read in full (its message shown), of another kind, of a newer
    // version (its message shown) or holding an invalid name gives 0 and leaves this template
    // as it was.
    int Load();
    // dst[0..m-1] = the field of the last m bars, oldest first, m = min(n, bar count); the rest
    // of dst is left as it is, and so is all of it for an unknown field.
    void GetValues(float* dst, int nField, int n) const;

    // "<folder><name>.KTP"; empty for an invalid name or before the paths are built.
    std::string GetFilePath() const;
    int GetBarCount() const;
    // The bars become a copy of the source's (none for null or empty).
    void SetBars(const CStkHisData* source);
    const CStkHisData* GetBars() const { return m_pHisData.get(); }

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strDesc;
    time32_t m_tStart;
    time32_t m_tEnd;
    StkHandle m_spStk;
    bool m_bSystem = false;  // read from a system template file; not stored

private:
    void StoreItem(CArchive& ar) const;
    void LoadItem(CArchive& ar);

    std::unique_ptr<CStkHisData> m_pHisData;
    std::string m_strOwnFile;  // the file this template was read from or written to
};
