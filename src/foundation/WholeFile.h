// Whole-file reads and replacing writes for settings and data files: a write goes to "<path>.tmp"
// and is renamed over the file, so a failed write leaves the old file whole. Thread-safe.
#pragma once

#include <filesystem>
#include <string>

// false when the file cannot be opened or read, or is larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = 64u << 20);
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// The same through a temporary file of the caller's, for writers that may overlap.
bool WriteWholeFile(const std::string& path, const std::string& bytes, const std::string& temporary);
// The source's bytes written over the target the same way.
bool CopyFileReplacing(const std::string& source, const std::string& target);

// The temporary files of the program's replacing writes ("<name>.tmp": these writes, the
// user-data files', the registry store's, the documents') that a crash or a kill left below the
// folder, older than before; each is deleted. The loaders that can finish a whole one (the
// user-data files) have had their turn when the start-up calls this. How many went.
int RemoveStrayTemporaries(const std::string& folder, std::filesystem::file_time_type before);
