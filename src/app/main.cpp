#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QSurfaceFormat>

#include "app/AccessibleFactory.h"
#include "app/AppStyle.h"
#include "app/GameApp.h"
#include "app/Translations.h"
#include "platform/File.h"
#include "platform/ProcessSetup.h"
#include "platform/WarmUp.h"
#include "render/GLBoardWnd.h"

int main(int argc, char** argv)
{
    ProcessSetup::IgnoreFileSizeSignal();

    // The arguments as the system gave them: a file name that is no valid UTF-8 must still open
    // (Qt's own list has such bytes replaced).
    const auto arguments = [&argc, argv] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << CFile::DecodeName(QByteArray(argv[i]));
        return list;
    };
    // Help and the version are answered before anything of the window system starts, so that
    // they work without a display and write nothing.
    const CGameApp::CCommandLineInfo info = CGameApp::ParseCommandLine(arguments());
    if (info.m_bShowHelp || info.m_bShowVersion) {
        QCoreApplication app(argc, argv);
        CGameApp::PrintHelpOrVersion(info);
        return 0;
    }

    // The 3D view's context is made from the default format, which must be set first.
    QSurfaceFormat::setDefaultFormat(CGLBoardWnd::DefaultSurfaceFormat());
    QApplication app(argc, argv);
    const CWarmUp warmUp;
    CAppStyle::Install();
    // Before any window: an interface Qt makes for a control stays that control's for good.
    InstallAccessibleFactory();
    CTranslations::InstallSystemLanguage();
    CGameApp theApp;
    // What is left once QApplication has taken its own options out of argv.
    theApp.InitInstance(arguments());
    return 0;
}
