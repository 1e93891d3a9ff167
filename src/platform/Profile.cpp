#include "platform/Profile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/File.h"
#include "platform/FileReplace.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#include "res/Resource.h"
#include "res/StringTable.h"
#endif

namespace {

// Far more than this program ever stores (a few kilobytes): a larger file is hand-made or
// damaged, and reading it would cost seconds and hundreds of megabytes at start and exit.
constexpr qint64 kMaxStoreSize = 1 << 20;

// Which file, in which state, the values were read from: while the file is still that one,
// the exit need not read it again before writing on top of it.
struct CFileStamp {
    bool valid = false;
    qint64 device = 0, inode = 0, size = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const CFileStamp&) const = default;
};

CFileStamp StampOf(const QString& path)
{
    CFileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.valid = true;
    stamp.device = qint64(st.st_dev);
    stamp.inode = qint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#else
    Q_UNUSED(path);
#endif
    return stamp;
}

// The values as this run sees them, and what it changed since the last flush. The file is read
// once, on first use, and written only by Flush: QSettings' own writing puts a cut-short file in
// place of the old one when the disk is full or a file size limit strikes, and reports success.
struct CStore {
    bool loaded = false;
    QString path;
    std::map<QString, QVariant> values;
    std::map<QString, std::optional<QVariant>> changes; // nullopt: removed
    CFileResult<void> readResult;                       // a failure: why the file that is there could not be read
    CFileStamp stamp;                                   // of the file values came from; not valid when there was none
};

CStore& Store();

QString DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kestrin Software/Tessaro.conf");
}

using CValues = std::map<QString, QVariant>;

// Reads an INI file as QSettings writes it. A failure when a file is there but is no regular
// file or cannot be read; a missing file is an empty store.
CFileResult<CValues> ReadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return CValues();
    if (!info.isFile())
        return Failure(CFileError(CFileError::notRegularFile, path, CFile::NotRegularReason(info.isDir())));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        const auto cause =
            probe.error() == QFileDevice::PermissionsError ? CFileError::accessDenied : CFileError::generic;
        return Failure(CFileError(cause, path, probe.errorString()));
    }
    if (probe.size() > kMaxStoreSize)
        return Failure(CFileError(CFileError::tooLarge, path, QStringLiteral("larger than 1 MiB")));
    probe.close();
    QSettings reader(path, QSettings::IniFormat);
    CValues out;
    for (const QString& key : reader.allKeys())
        out[key] = reader.value(key);
    if (reader.status() == QSettings::AccessError)
        return Failure(CFileError(CFileError::generic, path, QStringLiteral("cannot be read")));
    return out;
}

CStore& Store()
{
    static CStore store;
    if (!store.loaded) {
        // Loaded on first use, after the test or the application has set its environment.
        store.loaded = true;
        store.path = DefaultPath();
        const CFileStamp stamp = StampOf(store.path);
        auto read = ReadFile(store.path);
        if (!read) {
            store.readResult = Failure(read.Error());
        } else {
            store.values = std::move(read).Value();
            if (stamp == StampOf(store.path))
                store.stamp = stamp;
        }
    }
    return store;
}

Profile::Trace& TraceHook()
{
    static Profile::Trace trace;
    return trace;
}

QString Key(const QString& section, const QString& entry, bool write = false)
{
    if (TraceHook())
        TraceHook()(section, entry, write);
    return section + QLatin1Char('/') + entry;
}

#ifdef Q_OS_WIN
// On Windows the store is the registry key, written value by value.
QSettings& Native()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrin Software"),
                              QStringLiteral("Tessaro"));
    return settings;
}
#endif

QVariant Value(const QString& key)
{
#ifdef Q_OS_WIN
    return Native().value(key);
#endif
    const auto& values = Store().values;
    const auto it = values.find(key);
    return it == values.end() ? QVariant() : it->second;
}

void SetValue(const QString& key, const QVariant& value)
{
#ifdef Q_OS_WIN
    Native().setValue(key, value);
    return;
#endif
    Store().values[key] = value;
    Store().changes[key] = value;
}

// Writes the values beside the target, reads the result back under another name (so that no
// cached copy answers) and only then puts it in place of the old file.
CFileResult<void> WriteFile(const QString& storePath, const CValues& values)
{
    const auto failure = [&](CFileError::Cause cause, const QString& reason) {
        return Failure(CFileError(cause, storePath, reason));
    };
    // A link (settings kept elsewhere and linked in, through any number of links) stays a link:
    // the file at the end of the chain is replaced.
    const QString path = FileReplace::ResolveLinks(storePath);
    if (path.isEmpty())
        return failure(CFileError::generic, QString::fromLocal8Bit(std::strerror(ELOOP)));
    const QFileInfo target(path);
    // A file the user made read-only keeps its settings: it is not replaced behind their back.
#ifdef Q_OS_UNIX
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return failure(CFileError::accessDenied, QString::fromLocal8Bit(std::strerror(errno)));
#else
    if (target.exists() && !target.isWritable())
        return failure(CFileError::accessDenied, QString::fromLocal8Bit(std::strerror(EACCES)));
#endif
    if (!QDir().mkpath(target.absolutePath()))
        return failure(CFileError::generic, QStringLiteral("the folder %1 cannot be made").arg(target.absolutePath()));
    // What a save killed half-way left: the temporary file, its lock, the copy read back, and the
    // one QSettings writes through where the system has no unnamed temporary files.
    FileReplace::RemoveStaleTemporaries(path, QStringLiteral("\\.[A-Za-z]{6}(\\.lock|-read|\\.[A-Za-z]{6})?"));
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        return failure(temp.error() == QFileDevice::PermissionsError ? CFileError::accessDenied : CFileError::generic,
                       temp.errorString());
    const QString written = temp.fileName();
    temp.close();
    const QString checked = written + QStringLiteral("-read");
    auto cleanUp = [&] {
        QFile::remove(written);
        QFile::remove(checked);
        QFile::remove(written + QStringLiteral(".lock"));
    };
    {
        QSettings out(written, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            out.setValue(key, value);
        out.sync();
        if (out.status() != QSettings::NoError) {
            cleanUp();
            return failure(CFileError::generic, LoadString(IDS_FILE_CANNOT_BE_WRITTEN));
        }
    }
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(checked).constData()) != 0) {
        cleanUp();
        return failure(CFileError::generic, LoadString(IDS_FILE_CANNOT_BE_WRITTEN));
    }
    // Settings the next start would refuse to read are not stored.
    if (QFileInfo(checked).size() > kMaxStoreSize) {
        cleanUp();
        return failure(CFileError::tooLarge, QStringLiteral("larger than 1 MiB"));
    }
    const auto back = ReadFile(checked);
    bool complete = back && back->size() == values.size();
    for (auto it = values.begin(); complete && it != values.end(); ++it) {
        const auto b = back->find(it->first);
        complete = b != back->end() && b->second.toString() == it->second.toString() &&
                   b->second.toByteArray() == it->second.toByteArray();
    }
    if (!complete) {
        cleanUp();
        return failure(CFileError::diskFull, QStringLiteral("the disk is full or the file would be too large"));
    }
    // The old file's permissions stay; a new one gets what the store has always given it.
    QFile::setPermissions(checked, target.exists()
                                       ? target.permissions()
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(checked).constData(), QFile::encodeName(path).constData()) != 0) {
        cleanUp();
        return failure(CFileError::generic, QStringLiteral("the file cannot be replaced"));
    }
    QFile::remove(written + QStringLiteral(".lock"));
    FileReplace::SyncFolderOf(path);
    return {};
}

} // namespace

namespace Profile {

bool ParseStoredInt(const QString& stored, int& value)
{
    const QString text = stored.trimmed();
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok) {
        // A run of digits too long even for 64 bits is still a number, only a huge one.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!digits.match(text).hasMatch())
            return false;
        value = text.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        return true;
    }
    // A stored DWORD above INT_MAX is a large number, not a negative one: the readers clamp it
    // to the top of their range.
    if (n > std::numeric_limits<int>::max())
        value = std::numeric_limits<int>::max();
    else if (n < std::numeric_limits<int>::min())
        value = std::numeric_limits<int>::min();
    else
        value = static_cast<int>(n);
    return true;
}

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    const QVariant v = Value(Key(section, entry));
    if (!v.isValid())
        return defaultValue;
    int value = defaultValue;
    return ParseStoredInt(v.toString(), value) ? value : defaultValue;
}

bool WriteProfileInt(const QString& section, const QString& entry, int value)
{
    SetValue(Key(section, entry, true), value);
    return true;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    const QVariant v = Value(Key(section, entry));
    return v.isValid() ? v.toString() : defaultValue;
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    SetValue(Key(section, entry, true), value);
    return true;
}

bool GetProfileBinary(const QString& section, const QString& entry, QByteArray& out)
{
    const QVariant v = Value(Key(section, entry));
    if (!v.isValid())
        return false;
    out = v.toByteArray();
    return true;
}

bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value)
{
    SetValue(Key(section, entry, true), value);
    return true;
}

void RemoveAll()
{
#ifdef Q_OS_WIN
    Native().clear();
    Native().sync();
    return;
#endif
    CStore& store = Store();
    store.values.clear();
    store.changes.clear();
    store.readResult = {};
    store.stamp = CFileStamp();
    if (QFileInfo(store.path).isFile() || QFileInfo(store.path).isSymLink())
        QFile::remove(store.path);
}

QString StorePath()
{
#ifdef Q_OS_WIN
    return Native().fileName();
#endif
    return Store().path;
}

CFileResult<void> Flush()
{
#ifdef Q_OS_WIN
    Native().sync();
    if (Native().status() == QSettings::NoError)
        return {};
    return Failure(CFileError(CFileError::generic, StorePath(), LoadString(IDS_REGISTRY_CANNOT_BE_WRITTEN)));
#endif
    CStore& store = Store();
    if (store.changes.empty())
        return {};
    // A file that could not be read is never written over.
    if (!store.readResult)
        return store.readResult;
    CValues merged;
    if (store.stamp.valid && StampOf(store.path) == store.stamp) {
        // Still the file this run read: its values with this run's changes are the store's.
        merged = store.values;
    } else {
        // What another copy of the program stored meanwhile stays; this run's changes go on top.
        auto read = ReadFile(store.path);
        if (!read)
            return Failure(read.Error());
        merged = std::move(read).Value();
        for (const auto& [key, change] : store.changes) {
            if (change)
                merged[key] = *change;
            else
                merged.erase(key);
        }
    }
    if (auto written = WriteFile(store.path, merged); !written)
        return written;
    store.changes.clear();
    store.values = std::move(merged);
    store.stamp = StampOf(store.path);
    return {};
}

CFileResult<void> ReadResult()
{
    return Store().readResult;
}

void SetStoredValue(const QString& key, const QVariant& value)
{
#ifdef Q_OS_WIN
    if (value.isValid())
        Native().setValue(key, value);
    else
        Native().remove(key);
    return;
#endif
    CStore& store = Store();
    if (value.isValid())
        store.values[key] = value;
    else
        store.values.erase(key);
}

void SetTrace(Trace trace)
{
    TraceHook() = std::move(trace);
}

} // namespace Profile
