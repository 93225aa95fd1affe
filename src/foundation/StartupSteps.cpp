/*
 * Keeps start and exit functions in two lists under the same names, and runs them. Start notes
 * each step's name in m_started as it goes; Exit walks that record backwards and looks up the exit
 * by name, so a step without one is passed over.
 */
#include "foundation/StartupSteps.h"

#include <utility>

#include "foundation/DebugOutput.h"

CStartupSteps& CStartupSteps::Program()
{
    // Built at the first call, so static initialisers in other source files can join whatever
    // order they run in.
    static CStartupSteps steps;
    return steps;
}

bool CStartupSteps::Add(const std::string& name, int place, StartFn start, ExitFn exit)
{
    if (!m_starts.Join(name, place, std::move(start))) {
        OutputDebugLine("start-up: the step \"" + name + "\" was not taken (joined already, or nothing to run)");
        return false;
    }
    // Joined only after the start was taken, so a refused duplicate cannot touch the first
    // joiner's exit.
    if (exit) m_exits.Join(name, place, std::move(exit));
    return true;
}

bool CStartupSteps::Remove(const std::string& name)
{
    m_exits.Leave(name);
    return m_starts.Leave(name);
}

void CStartupSteps::AddAll(const CStartupSteps& joiners)
{
    for (const auto& step : joiners.m_starts.Snapshot()) {
        const auto exit = joiners.m_exits.Find(step->strName);
        Add(step->strName, step->nPlace, step->entry, exit ? exit->entry : ExitFn());
    }
}

bool CStartupSteps::Start()
{
    if (m_bStartRun) return false;
    m_bStartRun = true;
    for (const auto& step : m_starts.Snapshot()) {
        // Noted before the call, so that Exit also finds a step that fails.
        m_started.push_back(step->strName);
        OutputDebugLine("start-up: " + step->strName);
        if (!step->entry()) return false;
    }
    return true;
}

void CStartupSteps::Exit()
{
    if (m_bExitRun) return;
    m_bExitRun = true;
    for (auto it = m_started.rbegin(); it != m_started.rend(); ++it)
        if (const auto exit = m_exits.Find(*it)) exit->entry();
}

bool AddStartupStep(const std::string& name, int place, std::function<void()> start, std::function<void()> exit)
{
    // Tested here because the lambda below is never empty, and Add could not tell.
    if (!start) return false;
    return CStartupSteps::Program().Add(
        name, place,
        [start = std::move(start)] {
            start();
            return true;
        },
        std::move(exit));
}
