#include "Wfl/FormulaDlls.h"

std::vector<HMODULE>& GetFormulaDllHandles()
{
    static std::vector<HMODULE> handles;
    return handles;
}

int FreeFormulaDlls()
{
    std::vector<HMODULE>& handles = GetFormulaDllHandles();
    for (HMODULE& module : handles) {
        if (module)
            FreeLibrary(module);
        module = nullptr;
    }
    return static_cast<int>(handles.size());
}
