#include "RefusedCommits.h"

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic<bool> refusing { false };

int refuseWhileAsked(void *)
{
    return refusing ? 1 : 0;
}

int hookEveryConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_commit_hook(db, refuseWhileAsked, nullptr);
    return SQLITE_OK;
}

} // namespace

RefusedCommits::RefusedCommits()
{
    // Registered once per process; SQLite ignores a second registration of the same entry point.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(hookEveryConnection));
    refusing = true;
}

RefusedCommits::~RefusedCommits()
{
    refusing = false;
}
