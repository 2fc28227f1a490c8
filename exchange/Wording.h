#pragma once

#include <QCoreApplication>
#include <QString>

// Whom the import's words are for. The command line prints them for scripts, in English as written
// here; a window says the same in the user's language.
enum class Wording { English, UsersLanguage };

// A text marked with QT_TRANSLATE_NOOP(context, source), said as `wording` asks.
inline QString worded(Wording wording, const char *context, const char *source)
{
    return wording == Wording::English ? QString::fromUtf8(source) : QCoreApplication::translate(context, source);
}
