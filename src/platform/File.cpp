#include "platform/File.h"

#include <QFile>
#include <QSaveFile>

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
        auto f = std::make_unique<QFile>(path);
        if (!f->open(QIODevice::ReadOnly)) {
            if (error)
                *error = CFileException(f->exists() ? CauseOf(f->error()) : CFileException::fileNotFound, path);
            return false;
        }
        m_read = std::move(f);
        return true;
    }
    auto f = std::make_unique<QSaveFile>(path);
    if (!f->open(QIODevice::WriteOnly)) {
        if (error)
            *error = CFileException(CauseOf(f->error()), path);
        return false;
    }
    m_write = std::move(f);
    return true;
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
    if (!m_write)
        throw CFileException(CFileException::generic, m_path);
    if (m_write->write(static_cast<const char*>(buffer), count) != count)
        throw CFileException(CauseOf(m_write->error()) == CFileException::none ? CFileException::generic
                                                                                : CauseOf(m_write->error()),
                             m_path);
}

void CFile::Close()
{
    if (m_read) {
        m_read->close();
        m_read.reset();
    }
    if (m_write) {
        // QSaveFile::commit reports success even when its final flush was cut short (a full
        // disk, a file size limit) and then puts the truncated file in place: flush first and
        // give up on any error, so the target stays as it was.
        if (!m_write->flush() || m_write->error() != QFileDevice::NoError) {
            const auto cause = CauseOf(m_write->error());
            m_write->cancelWriting();
            m_write->commit(); // removes the temporary file
            m_write.reset();
            throw CFileException(cause == CFileException::none ? CFileException::generic : cause, m_path);
        }
        const bool ok = m_write->commit();
        const auto cause = CauseOf(m_write->error());
        m_write.reset();
        if (!ok)
            throw CFileException(cause == CFileException::none ? CFileException::generic : cause, m_path);
    }
}

void CFile::Abort()
{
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
    return m_write.get();
}

bool CFile::IsOpen() const
{
    return m_read || m_write;
}
