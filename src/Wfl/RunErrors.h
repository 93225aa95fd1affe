// Run error codes: what CFncRunner::Run returns and keeps (0 success). Callers test for
// non-zero; the numbers are the ones every caller and log has always seen.
#pragma once

enum : int {
    RUN_OK = 0,
    RUN_ERR_NO_SECURITY = 39,       // a security reference names an unknown security
    RUN_ERR_NO_FORMULA = 101,       // a formula reference names a formula the library lacks
    RUN_ERR_PERIOD_EXCLUDED = 102,  // the formula forbids the bound history's period
    RUN_ERR_TICK_ONLY = 104,        // a tick-only formula on another period
    RUN_ERR_DAY_ONLY = 105,         // a day-only formula on another period
    RUN_ERR_BAD_CODE = 108,         // no code, unknown function, too few arguments, bad operand
    RUN_ERR_NO_SCRIPT = 109,        // no script engine for script text
    RUN_ERR_NO_DATA_SLOT = 113,     // reference-security data asked while slot 0 is empty
    RUN_ERR_SUBSCRIPT = 114,        // subscript outside an array or a series' valid range
    RUN_ERR_STACK_FULL = 115,       // push onto a full stack
    RUN_ERR_REF_NESTING = 116,      // formula references nest too deeply or come round again
    RUN_ERR_STEP_BUDGET = 117,      // the run executed more instructions than any formula needs
    RUN_ERR_CANCELLED = 118,        // the runner's owner cancelled the run
};
