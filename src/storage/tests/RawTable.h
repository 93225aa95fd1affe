// Reading a table file's structures straight from its bytes, for tests that check what is on disk.
#pragma once

#include <string>
#include <vector>

#include "TestRecords.h"

namespace stg::test {

class CRawTable {
public:
    explicit CRawTable(const std::string& path) : m_file(ReadFileBytes(path))
    {
        if (m_file.size() >= kHeaderSize) m_header = LoadAt<struFileHeader>(m_file.data());
    }

    const struFileHeader& Header() const { return m_header; }
    size_t Pages() const { return m_header.wPageSize ? m_file.size() / m_header.wPageSize : 0; }
    const BYTE* Page(LONG page) const { return m_file.data() + static_cast<size_t>(page) * m_header.wPageSize; }

    struKeyEntry Entry(int index) const
    {
        return LoadAt<struKeyEntry>(m_file.data() + 2ull * m_header.wPageSize + 64ull * index);
    }
    // The page references of a key's index chain.
    std::vector<struPageRef> Refs(int index) const
    {
        std::vector<struPageRef> refs;
        for (LONG page = Entry(index).lIndexPage; page != 0;) {
            const auto head = LoadAt<struBatPage>(Page(page));
            for (UINT i = 0; i < head.wCount; ++i) refs.push_back(LoadAt<struPageRef>(Page(page) + kIndexHeadSize + i * kPageRefSize));
            page = head.lNext;
        }
        return refs;
    }
    struRecyclePageIndexPage FreeListHead(LONG page) const { return LoadAt<struRecyclePageIndexPage>(Page(page)); }
    std::vector<LONG> FreePages(LONG page) const
    {
        std::vector<LONG> pages;
        for (UINT i = 0; i < FreeListHead(page).wCount; ++i) pages.push_back(LoadAt<LONG>(Page(page) + kFreeListHeadSize + 4 * i));
        return pages;
    }

private:
    ByteString m_file;
    struFileHeader m_header{};
};

}  // namespace stg::test
