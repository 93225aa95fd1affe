// One libFuzzer program: LANWISP_FUZZ_ENTRY names the entry point it drives.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return LANWISP_FUZZ_ENTRY(data, size);
}
