/*
 * Lays a thin wrapper over SQLite's default VFS that makes one chosen write, truncate, sync or
 * delete return an I/O error instead of reaching the disk. install registers a copy of the default
 * VFS whose vfsOpen gives SQLite a FaultyFile, and its methods forward to the real file behind it.
 * One counter serves all open files, so failAt has to be called just before the operations under
 * test. A connection picks its VFS when it opens, so install has to come before that.
 */
#include "FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace {

sqlite3_vfs *realVfs = nullptr;
sqlite3_vfs faultyVfs;
int failAtOperation = -1;
int seen = 0;
bool hasFailed = false;

// True when this operation is the one to fail.
bool countAndFail()
{
    // With failAt(2), operations 0 and 1 pass, the third fails and later ones pass again, as seen
    // has moved on. -1 matches nothing because seen starts at 0.
    const bool fail = seen == failAtOperation;
    ++seen;
    hasFailed = hasFailed || fail;
    return fail;
}

// base must stay the first member: SQLite passes a sqlite3_file pointer, which real() casts back
// to the whole struct.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file *real;
};

sqlite3_file *real(sqlite3_file *file)
{
    return reinterpret_cast<FaultyFile *>(file)->real;
}

int fileClose(sqlite3_file *file)
{
    const int rc = real(file)->pMethods ? real(file)->pMethods->xClose(real(file)) : SQLITE_OK;
    // xClose does not release the handle's memory; vfsOpen allocated it, so it is freed here.
    sqlite3_free(real(file));
    return rc;
}
int fileRead(sqlite3_file *f, void *b, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int fileWrite(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
{
    return countAndFail() ? SQLITE_IOERR_WRITE : real(f)->pMethods->xWrite(real(f), b, n, o);
}
int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return countAndFail() ? SQLITE_IOERR_TRUNCATE : real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file *f, int flags)
{
    return countAndFail() ? SQLITE_IOERR_FSYNC : real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xLock(real(f), l);
}
int fileUnlock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xUnlock(real(f), l);
}
int fileCheckReserved(sqlite3_file *f, int *r)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1 methods only: no shared memory or memory mapping, which the rollback journal needs not.
const sqlite3_io_methods faultyMethods = {
    1,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReserved,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *faulty = reinterpret_cast<FaultyFile *>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    faulty->base.pMethods = nullptr;
    faulty->real = static_cast<sqlite3_file *>(sqlite3_malloc(realVfs->szOsFile));
    if (faulty->real == nullptr)
        return SQLITE_NOMEM;
    // Zeroed so that pMethods reads as null if the real xOpen fails before setting it.
    std::memset(faulty->real, 0, std::size_t(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, faulty->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (faulty->real->pMethods != nullptr)
            faulty->real->pMethods->xClose(faulty->real);
        sqlite3_free(faulty->real);
        return rc;
    }
    faulty->base.pMethods = &faultyMethods;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return countAndFail() ? SQLITE_IOERR_DELETE : realVfs->xDelete(realVfs, name, syncDir);
}
int vfsAccess(sqlite3_vfs *, const char *n, int f, int *r)
{
    return realVfs->xAccess(realVfs, n, f, r);
}

} // namespace

namespace FaultyVfs {

void install()
{
    // Must run while the real VFS is the default; with the copy registered, this would find
    // faultyVfs and forward to itself.
    realVfs = sqlite3_vfs_find(nullptr);
    faultyVfs = *realVfs;
    faultyVfs.iVersion = 1;
    faultyVfs.zName = "faulty";
    // SQLite allocates this many bytes per handle; the real handle is allocated separately in
    // vfsOpen.
    faultyVfs.szOsFile = int(sizeof(FaultyFile));
    faultyVfs.xOpen = vfsOpen;
    faultyVfs.xDelete = vfsDelete;
    faultyVfs.xAccess = vfsAccess;
    faultyVfs.pAppData = nullptr;
    sqlite3_vfs_register(&faultyVfs, 1);
}

void uninstall()
{
    sqlite3_vfs_unregister(&faultyVfs);
}

void failAt(int operation)
{
    failAtOperation = operation;
    seen = 0;
    hasFailed = false;
}

int operationsSeen()
{
    return seen;
}

bool failed()
{
    return hasFailed;
}

} // namespace FaultyVfs
