// CImageGrab: saves a drawn image as a PNG file, so that tests can keep what they painted beside
// their pixel checks (and a failing test leaves a picture to look at).
#pragma once

#include <string>

class QImage;

class CImageGrab {
public:
    // Writes image to dir/name.png, making dir when missing; the file's path, empty on failure.
    static std::string SavePng(const QImage& image, const std::string& dir, const std::string& name);
};
