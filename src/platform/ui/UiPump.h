// Letting the user-interface thread's events through from inside a long job on that thread, so
// that its windows paint and take their clicks meanwhile.
#pragma once

// Handles the Qt events and the thread's messages that wait, then returns. TRUE when called on
// the user-interface thread; FALSE (nothing done) elsewhere.
bool PumpUiEvents();
