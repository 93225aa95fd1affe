/*
 * Makes the folder first and then lets QImage write the PNG; a folder error, a null image or a
 * failed save each give an empty string.
 */
#include "platform/gdi/ImageGrab.h"

#include <QImage>

#include <filesystem>
#include <system_error>

std::string CImageGrab::SavePng(const QImage& image, const std::string& dir, const std::string& name)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || image.isNull()) return {};
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    return image.save(QString::fromStdString(path), "PNG") ? path : std::string();
}
