#include "app/GameApp.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/FileTypeRegistration.h"
#include "app/MainDialog.h"
#include "platform/Profile.h"

CGameApp::CCommandLineInfo CGameApp::ParseCommandLine(const QStringList& arguments)
{
    // The first plain argument is the file; of the switches only the unregister one counts.
    CCommandLineInfo info;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const bool isSwitch = arg.startsWith(QLatin1Char('-'))
#ifdef Q_OS_WIN
                              || arg.startsWith(QLatin1Char('/'))
#endif
            ;
        if (isSwitch) {
            QString name = arg;
            while (name.startsWith(QLatin1Char('-')) || name.startsWith(QLatin1Char('/')))
                name.remove(0, 1);
            name = name.toLower();
            if (name == QLatin1String("unregister") || name == QLatin1String("unregserver"))
                info.m_bUnregister = true;
        } else if (info.m_strFileName.isEmpty()) {
            info.m_strFileName = arg;
        }
    }
    return info;
}

bool CGameApp::InitInstance(const QStringList& arguments)
{
    RegisterFileType();
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));

    const CCommandLineInfo info = ParseCommandLine(arguments);
    if (info.m_bUnregister) {
        UnregisterFileType();
        return false;
    }

    auto dialog = std::make_unique<CMainDialog>();
    dialog->m_strFileToOpen = info.m_strFileName;
    dialog->DoModal();
    dialog.reset();
    return false;
}

void CGameApp::RegisterFileType()
{
    CFileTypeRegistration::Register(QCoreApplication::applicationFilePath());
}

void CGameApp::UnregisterFileType()
{
    const QString store = Profile::StorePath();
    Profile::RemoveAll();
    // The company folder goes too when nothing else of it is left.
    QDir().rmdir(QFileInfo(store).absolutePath());
    CFileTypeRegistration::Unregister();
}
