#pragma once

#include <QByteArrayView>
#include <QString>

#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// The catalogue's columns: one value for each record, in record order.

// A column of texts. Each record holds a number (its code) for one of the column's texts, kept as
// UTF-8 in blocks that never move; code 0 is a missing value. A column whose texts repeat (species,
// baits, days) keeps each distinct text once; one whose texts are nearly all distinct (notes, catch
// IDs) gives each record a text of its own and spends nothing on finding repeats.
class TextColumn
{
public:
    explicit TextColumn(bool distinctOnce);

    void clear();
    void append(QByteArrayView utf8);
    void appendMissing();
    std::size_t recordCount() const { return m_codes.size(); }

    quint32 code(std::size_t record) const { return m_codes[record]; }
    bool isMissing(std::size_t record) const { return m_codes[record] == 0; }
    // Codes run from 1 below this; 0 stands for a missing value.
    quint32 codeCount() const { return quint32(m_places.size()); }
    QByteArrayView bytesOf(quint32 code) const;
    QString textOf(quint32 code) const;
    QString text(std::size_t record) const { return textOf(m_codes[record]); }

private:
    struct Place {
        quint32 block = 0;
        quint32 offset = 0;
        quint32 size = 0;
    };
    quint32 store(QByteArrayView utf8);

    bool m_distinctOnce;
    std::vector<quint32> m_codes;
    std::vector<Place> m_places; // by code
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<std::size_t> m_blockSizes;
    std::size_t m_usedInLast = 0;
    std::unordered_map<std::string_view, quint32> m_codeOf; // only when each distinct text is kept once
};

// A column of whole numbers as tblMain keeps them (within 16 bits by the schema's checks). A value of
// another kind (a real number another program stored) is kept apart as its text.
class NumberColumn
{
public:
    void clear();
    void append(qint64 number);
    void appendMissing();
    void appendOther(const QString &text, qint64 number);

    bool isMissing(std::size_t record) const { return m_values[record] == missing; }
    qint64 number(std::size_t record) const;
    QString text(std::size_t record) const;

private:
    static constexpr qint32 missing = std::numeric_limits<qint32>::min();
    static constexpr qint32 other = missing + 1;
    struct Other {
        QString text;
        qint64 number = 0;
    };
    std::vector<qint32> m_values;
    std::unordered_map<std::size_t, Other> m_others; // by record
};
