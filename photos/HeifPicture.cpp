/*
 * Reads the primary picture of a HEIF file held in memory, with libheif doing the parsing and
 * decoding. A successful open comes first: it fills the context and the handle, and size, exif and
 * decode then work on that handle without checking it. The context refers to the caller's bytes
 * instead of copying them, so later calls still depend on those bytes. What exif and decode return
 * is the caller's own memory and stays valid after the object is gone.
 */
#include "HeifPicture.h"

#include <libheif/heif.h>

#include <array>

namespace {

// The EXIF block of a phone's photo is some kilobytes; anything far larger is no camera's.
constexpr std::size_t largestExif = 1 << 20;
// libheif's own cap on a side, below its default, so a forged size is refused while the file's
// structure is read.
constexpr int largestSide = 1 << 15;

QString reasonOf(const heif_error &error)
{
    return QStringLiteral("the picture is damaged or of a kind that cannot be read (%1)")
        .arg(QString::fromUtf8(error.message));
}

// Decoders come as plug-ins in some builds; they are loaded once for the whole process.
void initialiseOnce()
{
    // A static local is initialised once even when several threads arrive together, so heif_init
    // needs no lock here.
    static const bool initialised = [] {
        heif_init(nullptr);
        return true;
    }();
    Q_UNUSED(initialised);
}

} // namespace

void HeifPicture::ContextRelease::operator()(heif_context *context) const
{
    heif_context_free(context);
}

void HeifPicture::HandleRelease::operator()(heif_image_handle *handle) const
{
    heif_image_handle_release(handle);
}

HeifPicture::HeifPicture() = default;
// Members are destroyed in reverse order of declaration, so the handle is released before the
// context it came from.
HeifPicture::~HeifPicture() = default;

bool HeifPicture::open(QByteArrayView bytes, QString *problem)
{
    initialiseOnce();
    // On a second open the old handle goes first, before the assignment below frees the old
    // context.
    m_handle.reset();
    m_context.reset(heif_context_alloc());
    if (m_context == nullptr) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "there is not enough memory to read it"));
        return false;
    }
    // Set before the read below, because the limit is applied while the structure is parsed.
    heif_context_set_maximum_image_size_limit(m_context.get(), largestSide);
    heif_error error
        = heif_context_read_from_memory_without_copy(m_context.get(), bytes.data(), std::size_t(bytes.size()), nullptr);
    if (error.code != heif_error_Ok) {
        *problem = reasonOf(error);
        return false;
    }
    heif_image_handle *handle = nullptr;
    error = heif_context_get_primary_image_handle(m_context.get(), &handle);
    // Owned before the error is looked at, so both ways out release it.
    m_handle.reset(handle);
    if (error.code != heif_error_Ok) {
        *problem = reasonOf(error);
        return false;
    }
    return true;
}

QSize HeifPicture::size() const
{
    return QSize(heif_image_handle_get_width(m_handle.get()), heif_image_handle_get_height(m_handle.get()));
}

QByteArray HeifPicture::exif() const
{
    // Room for one ID only: the first EXIF block is used and further ones are ignored.
    std::array<heif_item_id, 1> block {};
    if (heif_image_handle_get_list_of_metadata_block_IDs(m_handle.get(), "Exif", block.data(), int(block.size())) < 1)
        return {};
    const std::size_t size = heif_image_handle_get_metadata_size(m_handle.get(), block[0]);
    if (size < 4 || size > largestExif)
        return {};
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(m_handle.get(), block[0], data.data()).code != heif_error_Ok)
        return {};
    // The block begins with the distance from its fifth byte to the TIFF header.
    const quint32 offset = quint32(quint8(data[0])) << 24 | quint32(quint8(data[1])) << 16
        | quint32(quint8(data[2])) << 8 | quint8(data[3]);
    // At least one byte must remain after the offset: with a size of 100, offsets 0 to 95 pass and
    // 96 is refused.
    if (offset >= size - 4)
        return {};
    return QByteArray("Exif\0\0", 6) + data.sliced(4 + qsizetype(offset));
}

QImage HeifPicture::decode(QString *problem) const
{
    // This one flag picks both the layout asked of libheif and the QImage format below; they must
    // agree on three or four bytes a pixel.
    const bool alpha = heif_image_handle_has_alpha_channel(m_handle.get()) != 0;
    heif_image *decoded = nullptr;
    const heif_error error = heif_decode_image(m_handle.get(), &decoded, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(decoded, heif_image_release);
    if (error.code != heif_error_Ok || image == nullptr) {
        *problem = reasonOf(error);
        return {};
    }
    // Rows may be padded beyond width times bytes per pixel, so the stride goes to QImage as well.
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (plane == nullptr || width <= 0 || height <= 0) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture is damaged"));
        return {};
    }
    // A copy, so the picture outlives libheif's.
    return QImage(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888).copy();
}
