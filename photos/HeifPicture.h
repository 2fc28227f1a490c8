#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct heif_context;
struct heif_image_handle;

// The primary picture of a HEIF file (the HEIC files phones make), read through libheif, which
// turns it as the file's own transformations say: its EXIF orientation is not to be applied again.
class HeifPicture
{
public:
    HeifPicture();
    ~HeifPicture();
    HeifPicture(const HeifPicture &) = delete;
    HeifPicture &operator=(const HeifPicture &) = delete;

    // Reads the file's structure from `bytes`, which must outlive this object. False with the
    // reason when it is no HEIF file libheif can read.
    bool open(QByteArrayView bytes, QString *problem);
    // As it is shown, before anything is decoded.
    QSize size() const;
    // The EXIF block as a JPEG holds it ("Exif\0\0" then the TIFF data); empty when there is none.
    QByteArray exif() const;
    // The picture in 8-bit RGB or RGBA; null with the reason when it cannot be decoded.
    QImage decode(QString *problem) const;

private:
    struct ContextRelease {
        void operator()(heif_context *context) const;
    };
    struct HandleRelease {
        void operator()(heif_image_handle *handle) const;
    };
    std::unique_ptr<heif_context, ContextRelease> m_context;
    std::unique_ptr<heif_image_handle, HandleRelease> m_handle;
};
