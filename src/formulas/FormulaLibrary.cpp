#include "formulas/FormulaLibrary.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "formulas/EncryptXOR.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/sys/UiService.h"

namespace {

std::atomic<PasswordPrompt> g_passwordPrompt{nullptr};

constexpr auto kPasswordAnswerDelay = std::chrono::milliseconds(100);

}  // namespace

CFormula* CloneFormula(const CFormula* formula)
{
    if (formula == nullptr)
        return nullptr;
    CFormula* copy = CFormulaType::CreateFormula(formula->m_nType);
    if (copy == nullptr)
        return nullptr;
    copy->CopyFrom(*formula);
    copy->m_bHot = formula->m_bHot;
    return copy;
}

void SetPasswordPrompt(PasswordPrompt prompt)
{
    g_passwordPrompt.store(prompt);
}

bool PromptPassword(const std::string& caption, const std::string& prompt, std::string& answer)
{
    const PasswordPrompt ask = g_passwordPrompt.load();
    return ask != nullptr && ask(caption, prompt, answer);
}

BOOL AskFormulaPassword(const CFormula* formula)
{
    if (formula == nullptr)
        return FALSE;
    if (formula->IsCodeOnly()) {
        AfxMessageBox("完全加密公式");
        return FALSE;
    }
    if (formula->m_nPasswordHash == 0)
        return TRUE;
    for (;;) {
        std::string answer;
        if (!PromptPassword("請輸入公式密碼", formula->m_strName, answer))
            return FALSE;
        // A short pause after every answer slows down guessing.
        std::this_thread::sleep_for(kPasswordAnswerDelay);
        if (CEncryptXOR::HashString(answer) == formula->m_nPasswordHash)
            return TRUE;
    }
}

BOOL ImportFormulasFromMemory(const BYTE* block, size_t size, BOOL forThisRun)
{
    CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (library == nullptr || block == nullptr || size == 0 || size > 0xFFFFFFFFu)
        return FALSE;
    // The memory file only reads the caller's block.
    CMemFile file(const_cast<BYTE*>(block), static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    CFormulaTree delivered;
    // No file name: "${DEL}$" entries of a delivered block are dropped, never honoured.
    if (delivered.ReadFormulas(std::string(), ar, TRUE, TRUE) <= 0)
        return FALSE;
    return library->ImportFormulas(delivered, forThisRun, TRUE);
}
