// Small fixtures of the condition tests: formulas with named lines and parameters, records
// stored to and read from bytes, and a builder of hand-made record bytes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Wfl/DataArray.h"
#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

// A formula run's series: the values, valid from the first index given.
inline std::unique_ptr<CDataArray> MakeSeries(const std::vector<float>& values, int first = 0)
{
    auto data = std::make_unique<CDataArray>(static_cast<int>(values.size()), first);
    for (size_t i = 0; i < values.size(); ++i)
        (*data)[static_cast<int>(i)] = values[i];
    return data;
}

template <class T>
std::unique_ptr<T> MakeFormula(const char* name, std::initializer_list<const char*> lines,
                               std::initializer_list<float> params)
{
    auto formula = std::make_unique<T>();
    formula->m_strName = name;
    formula->m_nParamCount = static_cast<WORD>(params.size());
    int i = 0;
    for (float p : params)
        formula->m_aParam[i++].fDefault = p;
    for (const char* line : lines) {
        formula->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        formula->m_aResults.back()->m_strName = line;
    }
    return formula;
}

template <class T>
std::vector<BYTE> StoreBytes(T& record)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Reads the record from the bytes; false when they were not read to their end.
template <class T>
bool LoadBytes(std::vector<BYTE> bytes, T& record)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar);
    return file.GetPosition() == bytes.size();
}

class Bytes {
public:
    Bytes& I32(int v) { return Raw(&v); }
    Bytes& F32(float v) { return Raw(&v); }
    // A string of fewer than 255 bytes: its length byte and its bytes (CP950 text is passed as such).
    Bytes& Str(const std::string& s)
    {
        m_b.push_back(static_cast<BYTE>(s.size()));
        m_b.insert(m_b.end(), s.begin(), s.end());
        return *this;
    }
    // A comparison record: version 0x100 and its six fields.
    Bytes& Comparison(int line = 1, int compare = 0, float first = 0)
    {
        return I32(0x100).I32(line).I32(compare).I32(0).F32(first).I32(0).F32(0);
    }
    Bytes& Append(const Bytes& other)
    {
        m_b.insert(m_b.end(), other.m_b.begin(), other.m_b.end());
        return *this;
    }
    std::string Text() const { return std::string(m_b.begin(), m_b.end()); }
    std::vector<BYTE> m_b;

private:
    template <class T>
    Bytes& Raw(const T* v)
    {
        const auto* p = reinterpret_cast<const BYTE*>(v);
        m_b.insert(m_b.end(), p, p + 4);
        return *this;
    }
};
