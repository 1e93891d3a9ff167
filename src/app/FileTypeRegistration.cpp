#include "app/FileTypeRegistration.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/File.h"
#include "res/Resource.h"
#include "res/StringTable.h"

#ifndef TESSARO_DATADIR_FROM_BINDIR
#define TESSARO_DATADIR_FROM_BINDIR "../share"
#endif

namespace {

const char* const kDesktopEntryName = "tessaro.desktop";
const char* const kMimePackageName = "tessaro-layout.xml";

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString IconPath(const char* context, const QString& size, const char* name)
{
    return DataHome() +
           QStringLiteral("/icons/hicolor/%1/%2/%3").arg(size, QLatin1String(context), QLatin1String(name));
}

QByteArray Resource(const QString& name)
{
    InitAppResources();
    QFile f(QStringLiteral(":/tessaro/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Far more than any file this program writes (the largest icon is a few kilobytes).
constexpr qint64 kMaxFileSize = 1024 * 1024;

// What is at a path the registration reads: its content, or nothing (nullopt). A pipe, a device
// or a huge file there must neither hang the start nor fill the memory: such a file is refused,
// with the reason. Only a path with nothing there counts as nothing (a dangling link is refused).
CFileResult<std::optional<QByteArray>> ReadFile(const QString& path)
{
    auto read = CFile::ReadAll(path, kMaxFileSize);
    if (read)
        return std::optional<QByteArray>(std::move(read).Value());
    if (read.Error().m_cause == CFileError::fileNotFound && !QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
        return std::optional<QByteArray>();
    return Failure(read.Error());
}

// A control character would break a line of the desktop entry or of the list of written files.
bool IsControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control;
}

QByteArray Digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// Writes the file unless it already holds exactly these bytes (old, as it was read). changed
// tells whether it was written; the result whether the file now holds the content.
bool WriteIfChanged(const QString& path, const QByteArray& content, const QByteArray& old, bool& changed)
{
    changed = false;
    if (content.isEmpty())
        return false;
    if (old == content)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    // commit() alone would put a cut-short file in place when its last flush fails (a full
    // disk, a file size limit): an empty desktop entry or icon instead of the old one.
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit())
        return false;
    changed = true;
    return true;
}

// The desktop's caches are rebuilt by these tools when they are installed; they run on
// their own and whatever they report is ignored.
void RefreshDesktopCaches()
{
    const struct {
        const char* tool;
        QString folder;
    } steps[] = {
        {"update-mime-database", DataHome() + QStringLiteral("/mime")},
        {"update-desktop-database", DataHome() + QStringLiteral("/applications")},
    };
    for (const auto& s : steps) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(s.tool));
        if (exe.isEmpty() || !QFileInfo(s.folder).isDir())
            continue;
        QProcess p;
        p.setProgram(exe);
        p.setArguments({s.folder});
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.startDetached();
    }
}

// The same folder however it is spelt (symbolic links, a trailing slash).
QString SameFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

#ifdef Q_OS_WIN
// The user's own classes key: HKEY_CLASSES_ROOT shows it merged with the machine's.
const char* const kClasses = "HKEY_CURRENT_USER\\Software\\Classes";
#endif

} // namespace

QString CFileTypeRegistration::MimePackagePath()
{
    return DataHome() + QStringLiteral("/mime/packages/") + QLatin1String(kMimePackageName);
}

QString CFileTypeRegistration::DesktopEntryPath()
{
    return DataHome() + QStringLiteral("/applications/") + QLatin1String(kDesktopEntryName);
}

QString CFileTypeRegistration::ManifestPath()
{
    return DataHome() + QStringLiteral("/tessaro/registered-files");
}

QStringList CFileTypeRegistration::WrittenFiles()
{
    const QString scalable = QStringLiteral("scalable");
    const QString large = QStringLiteral("256x256");
    return {MimePackagePath(),
            DesktopEntryPath(),
            IconPath("apps", scalable, "tessaro.svg"),
            IconPath("apps", large, "tessaro.png"),
            IconPath("mimetypes", scalable, "application-x-tessaro-layout.svg"),
            IconPath("mimetypes", large, "application-x-tessaro-layout.png")};
}

QString CFileTypeRegistration::InstalledDataDir(const QString& programPath)
{
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + QLatin1Char('/') +
                           QStringLiteral(TESSARO_DATADIR_FROM_BINDIR));
}

bool CFileTypeRegistration::ProvidedBySystem(const QString& programPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(programPath);
    return false;
#else
    // A build folder has no data folder beside it; an installed copy that the desktop does not
    // look into (an unusual prefix) is registered for the user like one.
    const QString share = InstalledDataDir(programPath);
    if (!QFileInfo(share + QStringLiteral("/applications/") + QLatin1String(kDesktopEntryName)).isFile() ||
        !QFileInfo(share + QStringLiteral("/mime/packages/") + QLatin1String(kMimePackageName)).isFile())
        return false;
    const QString installed = SameFolder(share);
    const QString home = SameFolder(DataHome());
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString d = SameFolder(dir);
        if (d != home && d == installed)
            return true;
    }
    return false;
#endif
}

QString CFileTypeRegistration::DesktopExec(const QString& programPath)
{
    // A program path with blanks or quoting characters goes in double quotes, with ", `, $
    // and \ escaped; as a string value of the entry, every backslash is then doubled.
    static const QString special = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : programPath)
        quote = quote || special.contains(c);
    QString arg = programPath;
    if (quote) {
        QString escaped;
        for (const QChar c : programPath) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                escaped += u'\\';
            escaped += c;
        }
        arg = u'"' + escaped + u'"';
    }
    arg.replace(u'\\', QStringLiteral("\\\\"));
    // A literal percent sign is written twice so that it is not taken for a field code.
    arg.replace(u'%', QStringLiteral("%%"));
    return arg;
}

CFileResult<void> CFileTypeRegistration::Register(const QString& programPath)
{
#ifdef Q_OS_WIN
    const QString name = LoadString(IDS_LAYOUT_TYPE_NAME);
    const QString path = QDir::toNativeSeparators(programPath);
    QSettings classes(QString::fromLatin1(kClasses), QSettings::NativeFormat);
    if (!classes.isWritable())
        return {};
    classes.setValue(LoadString(IDS_LAYOUT_EXT) + QStringLiteral("/Default"), name);
    classes.setValue(name + QStringLiteral("/shell/open/command/Default"), path + QStringLiteral(" \"%l\""));
    classes.setValue(name + QStringLiteral("/DefaultIcon/Default"), path + QStringLiteral(",0"));
#else
    if (ProvidedBySystem(programPath))
        return {};
    const QStringList files = WrittenFiles();
    const QStringList read = QStringList(files) << ManifestPath();
    // A control character would break the lines of the entry (a newline in the program's path
    // would add keys to it) or of the list: such a path is written nowhere.
    const QStringList written = QStringList(read) << programPath;
    for (const QString& path : written) {
        if (std::any_of(path.begin(), path.end(), IsControlCharacter))
            return Failure(CFileError(CFileError::badPath, path));
    }
    // Everything is read before anything is written: a file that cannot be read as one of ours
    // is left as it is, and so is the rest.
    std::vector<QByteArray> old(read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        auto content = ReadFile(read[i]);
        if (!content)
            return Failure(content.Error());
        old[i] = content->value_or(QByteArray());
    }
    QByteArray desktop = Resource(QStringLiteral("tessaro.desktop"));
    desktop.replace("@EXEC@", DesktopExec(programPath).toUtf8());
    const QByteArray svg = Resource(QStringLiteral("tessaro.svg"));
    const QByteArray png = Resource(QStringLiteral("tessaro.png"));
    const QByteArray contents[] = {Resource(QStringLiteral("tessaro-layout.xml")), desktop, svg, png, svg, png};

    // What was written is listed with its digest, so that unregistering removes only files that
    // are still as this program left them.
    QByteArray manifest;
    bool anyChanged = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        bool changed = false;
        if (WriteIfChanged(files[i], contents[i], old[i], changed))
            manifest += Digest(contents[i]) + ' ' + files[i].toUtf8() + '\n';
        anyChanged = anyChanged || changed;
    }
    bool listChanged = false;
    WriteIfChanged(ManifestPath(), manifest, old.back(), listChanged);
    if (anyChanged)
        RefreshDesktopCaches();
#endif
    return {};
}

CFileResult<void> CFileTypeRegistration::Unregister()
{
#ifdef Q_OS_WIN
    QSettings classes(QString::fromLatin1(kClasses), QSettings::NativeFormat);
    classes.remove(LoadString(IDS_LAYOUT_EXT));
    classes.remove(LoadString(IDS_LAYOUT_TYPE_NAME));
#else
    const auto manifest = ReadFile(ManifestPath());
    // Without the list nothing is known to be ours: everything stays as it is.
    if (!manifest)
        return Failure(manifest.Error());
    const QByteArray list = manifest->value_or(QByteArray());
    bool removed = false;
    const QList<QByteArray> lines = list.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype blank = line.indexOf(' ');
        if (blank <= 0)
            continue;
        const QString path = QString::fromUtf8(line.mid(blank + 1));
        // Only files in the user's data folder, and only as they were written.
        if (!path.startsWith(DataHome() + QLatin1Char('/')) || path.contains(QStringLiteral("/../")))
            continue;
        const auto content = ReadFile(path);
        if (content && content->has_value() && Digest(**content) == line.left(blank))
            removed = QFile::remove(path) || removed;
    }
    if (manifest->has_value())
        QFile::remove(ManifestPath());
    QDir().rmdir(QFileInfo(ManifestPath()).absolutePath());
    if (removed)
        RefreshDesktopCaches();
#endif
    return {};
}
