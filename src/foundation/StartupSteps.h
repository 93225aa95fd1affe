// CStartupSteps: the program's start-up as an ordered list of named steps (CJoinList), each
// at its place (EStartupPlace), and what each undoes at the exit. Subsystems join the program's
// list (Program(), through AddStartupStep) at static initialisation or before start-up; the
// application copies it for its run, adds its own steps and runs them. Start runs each step
// once, in order, and stops at the first that fails; the exit runs the exit entries of the
// steps that ran, the last started first. User-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/JoinList.h"

class CStartupSteps {
public:
    using StartFn = std::function<bool()>;  // false ends the start-up
    using ExitFn = std::function<void()>;

    // The list the subsystems join; the application runs a copy of it.
    static CStartupSteps& Program();

    // False when the name has joined already (nothing changes) or the start is empty.
    bool Add(const std::string& name, int place, StartFn start, ExitFn exit = {});
    bool Remove(const std::string& name);
    // Adds the steps of another list (the program's joiners) after those of this one at each
    // place; a name this list holds already is refused.
    void AddAll(const CStartupSteps& joiners);
    std::vector<std::string> Names() const { return m_starts.Names(); }

    // Runs every step in order; false at the first that fails (the steps after it do not run).
    // Once per list.
    bool Start();
    // The exit entries of the steps that ran (a failed one too: it may have done half), in the
    // reverse order of their start. Once.
    void Exit();
    // The names of the steps that ran, in the order they ran (for the log and the tests).
    const std::vector<std::string>& GetStarted() const { return m_started; }

private:
    CJoinList<bool()> m_starts;
    CJoinList<void()> m_exits;  // under the names and places of their starts
    std::vector<std::string> m_started;
    bool m_bStartRun = false;
    bool m_bExitRun = false;
};

// Joins the program's start-up: start at the place, exit (when given) at the exit.
bool AddStartupStep(const std::string& name, int place, std::function<void()> start, std::function<void()> exit = {});
