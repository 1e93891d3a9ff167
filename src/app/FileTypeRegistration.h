#pragma once

#include <QString>
#include <QStringList>

#include "app/AppResources.h"
#include "platform/FileError.h"

// Makes layout files (.lts) known to the desktop, so that opening one starts this program
// with the file. On Linux: a shared-mime-info type (glob *.lts, magic "Tes"), a .desktop entry
// and the icons under $XDG_DATA_HOME, unless the program is installed where the desktop already
// finds all of that; on Windows: the file type keys of the user's classes. Every step is best
// effort: a failure to write leaves the rest undone and is not reported. What is found in those
// places is read as layouts are (regular files only, nothing that could block, a size cap): a
// file that is refused, or a path with a control character (badPath), leaves the registration
// (or its removal) undone, and the result names that path and why.
class CFileTypeRegistration {
public:
    // Writes (or refreshes) the registration for the program at programPath; writes nothing
    // when the system already provides it (ProvidedBySystem).
    static CFileResult<void> Register(const QString& programPath);
    // Removes what Register wrote, unless it has been changed since.
    static CFileResult<void> Unregister();

    // The installed program at programPath has its desktop entry and file type in a data folder
    // of the system's (XDG_DATA_DIRS, not the user's own).
    static bool ProvidedBySystem(const QString& programPath);
    // The data folder an installation puts beside programPath (prefix/bin -> prefix/share).
    static QString InstalledDataDir(const QString& programPath);

    // The files Register writes, and the list of what it wrote that Unregister goes by.
    static QStringList WrittenFiles();
    static QString ManifestPath();
    static QString MimeTypeName() { return QStringLiteral("application/x-tessaro-layout"); }
    static QString MimePackagePath();
    static QString DesktopEntryPath();

    // The Exec= value that starts programPath with one file: quoted as desktop entries want.
    static QString DesktopExec(const QString& programPath);
};
