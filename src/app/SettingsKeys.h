// The settings tree's key paths, shared by the registry store and its XML mirror.
#pragma once

#include <string>

class CRegInterface;

constexpr const char* kSystemKey = "Software\\Morvane R&D\\Lanwisp52\\System";
constexpr const char* kMarketsKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Markets";
constexpr const char* kSettingsKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings";
constexpr const char* kWorkspaceKey = "Software\\Morvane R&D\\Lanwisp52\\System\\NewFrameSettings";

// Makes the key path (from the top of the tree) the store's current key, creating it when
// asked; the same call for both store forms.
bool OpenSettingsKey(CRegInterface& store, const std::string& path, bool create);
