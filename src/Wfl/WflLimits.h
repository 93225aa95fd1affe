// Limits of the formula language and its code. Every place that could pass one checks it and
// reports a compile error instead of overrunning. Text lengths count the code page 950 form.
#pragma once

#include <cstdint>

constexpr int kMaxNameChars = 16;           // characters of a name (a two-byte character counts once)
constexpr int kMaxLiteralBytes = 1001;      // bytes of a string literal
constexpr int kMaxRawNameBytes = 1001;      // bytes of a raw name inside a reference
constexpr int kMaxNumberDigits = 38;        // digits of a number literal
constexpr int kMaxParams = 16;              // parameters of a formula
constexpr int kMaxParamValues = 4;          // default, min, max, step
constexpr float kMinParamStep = 0.0001f;
constexpr int kMaxLoopDepth = 29;           // nested FOR and WHILE
constexpr int kCodeBufferInstrs = 256000;   // the shared code buffer (2,048,000 bytes)
constexpr int kMaxStoredInstrs = 85000;     // what a formula record restores (680,000 bytes)
constexpr int kMaxLiterals = 65536;         // distinct string literals (16-bit index)
constexpr int kMaxSymbols = 65536;          // symbol table entries (16-bit index)
constexpr int kMaxScripts = 65536;          // script blocks (16-bit index)
constexpr int kMaxRefs = 256;               // references of a formula (one byte in the code)
constexpr int kMaxRefArgs = 255;            // arguments of one reference (one byte)
constexpr int kMaxArraySize = 65535;        // literal size of a declared array
constexpr int kMaxTipWordBytes = 17;        // the word a tip is looked up for

// Limits of a run.
constexpr int kStackSlots = 1024;           // slot 0 is never written: 1023 values at most
constexpr int kRefStockSlots = 9;           // DATA2 .. DATA10
constexpr int kMaxRefNesting = 8;           // formula references inside references
constexpr int kMaxStoreByteSymbols = 256;   // stores without a symbol map name a node by one byte
constexpr int kRequestSpacingSeconds = 301; // one driver request per security and kind
// Instructions one run may execute: a loop over 10,000 bars with a long body takes a few million,
// so only a loop that never ends reaches it (a few seconds of work).
constexpr long long kMaxRunSteps = 500'000'000;
constexpr int kCancelCheckSteps = 1024;     // how often a run looks at its cancel flag

// The chip distribution.
constexpr int kChipRows = 3084;             // price rows a distribution holds; the grid uses at most 501
constexpr int kChipGridSteps = 499;         // the grid's span divided into this many steps
constexpr int kChipSnapshots = 8;           // snapshot periods of the panel's distribution
