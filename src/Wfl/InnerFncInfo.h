// CInnerFncInfo: the id-sorted index over the built-in function table. The one global instance,
// g_InnerFncInfo, is built at static initialisation and only read afterwards (thread-safe reads).
#pragma once

#include <string>

#include "Wfl/InnerFncTable.h"

class CInnerFncInfo {
public:
    CInnerFncInfo();
    CInnerFncInfo(const CInnerFncInfo&) = delete;
    CInnerFncInfo& operator=(const CInnerFncInfo&) = delete;
    virtual ~CInnerFncInfo();

    // The row of a callable id, or null. Rows of id kFncNotCallable are all equal here.
    const tagINNER_FNC* FindById(int id) const;
    // Whether compiled code may call the id (a row exists and is callable).
    bool IsCallableId(int id) const;
    // The row's argument count; 0 for an unknown id.
    int GetGroup(int id) const;
    // The row's name; empty for an unknown id.
    std::string GetName(int id) const;

    const tagINNER_FNC* const* GetSorted() const { return m_ppRows; }
    int GetCount() const { return m_nCount; }

private:
    const tagINNER_FNC** m_ppRows;
    int m_nCount;
};

extern const CInnerFncInfo g_InnerFncInfo;
