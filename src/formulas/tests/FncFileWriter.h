// Older binary formula files (".fnc") for the tests, laid out field by field: records of any
// kind code with a name, flags, source and the sample code.
#pragma once

#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "formulas/FormulaPort.h"

namespace fmltest {

struct FncRecord {
    int kindCode = 4;
    std::string name = "F";
    bool system = false;
    WORD excluded = 0;
    bool codeOnly = false;
    std::string source = "OUT:CLOSE;";
    std::vector<tagFNC_INSTR> code = SampleCode();
};

// One record of an older binary file, laid out field by field.
inline void WriteFncRecord(ByteWriter& w, const FncRecord& r)
{
    w.Field("", 6);
    w.U16(static_cast<WORD>((r.system ? 0x8000 : 0) | (r.excluded << 3)));
    w.I32(r.kindCode).Field(r.name, 10).I32(0).I32(r.codeOnly ? 1 : 0);
    w.I32(0x00010001);  // one parameter (low 16 bits)
    w.F32(1).F32(100).F32(12).F32(1).Field("N", 16);
    w.I32(1).U8(2).U8(0xFF).U8(1).U8(3).I32(0x0000FF).Field("OUT", 16);
    w.I32(static_cast<int>(r.code.size())).Raw(r.code.data(), r.code.size() * sizeof(tagFNC_INSTR));
    w.I32(1).Field("MA", 10).Field("MA1", 16);
    if (r.kindCode == 4) {
        w.I32(2).F32(20).F32(80).Field("", 20);
    } else if (r.kindCode == 1) {
        w.I32(1).F32(0.05f).I32(1).F32(0.2f).I32(6).F32(0.1f).I32(0).F32(0.03f);
    } else {
        w.Field("", 32);
    }
    w.I32(4).Bytes("desc");
    w.I32(static_cast<int>(r.source.size())).Bytes(r.source);
    w.I32(5).Bytes("usage");
    w.I32(0);
    w.U8(1).U8(2).U8(3).U8(4).U8(0);
    w.I32(5).Bytes("guide");
    w.I32(3).Bytes("grp");
    w.I32(9);
    w.I32(0).I32(0).I32(0).I32(0).I32(1).I32(4).Bytes("lit\xFF");
}

inline std::vector<BYTE> FncFile(const std::vector<FncRecord>& records, DWORD signature = kFncSignature)
{
    ByteWriter w;
    w.I32(kFncHeaderSize).U32(signature).I32(static_cast<int>(records.size())).I32(0);
    const size_t table = w.Size();
    for (size_t i = 0; i < records.size(); ++i)
        w.I32(0);
    for (size_t i = 0; i < records.size(); ++i) {
        w.PutI32At(table + 4 * i, static_cast<int>(w.Size()));
        WriteFncRecord(w, records[i]);
    }
    return w.Data();
}

}  // namespace fmltest
