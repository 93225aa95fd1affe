// Helpers of the formula tests: archives over memory, sample formulas and their code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formulas/Formula.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "Wfl/FncInstr.h"

namespace fmltest {

// The inner block destroys the archive before the file length is read, so bytes the archive still
// buffers have reached the file by then. Measuring the file while the archive lives could give a
// result that is too short.
inline std::vector<BYTE> Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    // An empty vector may return a null data pointer, and there is nothing to read in that case.
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The bytes come in by value, so the memory file works on a private buffer that lasts for the
// whole call and the caller's vector cannot change. The archive is declared after the file and is
// therefore destroyed first.
inline void Load(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

inline std::vector<BYTE> StoreFormula(CFormula& f)
{
    return Store([&](CArchive& ar) { f.Serialize(ar); });
}

inline tagFNC_INSTR Instr(std::int32_t code, std::uint32_t operand = 0)
{
    return tagFNC_INSTR{code, operand};
}

// Code of "A:=P0; OUT:A*2;" with one parameter: symbols P0 (param), A (variable), OUT (line).
inline std::vector<tagFNC_INSTR> SampleCode()
{
    // The constant goes in through SetFloat, because the operand field itself is an unsigned
    // integer.
    tagFNC_INSTR two = Instr(OP_PUSHNUM);
    two.SetFloat(2.0f);
    // Operands count from zero. The first store has 1 | 1 << 16 = 0x10001: its low half, 1, is the
    // index OP_LOADVAR uses to read A back. The store to OUT has plain index 2. The jump at
    // position 6 carries 7, the position of the last instruction.
    return {Instr(OP_PUSHPARAM, 0), Instr(OP_STORE, 1 | (1u << 16)), Instr(OP_LOADVAR, 1), two,
            Instr(OP_MUL), Instr(OP_PUSHSTR, 0), Instr(OP_JUMP, 7), Instr(OP_STORE, 2)};
}

// Fills every stored field of the base record with something recognisable.
inline void FillFormula(CFormula& f, const std::string& name)
{
    f.m_strName = name;
    f.m_strShortcut = "SC";
    f.m_strDescription = "說明文字";
    // The import test compares against this number: it expects an imported formula to carry a
    // later stamp.
    f.m_tStamp = 1700000000;
    for (int i = 0; i < 20; ++i)
        f.m_abReserved[i] = static_cast<BYTE>(i + 1);
    f.m_strExtra = "extra";
    f.m_dwTag1 = 0x1234;
    f.m_dwTag2 = 0x5678;
    f.m_dwTag3 = 0x0BAD;
    f.m_strSource = "A:=P0;\r\nOUT:A*2,COLORRED;{註釋}";
    // Here the separator follows each entry, the last one included. In the variable names below it
    // also stands in front, which makes the first entry empty.
    f.m_strLiterals = std::string("字串") + kFormulaListSeparator + "two" + kFormulaListSeparator;
    f.m_strVarNames = std::string(1, kFormulaListSeparator) + "A" + kFormulaListSeparator;
    f.m_strScripts = std::string("x=1") + kFormulaListSeparator;
    f.m_nCalcBars = 30;
    f.m_nParamCount = 1;
    f.m_strParamName[0] = "P0";
    f.m_aParam[0] = {12.0f, 2.0f, 100.0f, 1.0f};
    f.m_strParamGuide = "guide";
    f.m_strUsage = "用法";
    f.m_strGroup = "均線";
    f.m_dwDisplayFlags = 5;
    f.m_wCodeFlags = 0x20;
    f.m_wExcludedPeriods = 0x0C;
    f.m_nDefaultPeriod = 9;
    const std::vector<tagFNC_INSTR> code = SampleCode();
    f.SetCode(code.data(), static_cast<int>(code.size()));
    f.m_pSymbolMap = {0x10000, 0};
    auto line = std::make_unique<CFormulaResultItem>();
    line->m_strName = "OUT";
    line->m_nLineStyle = 2;
    line->m_nLineAttr = -3;
    line->m_nLineWidth = 2;
    line->m_nLineAttr2 = 4;
    line->m_crColor = 255;
    line->m_nDrawFlag = 1;
    line->m_dwExtra = 7;
    // The result list takes over the item, so line is null from here on.
    f.m_aResults.push_back(std::move(line));
    auto ref = std::make_unique<tagREFRERNCE>();
    ref->strFirst = "MACD";
    ref->strSecond = "DIF";
    f.m_aRefs.push_back(std::move(ref));
}

}  // namespace fmltest

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fmltest {

// Little-endian bytes written by hand, to build files from their layout.
class ByteWriter {
public:
    ByteWriter& U8(BYTE v) { m_bytes.push_back(v); return *this; }
    // The multi-byte writers copy the value's own memory, so the output is little-endian only on a
    // little-endian host. Each writer returns the object, which lets a whole record be written as
    // one chain.
    ByteWriter& U16(WORD v) { return Raw(&v, 2); }
    ByteWriter& I32(int v) { return Raw(&v, 4); }
    ByteWriter& U32(DWORD v) { return Raw(&v, 4); }
    ByteWriter& F32(float v) { return Raw(&v, 4); }
    // The archive's short string form: one length byte, then the bytes.
    ByteWriter& Str(const std::string& s) { U8(static_cast<BYTE>(s.size())); return Raw(s.data(), s.size()); }
    // Unlike Str, this writes no length in front, so a reader must know the size from elsewhere.
    ByteWriter& Bytes(const std::string& s) { return Raw(s.data(), s.size()); }
    // A zero-padded fixed field.
    ByteWriter& Field(const std::string& s, size_t n)
    {
        // Longer text is cut and shorter text padded: "AB" with n = 4 gives 41 42 00 00. Text of n
        // bytes or more leaves no terminating zero.
        std::string f = s.substr(0, n);
        f.resize(n, '\0');
        return Bytes(f);
    }
    ByteWriter& Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    // Overwrites four bytes that were already written, so at + 4 must not exceed Size(). Nothing
    // is inserted and later offsets stay as they are.
    void PutI32At(size_t at, int v) { std::memcpy(&m_bytes[at], &v, 4); }
    size_t Size() const { return m_bytes.size(); }
    // The reference is good only while the writer lives. Passing it on from a temporary writer
    // works within the same full expression.
    const std::vector<BYTE>& Data() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// A unique temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false when the folder already exists, and then another random
        // name is tried. Other failures throw and so end the loop.
        do {
            // The path ends in a slash because operator/ merely joins strings: "x/" and "a.fal"
            // give "x/a.fal".
            m_path = (base / ("lwformulas-" + std::to_string(random()))).string() + "/";
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The overload with an error code reports failure without a filesystem exception, which
        // must not leave a destructor.
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

inline std::vector<BYTE> ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fmltest

#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace fmltest {

// The texts of the message boxes and questions recorded since the sink was last cleared.
inline std::vector<std::string> RecordedMessages()
{
    std::vector<std::string> out;
    // Recorded calls of other kinds are skipped and the order is kept, so index 0 is the first
    // text shown.
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox || call.kind == CRecordingUiSink::Kind::Question)
            out.push_back(call.text);
    return out;
}

// Adds a formula of that kind with paramCount parameters (defaults 1, 2, ...) to the tree.
inline CFormula* AddNamedFormula(CFormulaTree& tree, int kind, const std::string& name, int paramCount = 0)
{
    CFormula* f = CFormulaType::CreateFormula(kind);
    f->m_strName = name;
    f->m_nParamCount = static_cast<WORD>(paramCount);
    // Parameter i gets default i + 1, so paramCount must fit the formula's fixed parameter array.
    for (int i = 0; i < paramCount; ++i)
        f->m_aParam[i].fDefault = static_cast<float>(i + 1);
    // With FALSE the tree takes over the new object, so callers use the returned pointer and do
    // not delete it.
    return tree.AddFormula(f, kind, FALSE);
}

}  // namespace fmltest
