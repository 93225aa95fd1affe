// A plug-in module for the module loader's tests.
extern "C" int LwTestPluginAnswer()
{
    return 42;
}
