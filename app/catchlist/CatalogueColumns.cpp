/*
 * Stores the catalogue's values compactly, with four bytes for each record in a column besides the
 * texts themselves. A text passes from append to store, which copies its bytes into the last block
 * and notes their place under a new code, by which bytesOf finds them again. Whole numbers sit
 * directly in a 32-bit vector, where the two lowest values are markers for a missing number and
 * for one held in a side table. Each append call adds exactly one entry, which keeps the columns
 * aligned by record.
 */
#include "CatalogueColumns.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks of this size hold most texts; a longer one gets a block of its own.
constexpr std::size_t blockSize = std::size_t(1) << 20;

} // namespace

TextColumn::TextColumn(bool distinctOnce)
    : m_distinctOnce(distinctOnce)
{
    clear();
}

void TextColumn::clear()
{
    m_codes.clear();
    m_places.assign(1, Place {}); // code 0: missing
    m_blocks.clear();
    m_blockSizes.clear();
    m_usedInLast = 0;
    m_codeOf.clear();
}

void TextColumn::appendMissing()
{
    m_codes.push_back(0);
}

void TextColumn::append(QByteArrayView utf8)
{
    if (m_distinctOnce) {
        const auto found = m_codeOf.find(std::string_view(utf8.data(), std::size_t(utf8.size())));
        if (found != m_codeOf.end()) {
            m_codes.push_back(found->second);
            return;
        }
    }
    const quint32 code = store(utf8);
    m_codes.push_back(code);
    if (m_distinctOnce) {
        // The map's key has to view the stored copy: the caller's bytes may be gone after this
        // call, while the block stays put until clear.
        const QByteArrayView kept = bytesOf(code);
        m_codeOf.emplace(std::string_view(kept.data(), std::size_t(kept.size())), code);
    }
}

quint32 TextColumn::store(QByteArrayView utf8)
{
    const std::size_t size = std::size_t(utf8.size());
    // A text is never split across blocks. With 100 bytes left, a 300-byte text opens a new block
    // and the 100 stay unused.
    if (m_blocks.empty() || m_usedInLast + size > m_blockSizes.back()) {
        const std::size_t capacity = std::max(blockSize, size);
        m_blocks.push_back(std::make_unique<char[]>(capacity));
        m_blockSizes.push_back(capacity);
        m_usedInLast = 0;
    }
    if (size > 0)
        std::memcpy(m_blocks.back().get() + m_usedInLast, utf8.data(), size);
    m_places.push_back({ quint32(m_blocks.size() - 1), quint32(m_usedInLast), quint32(size) });
    m_usedInLast += size;
    return quint32(m_places.size() - 1);
}

QByteArrayView TextColumn::bytesOf(quint32 code) const
{
    if (code == 0)
        return {};
    const Place &place = m_places[code];
    return { m_blocks[place.block].get() + place.offset, qsizetype(place.size) };
}

QString TextColumn::textOf(quint32 code) const
{
    if (code == 0)
        return {};
    const QByteArrayView bytes = bytesOf(code);
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void NumberColumn::clear()
{
    m_values.clear();
    m_others.clear();
}

void NumberColumn::append(qint64 number)
{
    // Numbers that equal a marker or don't fit 32 bits go to the side table: 40000 stays in the
    // vector, 3000000000 does not.
    if (number > missing + 1 && number <= std::numeric_limits<qint32>::max())
        m_values.push_back(qint32(number));
    else
        appendOther(QString::number(number), number);
}

void NumberColumn::appendMissing()
{
    m_values.push_back(missing);
}

void NumberColumn::appendOther(const QString &text, qint64 number)
{
    // The key is the new record's index, so it is taken before the marker is pushed.
    m_others.emplace(m_values.size(), Other { text, number });
    m_values.push_back(other);
}

qint64 NumberColumn::number(std::size_t record) const
{
    const qint32 value = m_values[record];
    if (value == missing)
        return 0;
    if (value == other)
        return m_others.at(record).number;
    return value;
}

QString NumberColumn::text(std::size_t record) const
{
    const qint32 value = m_values[record];
    if (value == missing)
        return {};
    if (value == other)
        return m_others.at(record).text;
    return QString::number(value);
}
