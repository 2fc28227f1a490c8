#include "PhotoBytes.h"

#include <cstddef>
#include <cstdint>

namespace {

// A forged header may claim a picture up to the reader's cap of 100 megapixels, and decoding that
// much takes seconds: the run decodes only what a fuzzing round can afford, and still reads the
// facts of every input.
constexpr qint64 largestDecodedHere = 4'000'000;

} // namespace

// A picture file from anywhere, read as a photo: it must never crash, hang or read out of bounds,
// whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString problem;
    const std::optional<PhotoFacts> facts = photoFactsOfBytes(bytes, QStringLiteral("fuzz.jpg"), &problem);
    if (facts && qint64(facts->pixelWidth) * facts->pixelHeight <= largestDecodedHere)
        photoOfBytes(bytes, QStringLiteral("fuzz.jpg"), &problem);
    return 0;
}
