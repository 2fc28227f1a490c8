/*
 * Builds the folded forms used to compare text. foldForSearch drops case and accents, and
 * foldUtf8ForSearch does the same on UTF-8 bytes, calling it for non-ASCII runs only.
 */
#include "TextFolding.h"

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString foldForSearch(const QString &text)
{
    // Most logs are plain ASCII; they need no decomposition.
    if (isAscii(text))
        return text.toLower();
    // Splits "é" into "e" and a combining mark, so the loop below can drop the mark.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark())
            folded += c;
    }
    return folded.toCaseFolded();
}

QByteArray foldUtf8ForSearch(QByteArrayView utf8)
{
    QByteArray folded;
    folded.reserve(utf8.size());
    qsizetype at = 0;
    while (at < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            folded += char(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
            ++at;
            continue;
        }
        qsizetype end = at;
        // Every byte of a multi-byte UTF-8 character is 0x80 or more, so a run never cuts a
        // character in two.
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80)
            ++end;
        folded += foldForSearch(QString::fromUtf8(utf8.sliced(at, end - at))).toUtf8();
        at = end;
    }
    return folded;
}

// Accents stay, unlike in foldForSearch: "Doré" gives "doré".
QString lettersAndDigitsKey(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            folded += c.toCaseFolded();
    }
    return folded;
}

QString oneLine(QString text, const QString &lineBreak)
{
    // CR LF goes first, or it would become two replacements.
    text.replace(QLatin1String("\r\n"), lineBreak);
    text.replace(u'\n', lineBreak);
    text.replace(u'\r', lineBreak);
    return text;
}
