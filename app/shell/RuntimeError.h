#pragma once

#include <QString>

// A failure as the start-up trap sees it: a run-time error number and its description.
struct RuntimeError {
    int number = 0;
    QString description;

    static RuntimeError fileNotFound() { return { 53, QStringLiteral("File not found") }; }
    static RuntimeError pathFileAccess() { return { 75, QStringLiteral("Path/File access error") }; }
    static RuntimeError objectNotSet()
    {
        return { 91, QStringLiteral("Object variable or With block variable not set") };
    }
    static RuntimeError outOfMemory() { return { 7, QStringLiteral("Out of memory") }; }
};
