#pragma once

#include <QString>
#include <QStringList>

#include "platform/Services.h"

// The application: keeps the layout file type registered, reads the command line and runs the
// main window as one modal dialog. The program ends when that dialog ends.
class CGameApp {
public:
    // services: what the main window uses of the desktop; the desktop's own by default.
    explicit CGameApp(const CServices& services = CServices()) : m_services(services) {}

    // What the command line asks for: a layout file to play, removing the registration, or
    // only the help or the version. Switches the program does not know are ignored, and named
    // in one warning line.
    struct CCommandLineInfo {
        QString m_strFileName;
        bool m_bUnregister = false;
        bool m_bShowHelp = false;
        bool m_bShowVersion = false;
        QString m_strWarning;
    };
    static CCommandLineInfo ParseCommandLine(const QStringList& arguments);
    // The help (the usage line names the program as it was started) and the version line. The
    // help needs a QCoreApplication; neither needs the window system.
    static QString HelpText();
    static QString VersionText();
    // Prints the help or the version on standard output, when the command line asks for one.
    static bool PrintHelpOrVersion(const CCommandLineInfo& info);

    // The start-up sequence. Always false: when it returns, the program ends.
    bool InitInstance(const QStringList& arguments);

    // The desktop learns that .lts files open with the program at programPath; failures are
    // silent, except for what the registration refuses to read or write (one line on standard
    // error).
    static void RegisterFileType(const QString& programPath);
    // Removes the application's settings and the file type.
    void UnregisterFileType();

private:
    CServices m_services;
};
