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
#include "res/Resource.h"
#include "res/StringTable.h"
#endif

namespace {

CFileError::Cause CauseOf(QFileDevice::FileError e)
{
    switch (e) {
    case QFileDevice::NoError: return CFileError::none;
    case QFileDevice::OpenError: return CFileError::fileNotFound;
    case QFileDevice::PermissionsError: return CFileError::accessDenied;
    case QFileDevice::ResourceError: return CFileError::diskFull;
    default: return CFileError::generic;
    }
}

CFileError::Cause CauseOfErrno(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR: return CFileError::fileNotFound;
    case EACCES:
    case EPERM: return CFileError::accessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return CFileError::diskFull;
    case EISDIR: return CFileError::notRegularFile;
    default: return CFileError::generic;
    }
}

QString ErrnoText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

CFileError WriteError(const QFileDevice& f, const QString& path)
{
    const auto cause = CauseOf(f.error());
    return CFileError(cause == CFileError::none ? CFileError::generic : cause, path, f.errorString());
}

} // namespace

CFile::~CFile()
{
    Abort();
}

CFileResult<void> CFile::Open(const QString& path, OpenFlags flags)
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
            return Failure(CFileError(CauseOfErrno(e), path, ErrnoText(e)));
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool dir = S_ISDIR(st.st_mode);
            ::close(fd);
            return Failure(CFileError(CFileError::notRegularFile, path, CFile::NotRegularReason(dir)));
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        auto f = std::make_unique<QFile>(path);
        if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return Failure(CFileError(CauseOf(f->error()), path, f->errorString()));
        }
        m_read = std::move(f);
        return {};
#else
        const QFileInfo info(path);
        if (info.exists() && !info.isFile())
            return Failure(CFileError(CFileError::notRegularFile, path, CFile::NotRegularReason(info.isDir())));
        auto f = std::make_unique<QFile>(path);
        if (!f->open(QIODevice::ReadOnly))
            return Failure(
                CFileError(f->exists() ? CauseOf(f->error()) : CFileError::fileNotFound, path, f->errorString()));
        m_read = std::move(f);
        return {};
#endif
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Failure(CFileError(CFileError::notRegularFile, path, CFile::NotRegularReason(info.isDir())));
    // What a killed save of this file left beside it (where the system has no unnamed temporary
    // files) goes now; the temporary file is made beside the file at the end of any links.
    m_target = FileReplace::ResolveLinks(path);
    if (!m_target.isEmpty())
        FileReplace::RemoveStaleTemporaries(m_target, QStringLiteral("\\.[A-Za-z]{6}"));
    auto f = std::make_unique<QSaveFile>(path);
    if (f->open(QIODevice::WriteOnly)) {
        m_write = std::move(f);
        return {};
    }
    // No temporary file beside the target (a folder the user may not write in): an existing
    // file that may itself be written is written in place.
    if (info.exists()) {
        auto direct = std::make_unique<QFile>(path);
        if (direct->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            m_direct = std::move(direct);
            return {};
        }
    }
    return Failure(CFileError(CauseOf(f->error()), path, f->errorString()));
}

CFileResult<qint64> CFile::Read(void* buffer, qint64 count)
{
    if (!m_read)
        return Failure(CFileError(CFileError::generic, m_path));
    const qint64 n = m_read->read(static_cast<char*>(buffer), count);
    if (n < 0)
        return Failure(CFileError(CauseOf(m_read->error()), m_path));
    return n;
}

CFileResult<void> CFile::Write(const void* buffer, qint64 count)
{
    if (m_direct) {
        const qint64 n = m_direct->write(static_cast<const char*>(buffer), count);
        if (n != count) {
            const CFileError e = WriteError(*m_direct, m_path);
            FailDirect();
            return Failure(e);
        }
        return {};
    }
    if (!m_write)
        return Failure(CFileError(CFileError::generic, m_path));
    if (m_write->write(static_cast<const char*>(buffer), count) != count)
        return Failure(WriteError(*m_write, m_path));
    return {};
}

CFileResult<void> CFile::Close()
{
    if (m_read) {
        m_read->close();
        m_read.reset();
    }
    if (m_direct) {
        if (!m_direct->flush() || m_direct->error() != QFileDevice::NoError) {
            const CFileError e = WriteError(*m_direct, m_path);
            FailDirect();
            return Failure(e);
        }
        // Written in place there is no old copy to fall back on: the bytes reach the disk
        // before the save counts as done.
#ifdef Q_OS_UNIX
        if (::fsync(m_direct->handle()) != 0) {
            const int e = errno;
            FailDirect();
            return Failure(CFileError(CauseOfErrno(e), m_path, ErrnoText(e)));
        }
#endif
        m_direct->close();
        const bool ok = m_direct->error() == QFileDevice::NoError;
        const CFileError e = WriteError(*m_direct, m_path);
        m_direct.reset();
        if (!ok)
            return Failure(e);
    }
    if (m_write) {
        // QSaveFile::commit reports success even when its final flush was cut short (a full
        // disk, a file size limit) and then puts the truncated file in place: flush first and
        // give up on any error, so the target stays as it was.
        if (!m_write->flush() || m_write->error() != QFileDevice::NoError) {
            const CFileError e = WriteError(*m_write, m_path);
            m_write->cancelWriting();
            m_write->commit(); // removes the temporary file
            m_write.reset();
            return Failure(e);
        }
        const bool ok = m_write->commit();
        const CFileError e = WriteError(*m_write, m_path);
        m_write.reset();
        if (!ok)
            return Failure(e);
        // The file's bytes are on the disk (commit syncs them); its new name must be too.
        FileReplace::SyncFolderOf(m_target.isEmpty() ? m_path : m_target);
    }
    return {};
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
    return directory ? ErrnoText(EISDIR) : LoadString(IDS_FILE_NOT_REGULAR);
}

CFileResult<QByteArray> CFile::ReadAll(const QString& path, qint64 maxSize)
{
    CFile file;
    if (auto opened = file.Open(path, modeRead); !opened)
        return Failure(opened.Error());
    // Read in pieces up to one byte more than allowed: that byte tells a file that is too large
    // without reading (or holding) the rest.
    QByteArray data;
    char piece[64 * 1024];
    while (data.size() <= maxSize) {
        const auto n = file.Read(piece, std::min<qint64>(sizeof piece, maxSize + 1 - data.size()));
        if (!n)
            return Failure(n.Error());
        if (*n <= 0)
            break;
        data.append(piece, *n);
    }
    if (auto closed = file.Close(); !closed)
        return Failure(closed.Error());
    if (data.size() > maxSize)
        return Failure(CFileError(CFileError::tooLarge, path, LoadString(IDS_FILE_TOO_LARGE).arg(maxSize)));
    return data;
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
