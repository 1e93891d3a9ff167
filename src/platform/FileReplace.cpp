/*
 * Supports saves that replace a file through a temporary one. ResolveLinks finds the file the save
 * really lands on, RemoveStaleTemporaries clears leftovers beside it, and SyncFolderOf makes the
 * new name durable once the replacement is done. CFile calls them in that order, the first two on
 * opening for writing and the last after the commit.
 */
#include "platform/FileReplace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The kernel gives up on a path after this many links too.
constexpr int kMaxLinks = 40;

// path with its folder resolved physically (links and ".." as the system follows them); empty
// when the folder does not exist.
QByteArray WithRealFolder(const QByteArray& path)
{
    // Only the folder part is resolved; the last component stays as it is, so the caller can still
    // see whether it is a link.
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return QByteArray();
    QByteArray result(real);
    std::free(real);
    if (!result.endsWith('/'))
        result += '/';
    return result + path.mid(slash + 1);
}
#endif

} // namespace

namespace FileReplace {

QString ResolveLinks(const QString& path)
{
#ifdef Q_OS_UNIX
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QByteArray current = QFile::encodeName(absolute);
    // Up to 40 links are followed; a longer chain, or links in a circle, ends with an empty
    // result.
    for (int i = 0; i <= kMaxLinks; ++i) {
        struct stat st {};
        // A missing name after the first step is a dangling link's target, returned so that the
        // save creates it there.
        if (::lstat(current.constData(), &st) != 0)
            return i == 0 ? absolute : QFile::decodeName(current);
        if (!S_ISLNK(st.st_mode)) {
            const QByteArray real = WithRealFolder(current);
            return QFile::decodeName(real.isEmpty() ? current : real);
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.constData(), target.data(), target.size());
        // readlink cuts a long target silently, so a completely filled buffer counts as a failure.
        if (n < 0 || n >= target.size())
            return QString();
        target.truncate(n);
        // A relative target starts from the link's own folder: /a/b/link to ../c gives /a/b/../c,
        // which WithRealFolder turns into /a/c.
        QByteArray next = target.startsWith('/') ? target : current.left(current.lastIndexOf('/') + 1) + target;
        const QByteArray real = WithRealFolder(next);
        if (real.isEmpty())
            return QFile::decodeName(next); // a link into a folder that is not there: nothing to replace
        current = real;
    }
    return QString();
#else
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
#endif
}

void RemoveStaleTemporaries(const QString& target, const QString& suffixPattern)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    const QRegularExpression suffix(QRegularExpression::anchoredPattern(suffixPattern));
    const QDir folder(info.absolutePath());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        // The whole remainder after the name must match: with CFile's pattern, x.dat.AbCdEf
        // qualifies for x.dat and x.dat.bak does not.
        if (!entry.startsWith(name) || !suffix.match(QStringView(entry).mid(name.size())).hasMatch())
            continue;
        const QString path = folder.filePath(entry);
#ifdef Q_OS_UNIX
        struct stat st {};
        // Files of other users stay, and so does anything changed within the last 60 seconds,
        // which may belong to a save still running.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_mtime > std::time(nullptr) - 60)
            continue;
#else
        if (QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < 60)
            continue;
#endif
        QFile::remove(path);
    }
}

void SyncFolderOf(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure goes unreported, as the file itself is already in place.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

} // namespace FileReplace
