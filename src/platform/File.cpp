#include "platform/File.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

CFileException::Cause CauseOf(QFileDevice::FileError e)
{
    switch (e) {
    case QFileDevice::NoError: return CFileException::none;
    case QFileDevice::OpenError: return CFileException::fileNotFound;
    case QFileDevice::PermissionsError: return CFileException::accessDenied;
    case QFileDevice::ResourceError: return CFileException::diskFull;
    default: return CFileException::generic;
    }
}

CFileException::Cause CauseOfErrno(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR: return CFileException::fileNotFound;
    case EACCES:
    case EPERM: return CFileException::accessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return CFileException::diskFull;
    case EISDIR: return CFileException::notRegularFile;
    default: return CFileException::generic;
    }
}

QString ErrnoText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

CFileException WriteError(const QFileDevice& f, const QString& path)
{
    const auto cause = CauseOf(f.error());
    return CFileException(cause == CFileException::none ? CFileException::generic : cause, path, f.errorString());
}

} // namespace

CFile::~CFile()
{
    Abort();
}

bool CFile::Open(const QString& path, OpenFlags flags, CFileException* error)
{
    Abort();
    m_path = path;
    if (flags == modeRead) {
#ifdef Q_OS_UNIX
        // Opened without waiting, and looked at before it is read: a pipe or a device would
        // otherwise block the program in open() or read() for as long as nobody writes to it.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            const int e = errno;
            if (error)
                *error = CFileException(CauseOfErrno(e), path, ErrnoText(e));
            return false;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool dir = S_ISDIR(st.st_mode);
            ::close(fd);
            if (error)
                *error = CFileException(CFileException::notRegularFile, path, CFile::NotRegularReason(dir));
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        auto f = std::make_unique<QFile>(path);
        if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            if (error)
                *error = CFileException(CauseOf(f->error()), path, f->errorString());
            return false;
        }
        m_read = std::move(f);
        return true;
#else
        const QFileInfo info(path);
        if (info.exists() && !info.isFile()) {
            if (error)
                *error = CFileException(CFileException::notRegularFile, path, CFile::NotRegularReason(info.isDir()));
            return false;
        }
        auto f = std::make_unique<QFile>(path);
        if (!f->open(QIODevice::ReadOnly)) {
            if (error)
                *error = CFileException(f->exists() ? CauseOf(f->error()) : CFileException::fileNotFound, path,
                                        f->errorString());
            return false;
        }
        m_read = std::move(f);
        return true;
#endif
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = CFileException(CFileException::notRegularFile, path, CFile::NotRegularReason(info.isDir()));
        return false;
    }
    // What a killed save of this file left beside it (where the system has no unnamed temporary
    // files) goes now; the temporary file is made beside the file at the end of any links.
    m_target = FileReplace::ResolveLinks(path);
    if (!m_target.isEmpty())
        FileReplace::RemoveStaleTemporaries(m_target, QStringLiteral("\\.[A-Za-z]{6}"));
    auto f = std::make_unique<QSaveFile>(path);
    if (f->open(QIODevice::WriteOnly)) {
        m_write = std::move(f);
        return true;
    }
    // No temporary file beside the target (a folder the user may not write in): an existing
    // file that may itself be written is written in place.
    if (info.exists()) {
        auto direct = std::make_unique<QFile>(path);
        if (direct->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            m_direct = std::move(direct);
            return true;
        }
    }
    if (error)
        *error = CFileException(CauseOf(f->error()), path, f->errorString());
    return false;
}

qint64 CFile::Read(void* buffer, qint64 count)
{
    if (!m_read)
        throw CFileException(CFileException::generic, m_path);
    const qint64 n = m_read->read(static_cast<char*>(buffer), count);
    if (n < 0)
        throw CFileException(CauseOf(m_read->error()), m_path);
    return n;
}

void CFile::Write(const void* buffer, qint64 count)
{
    if (m_direct) {
        const qint64 n = m_direct->write(static_cast<const char*>(buffer), count);
        if (n != count) {
            const CFileException e = WriteError(*m_direct, m_path);
            FailDirect();
            throw e;
        }
        return;
    }
    if (!m_write)
        throw CFileException(CFileException::generic, m_path);
    if (m_write->write(static_cast<const char*>(buffer), count) != count)
        throw WriteError(*m_write, m_path);
}

void CFile::Close()
{
    if (m_read) {
        m_read->close();
        m_read.reset();
    }
    if (m_direct) {
        if (!m_direct->flush() || m_direct->error() != QFileDevice::NoError) {
            const CFileException e = WriteError(*m_direct, m_path);
            FailDirect();
            throw e;
        }
        // Written in place there is no old copy to fall back on: the bytes reach the disk
        // before the save counts as done.
#ifdef Q_OS_UNIX
        if (::fsync(m_direct->handle()) != 0) {
            const int e = errno;
            FailDirect();
            throw CFileException(CauseOfErrno(e), m_path, ErrnoText(e));
        }
#endif
        m_direct->close();
        const bool ok = m_direct->error() == QFileDevice::NoError;
        const CFileException e = WriteError(*m_direct, m_path);
        m_direct.reset();
        if (!ok)
            throw e;
    }
    if (m_write) {
        // QSaveFile::commit reports success even when its final flush was cut short (a full
        // disk, a file size limit) and then puts the truncated file in place: flush first and
        // give up on any error, so the target stays as it was.
        if (!m_write->flush() || m_write->error() != QFileDevice::NoError) {
            const CFileException e = WriteError(*m_write, m_path);
            m_write->cancelWriting();
            m_write->commit(); // removes the temporary file
            m_write.reset();
            throw e;
        }
        const bool ok = m_write->commit();
        const CFileException e = WriteError(*m_write, m_path);
        m_write.reset();
        if (!ok)
            throw e;
        // The file's bytes are on the disk (commit syncs them); its new name must be too.
        FileReplace::SyncFolderOf(m_target.isEmpty() ? m_path : m_target);
    }
}

void CFile::FailDirect()
{
    // Part of the new content over what is left of the old would read as a different position:
    // the file is emptied, so that it is refused as no layout.
    m_direct->resize(0);
    m_direct->close();
    m_direct.reset();
}

void CFile::Abort()
{
    if (m_direct)
        FailDirect();
    if (m_write) {
        m_write->cancelWriting();
        m_write.reset();
    }
    m_read.reset();
}

QIODevice* CFile::Device() const
{
    if (m_read)
        return m_read.get();
    if (m_direct)
        return m_direct.get();
    return m_write.get();
}

bool CFile::IsOpen() const
{
    return m_read || m_write || m_direct;
}

QString CFile::NotRegularReason(bool directory)
{
    return directory ? ErrnoText(EISDIR) : QStringLiteral("not a regular file");
}
