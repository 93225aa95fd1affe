// What the template and similarity tests share: the correlation tests' store and paths with a
// template folder, and hand-made template files: the head, the item of a given version (a
// 12-byte key below 0x101) and the bars.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "CorrTestSupport.h"

namespace clonetest {

using namespace corrtest;

struct tagKTP {
    int nCode = -24;
    unsigned nFileVersion = 0x200;
    unsigned nItemVersion = 0x101;
    std::string strName = "T";  // UTF-8, ASCII in the hand-made files
    std::string strDesc = "d";
    time32_t tStart = Day(1);
    time32_t tEnd = Day(3);
    std::string strKey = "TW2330";
    int nCount = 3;             // the stored count
    int nBars = 3;              // the bars written after it (fewer: a cut file)
    int nKind = 8;
};

inline std::string KtpBytes(const tagKTP& k)
{
    std::string bytes;
    PutLe(bytes, k.nCode);
    PutLe(bytes, k.nFileVersion);
    PutLe(bytes, k.nItemVersion);
    PutString(bytes, k.strName);
    PutString(bytes, k.strDesc);
    PutLe(bytes, k.tStart);
    PutLe(bytes, k.tEnd);
    PutField(bytes, k.strKey, k.nItemVersion >= 0x101 ? 18 : 12);
    PutLe(bytes, k.nCount);
    if (k.nCount <= 0)
        return bytes;
    PutLe(bytes, k.nKind);
    // Half a million bars a day apart would pass 2038: the bars of a long file are a minute apart.
    const time32_t step = k.nBars > 10000 ? 60 : 86400;
    for (int i = 0; i < k.nBars; ++i) {
        tagHISDATA bar{};
        bar.time = kDay0 + i * step;
        bar.fOpen = 10.0f + static_cast<float>(i);
        bar.fHigh = bar.fOpen + 2;
        bar.fLow = bar.fOpen - 1;
        bar.fClose = bar.fOpen + 1;
        bar.fVolume = 100.0f * static_cast<float>(i + 1);
        bar.fAmount = 7.0f * static_cast<float>(i);
        bytes.append(reinterpret_cast<const char*>(&bar), sizeof bar);
    }
    return bytes;
}

class CCloneTest : public CCorrTest {
protected:
    CCloneTest()
    {
        m_paths->TemplateDir = m_dir.Path() + "/User/Template/";
        std::filesystem::create_directories(m_paths->TemplateDir);
    }
    std::string TemplatePath(const std::string& file) const { return m_paths->TemplateDir + file; }
    void WriteFile(const std::string& file, const std::string& bytes) const
    {
        std::ofstream(TemplatePath(file), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& file) const
    {
        std::ifstream in(TemplatePath(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(TemplatePath(file)); }
};

}  // namespace clonetest
