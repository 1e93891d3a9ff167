#include "app/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "res/Resource.h"
#include "res/StringTable.h"

void InitAppResources()
{
    Q_INIT_RESOURCE(app);
}

namespace {

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString AppIconPath()
{
    return DataHome() + QStringLiteral("/icons/hicolor/256x256/apps/tessaro.png");
}

QString MimeIconPath()
{
    return DataHome() + QStringLiteral("/icons/hicolor/256x256/mimetypes/application-x-tessaro-layout.png");
}

QByteArray Resource(const QString& name)
{
    InitAppResources();
    QFile f(QStringLiteral(":/tessaro/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file unless it already holds exactly these bytes. Returns whether it changed;
// a file that cannot be written counts as unchanged.
bool WriteIfChanged(const QString& path, const QByteArray& content)
{
    if (content.isEmpty())
        return false;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == content)
            return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    return f.commit();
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

#ifdef Q_OS_WIN
// The user's own classes key: HKEY_CLASSES_ROOT shows it merged with the machine's.
const char* const kClasses = "HKEY_CURRENT_USER\\Software\\Classes";
#endif

} // namespace

QString CFileTypeRegistration::MimePackagePath()
{
    return DataHome() + QStringLiteral("/mime/packages/tessaro-layout.xml");
}

QString CFileTypeRegistration::DesktopEntryPath()
{
    return DataHome() + QStringLiteral("/applications/tessaro.desktop");
}

QStringList CFileTypeRegistration::WrittenFiles()
{
    return {MimePackagePath(), DesktopEntryPath(), AppIconPath(), MimeIconPath()};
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
    QByteArray desktop = Resource(QStringLiteral("tessaro.desktop"));
    desktop.replace("@EXEC@", DesktopExec(programPath).toUtf8());
    const QByteArray icon = Resource(QStringLiteral("tessaro.png"));
    bool changed = WriteIfChanged(MimePackagePath(), Resource(QStringLiteral("tessaro-layout.xml")));
    changed = WriteIfChanged(DesktopEntryPath(), desktop) || changed;
    changed = WriteIfChanged(AppIconPath(), icon) || changed;
    changed = WriteIfChanged(MimeIconPath(), icon) || changed;
    if (changed)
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
    for (const QString& f : WrittenFiles())
        removed = QFile::remove(f) || removed;
    if (removed)
        RefreshDesktopCaches();
#endif
}
