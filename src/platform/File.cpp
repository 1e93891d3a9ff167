#include "platform/File.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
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
        const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

bool CFile::ReadAll(const QString& path, qint64 maxSize, QByteArray& content, CFileException* error)
{
    content.clear();
    CFile file;
    if (!file.Open(path, modeRead, error))
        return false;
    // Read in pieces up to one byte more than allowed: that byte tells a file that is too large
    // without reading (or holding) the rest.
    QByteArray data;
    try {
        char piece[64 * 1024];
        while (data.size() <= maxSize) {
            const qint64 n = file.Read(piece, std::min<qint64>(sizeof piece, maxSize + 1 - data.size()));
            if (n <= 0)
                break;
            data.append(piece, n);
        }
        file.Close();
    } catch (const CFileException& e) {
        if (error)
            *error = e;
        return false;
    }
    if (data.size() > maxSize) {
        if (error)
            *error =
                CFileException(CFileException::tooLarge, path, QStringLiteral("larger than %1 bytes").arg(maxSize));
        return false;
    }
    content = data;
    return true;
}

namespace {

constexpr char16_t kKeptByte = 0xDC00;

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
int Utf8SequenceAt(const QByteArray& s, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    int length = 0;
    char32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no valid UTF-8.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    return length;
}

bool IsKeptByte(const QString& name, qsizetype i)
{
    const char16_t u = name[i].unicode();
    // A low surrogate after a high one is half of a real character.
    return u >= kKeptByte + 0x80 && u <= kKeptByte + 0xFF && !(i > 0 && name[i - 1].isHighSurrogate());
}

} // namespace

QString CFile::DecodeName(const QByteArray& name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const int n = Utf8SequenceAt(name, i);
        if (n == 0) {
            out += QChar(char16_t(kKeptByte + static_cast<unsigned char>(name[i])));
            ++i;
            continue;
        }
        out += QString::fromUtf8(name.constData() + i, n);
        i += n;
    }
    return out;
}

QByteArray CFile::EncodeName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsKeptByte(name, i))
            continue;
        out += QStringView(name).sliced(start, i - start).toUtf8();
        out += char(name[i].unicode() - kKeptByte);
        start = i + 1;
    }
    out += QStringView(name).sliced(start).toUtf8();
    return out;
}

QString CFile::DisplayName(const QString& name)
{
    QString out = name;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (IsKeptByte(name, i))
            out[i] = QChar::ReplacementCharacter;
    return out;
}
