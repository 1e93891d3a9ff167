#pragma once

#include <QString>
#include <QStringList>

// Makes layout files (.lts) known to the desktop, so that opening one starts this program
// with the file. On Linux: a shared-mime-info type (glob *.lts, magic "Tes"), a .desktop entry
// and the icons, all under $XDG_DATA_HOME; on Windows: the file type keys of the user's
// classes. Every step is best effort: a failure leaves the rest undone and says nothing.
class CFileTypeRegistration {
public:
    // Writes (or refreshes) the registration for the program at programPath.
    static void Register(const QString& programPath);
    // Removes what Register wrote.
    static void Unregister();

    // The files Register writes, for the unregister step and for tests.
    static QStringList WrittenFiles();
    static QString MimeTypeName() { return QStringLiteral("application/x-tessaro-layout"); }
    static QString MimePackagePath();
    static QString DesktopEntryPath();

    // The Exec= value that starts programPath with one file: quoted as desktop entries want.
    static QString DesktopExec(const QString& programPath);
};

// Makes the application's embedded files (icon, templates) available.
void InitAppResources();
