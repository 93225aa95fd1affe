// CBlockRef: a weak handle of a block of the market store: Get gives the block while the store
// still holds it under the name it had, and null once it is gone. It keeps no pointer it would
// follow into a deleted block. A plain value; user-interface thread only, as the store's lists.
#pragma once

#include <string>

class CStkBlock;

class CBlockRef {
public:
    CBlockRef() = default;
    explicit CBlockRef(const CStkBlock* block);

    CStkBlock* Get() const;

private:
    const CStkBlock* m_pBlock = nullptr;  // compared only, never followed before it is found
    std::string m_strName;
};
