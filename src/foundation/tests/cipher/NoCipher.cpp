// A module without the cipher entries, for the loader's tests.
extern "C" int SomethingElse()
{
    return 1;
}
