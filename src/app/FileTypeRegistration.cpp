#include "app/FileTypeRegistration.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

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
    return DataHome() + QStringLiteral("/icons/hicolor/%1/%2/%3").arg(size, QLatin1String(context), QLatin1String(name));
}

QByteArray Resource(const QString& name)
{
    InitAppResources();
    QFile f(QStringLiteral(":/tessaro/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// Writes the file unless it already holds exactly these bytes. changed tells whether it was
// written; the result whether the file now holds the content.
bool WriteIfChanged(const QString& path, const QByteArray& content, bool& changed)
{
    changed = false;
    if (content.isEmpty())
        return false;
    if (ReadFile(path) == content)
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

void CFileTypeRegistration::Register(const QString& programPath)
{
#ifdef Q_OS_WIN
    const QString name = LoadString(IDS_LAYOUT_TYPE_NAME);
    const QString path = QDir::toNativeSeparators(programPath);
    QSettings classes(QString::fromLatin1(kClasses), QSettings::NativeFormat);
    if (!classes.isWritable())
        return;
    classes.setValue(LoadString(IDS_LAYOUT_EXT) + QStringLiteral("/Default"), name);
    classes.setValue(name + QStringLiteral("/shell/open/command/Default"), path + QStringLiteral(" \"%l\""));
    classes.setValue(name + QStringLiteral("/DefaultIcon/Default"), path + QStringLiteral(",0"));
#else
    if (ProvidedBySystem(programPath))
        return;
    QByteArray desktop = Resource(QStringLiteral("tessaro.desktop"));
    desktop.replace("@EXEC@", DesktopExec(programPath).toUtf8());
    const QByteArray svg = Resource(QStringLiteral("tessaro.svg"));
    const QByteArray png = Resource(QStringLiteral("tessaro.png"));
    const QByteArray contents[] = {Resource(QStringLiteral("tessaro-layout.xml")), desktop, svg, png, svg, png};
    const QStringList files = WrittenFiles();

    // What was written is listed with its digest, so that unregistering removes only files that
    // are still as this program left them.
    QByteArray manifest;
    bool anyChanged = false;
    for (int i = 0; i < files.size(); ++i) {
        bool changed = false;
        if (WriteIfChanged(files[i], contents[i], changed))
            manifest += Digest(contents[i]) + ' ' + files[i].toUtf8() + '\n';
        anyChanged = anyChanged || changed;
    }
    bool listChanged = false;
    WriteIfChanged(ManifestPath(), manifest, listChanged);
    if (anyChanged)
        RefreshDesktopCaches();
#endif
}

void CFileTypeRegistration::Unregister()
{
#ifdef Q_OS_WIN
    QSettings classes(QString::fromLatin1(kClasses), QSettings::NativeFormat);
    classes.remove(LoadString(IDS_LAYOUT_EXT));
    classes.remove(LoadString(IDS_LAYOUT_TYPE_NAME));
#else
    bool removed = false;
    const QList<QByteArray> lines = ReadFile(ManifestPath()).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype blank = line.indexOf(' ');
        if (blank <= 0)
            continue;
        const QString path = QString::fromUtf8(line.mid(blank + 1));
        // Only files in the user's data folder, and only as they were written.
        if (!path.startsWith(DataHome() + QLatin1Char('/')) || path.contains(QStringLiteral("/../")))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && Digest(f.readAll()) == line.left(blank)) {
            f.close();
            removed = QFile::remove(path) || removed;
        }
    }
    QFile::remove(ManifestPath());
    QDir().rmdir(QFileInfo(ManifestPath()).absolutePath());
    if (removed)
        RefreshDesktopCaches();
#endif
}
