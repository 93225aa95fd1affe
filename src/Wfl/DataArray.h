// CDataArray: the formula engine's series of 32-bit floats, item 0 for the oldest bar, with a
// first valid index (-1: no item is valid). Owns its buffer, which grows but never shrinks.
// Not thread-safe; whoever creates an array owns it.
#pragma once

#include <cstdint>

class CDataArray {
public:
    CDataArray() = default;
    CDataArray(int count, int firstValid);
    explicit CDataArray(const CDataArray* source);
    CDataArray(const CDataArray&) = delete;
    CDataArray& operator=(const CDataArray&) = delete;
    virtual ~CDataArray();

    // count items with the given first valid index; new memory is zero-filled. A failed
    // allocation leaves an empty array: callers check GetData() before writing.
    void SetSize(int count, int firstValid);
    // An equal copy of the valid part of source; items before its first valid index keep ours.
    void Copy(const CDataArray* source);
    // Sets the tag, the first valid index to 0 and every item to value.
    void Fill(float value, std::uint32_t tag);
    // Smallest and largest item of start..end; false, outputs untouched, for a bad range
    // (a negative start included).
    bool GetMinMax(float* min, float* max, int start, int end) const;

    float* GetData() { return m_pItems; }
    const float* GetData() const { return m_pItems; }
    float& operator[](int i) { return m_pItems[i]; }
    float operator[](int i) const { return m_pItems[i]; }
    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nCapacity; }
    int GetFirstValid() const { return m_nFirstValid; }
    void SetFirstValid(int first) { m_nFirstValid = first; }
    std::uint32_t GetTag() const { return m_dwTag; }

private:
    float* m_pItems = nullptr;
    std::int32_t m_nCapacity = 0;
    std::int32_t m_nSize = 0;
    std::int32_t m_nFirstValid = -1;
    std::uint32_t m_dwTag = 0;
};
