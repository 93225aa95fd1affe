// A broker order library for the tests: it appends a line to the file named by
// LWBROKER_STUB_LOG when it is loaded, released and called, the called entry with its arguments.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Log(const char* format, ...)
{
    const char* path = std::getenv("LWBROKER_STUB_LOG");
    if (!path) return;
    FILE* file = std::fopen(path, "a");
    if (!file) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    std::fclose(file);
}

struct CLifeLog {
    CLifeLog() { Log("loaded"); }
    ~CLifeLog() { Log("released"); }
} g_life;

}  // namespace

extern "C" {

int Login() { Log("Login"); return 0; }
int Logout() { Log("Logout"); return 0; }
int Wthdraw() { Log("Wthdraw"); return 0; }
int QueryTrust() { Log("QueryTrust"); return 0; }
#ifndef TWTRUST_STUB_WITHOUT_QUERYCJ
int QueryCj() { Log("QueryCj"); return 0; }
#endif

int Trust(const char* account, int formKind, const char* zero, const char* code, int credit, int side, int priceKind,
          int openClose, float price, unsigned int lots, int a11, int a12, int a13)
{
    Log("Trust|%s|%d|%s|%s|%d|%d|%d|%d|%.2f|%u|%d|%d|%d", account, formKind, zero, code, credit, side, priceKind,
        openClose, price, lots, a11, a12, a13);
    return 1;
}

}
