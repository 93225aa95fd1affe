// The private per-user folder that holds the program's sockets: $LANWISP_RUNTIME_DIR when set,
// else $XDG_RUNTIME_DIR/lanwisp, else /tmp/lanwisp-<uid>. It is created 0700 and used only when it
// is a real folder owned by this user that nobody else may enter. Thread-safe.
#pragma once

#include <string>

class CRuntimeDir {
public:
    // The folder without a trailing '/', created when missing; empty when none is safe to use.
    static std::string Path();

    // True when `path` is a folder (not a link) owned by this user with no group or other access.
    static bool IsPrivateFolder(const std::string& path);
};
