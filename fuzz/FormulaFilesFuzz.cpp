// A formula file as the user imports it (library, export or older binary form): read into a
// tree, every formula read is compiled.
#include <fstream>

#include "FuzzEntries.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"

int FuzzFormulaFiles(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/fuzz.alg";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CFormulaTree tree;
    if (ImportFormulaFile(tree, path) <= 0) return 0;
    for (int kind = 0; kind < 4; ++kind) {
        const CFormulaType* type = tree.GetType(kind);
        for (int i = 0; type && i < type->GetSize(); ++i)
            if (CFormula* formula = type->GetFormula(i)) CompileFormula(*formula, &tree);
    }
    return 0;
}
