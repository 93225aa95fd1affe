/*
 * Passes an input file through a kind's own reader and writer twice, from in/ to first/ and from
 * first/ to second/, and aborts when the program cannot read its own output or writes it
 * differently the second time. CFuzzStore and FuzzFormulaLibrary supply the state a pass may need:
 * a store lives as long as its object, the library until the process ends. KindSeed and
 * FuzzFileKinds share one input format, so the order of a target's kind list is part of every
 * stored seed.
 */
#include "FuzzFileKinds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "BaseObject/tests/MarketTestSupport.h"
#include "FuzzEntries.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace fs = std::filesystem;

int FuzzFileKinds(const char* family, const std::vector<tagFUZZ_FILE_KIND>& kinds, const std::uint8_t* data,
                  std::size_t size)
{
    // The byte is the index itself, not a remainder: with six kinds, 0 to 5 pick one and 6 to 255
    // end here.
    if (size == 0 || data[0] >= kinds.size()) return 0;
    const tagFUZZ_FILE_KIND& kind = kinds[data[0]];
    const std::string root = FuzzFolder() + "/" + family + "/";
    std::error_code ec;
    // Files of the previous input must go first, or a pass that wrote nothing could be compared
    // against leftovers.
    fs::remove_all(root, ec);
    for (const char* folder : {"in", "first", "second"}) fs::create_directories(root + folder, ec);
    PutFuzzFile(root + "in/" + kind.name, data + 1, size - 1);
    // A refusal here is a normal outcome for arbitrary bytes; only after a successful pass does a
    // later failure break a promise.
    if (kind.pass(root + "in/", root + "first/")) {
        FuzzCheck(kind.pass(root + "first/", root + "second/"), "a file the program wrote does not read back");
        const std::string first = ReadFuzzFile(root + "first/" + kind.name);
        const std::string second = ReadFuzzFile(root + "second/" + kind.name);
        if (kind.sameBytes && first != second) {
            const auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
            std::fprintf(stderr, "fuzz: %s: %zu and %zu bytes, first difference at %td\n%s\n---\n%s\n", kind.name,
                         first.size(), second.size(), at, first.c_str(), second.c_str());
            FuzzCheck(false, "a file the program wrote reads back otherwise");
        }
    }
    ForgetUiCalls();
    return 0;
}

bool CopyFuzzFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

std::string ArchiveBytes(CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    // The length is taken after ar.Close(), because an archive buffers and only then has handed
    // everything to the file.
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

std::string KindSeed(std::size_t kind, const std::string& file)
{
    return std::string(1, static_cast<char>(kind)) + file;
}

// Member order matters: store and folder are built from install, and destruction runs backwards,
// so the store goes before the installation under it.
struct CFuzzStore::tagWORLD {
    CTempInstall install;
    CTestHisLink link;
    CTestStore store{install};
    std::string folder = install.Path() + "/";
};

CFuzzStore::CFuzzStore() : m_world(std::make_unique<tagWORLD>())
{
    for (const char* code : {"2330", "1101", "2002"}) m_world->store->AddStk(&m_world->store.Market("TW"), code, code, {});
}

// Defined here because unique_ptr needs the complete tagWORLD to delete it.
CFuzzStore::~CFuzzStore() = default;

CStkData& CFuzzStore::Store()
{
    return *m_world->store;
}

const std::string& CFuzzStore::Folder() const
{
    return m_world->folder;
}

namespace {

template <class Kind>
void AddFormula(CFormulaTree& tree, int kind, const char* name, const char* source)
{
    auto* formula = new Kind();
    formula->m_strName = name;
    formula->m_strSource = source;
    // Compiled before it joins the tree, so the compiler sees only the formulas added earlier.
    CompileFormula(*formula, &tree);
    tree.AddFormula(formula, kind, FALSE);
}

struct CFuzzLibrary {
    CFuzzLibrary()
    {
        AddFormula<CIndicator>(*tree, FML_INDICATOR, "MA", "INPUT: N(5); MA1:MA(C,N);");
        AddFormula<CIndicator>(*tree, FML_INDICATOR, "MACD", "DIF:EMA(C,12)-EMA(C,26); DEA:EMA(DIF,9); MACD:(DIF-DEA)*2;");
        AddFormula<CIndicator>(*tree, FML_INDICATOR, "KD", "INPUT: N(9); RSV:=(C-LLV(L,N))/(HHV(H,N)-LLV(L,N)+0.01)*100; K:SMA(RSV,3,1);");
        AddFormula<CExploration>(*tree, FML_EXPLORATION, "XG", "INPUT: N(10); C>MA(C,N);");
    }
    CInstalledObject<CFormulaTree> tree;
};

}  // namespace

CFormulaTree& FuzzFormulaLibrary()
{
    static CFuzzLibrary library;
    return *library.tree;
}
