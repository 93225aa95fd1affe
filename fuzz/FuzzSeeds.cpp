// Writes the fuzz targets' first inputs: lwfuzz_seeds <folder> makes <folder>/<target>/ for
// every target.
#include <cstdio>

#include "FuzzEntries.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lwfuzz_seeds <folder>\n");
        return 2;
    }
    WriteFuzzSeeds(argv[1]);
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
