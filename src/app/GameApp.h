#pragma once

#include <QString>
#include <QStringList>

// The application: keeps the layout file type registered, reads the command line and runs the
// main window as one modal dialog. The program ends when that dialog ends.
class CGameApp {
public:
    // What the command line asks for: a layout file to play, or removing the registration.
    struct CCommandLineInfo {
        QString m_strFileName;
        bool m_bUnregister = false;
    };
    static CCommandLineInfo ParseCommandLine(const QStringList& arguments);

    // The start-up sequence. Always false: when it returns, the program ends.
    bool InitInstance(const QStringList& arguments);

    // The desktop learns that .lts files open with this program; failures are silent.
    void RegisterFileType();
    // Removes the application's settings and the file type.
    void UnregisterFileType();
};
