/*
 * Turns the command line into one run of the program: help or version text, removal of the
 * settings and the file type, or the main window as a modal dialog. InitInstance drives it: it
 * registers the file type, names the application, has ParseCommandLine fill a CCommandLineInfo and
 * takes the first of those three that applies. Parsing only collects answers and a warning;
 * printing, removing and opening the window come afterwards.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <memory>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/FileTypeRegistration.h"
#include "app/MainDialog.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "res/StringTable.h"

#ifndef TESSARO_VERSION
// Must be a quoted literal, because it is joined to other literals at compile time; this default
// gives "tessaro 0".
#define TESSARO_VERSION "0"
#endif

namespace {

// The unregister switch as the platform's own parser knew it: any case, one dash or two (or a
// slash on Windows), and its other name.
bool IsUnregisterSwitch(const QString& arg)
{
    // Two dashes are tested before one: otherwise "--unregister" would lose a single dash, and
    // "-unregister" would match nothing.
    QString name = arg;
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 2);
    else if (name.startsWith(QLatin1Char('-'))
#ifdef Q_OS_WIN
             || name.startsWith(QLatin1Char('/'))
#endif
    )
        name.remove(0, 1);
    else
        return false;
    name = name.toLower();
    return name == QLatin1String("unregister") || name == QLatin1String("unregserver");
}

// The path as one line of a message: control characters as \xNN.
QString OneLine(const QString& path)
{
    // A line feed in the name comes out as \x0a, in hexadecimal padded to two digits.
    QString out;
    for (const QChar c : path)
        out += c.category() == QChar::Other_Control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                                    : QString(c);
    return out;
}

// Before the window and without one: a refused registration is one line on standard error.
void TellFileTypeRefused(unsigned id, const CFileError& error)
{
    const QString reason =
        error.m_cause == CFileError::badPath ? LoadString(IDS_PATH_HAS_CONTROL_CHARACTER) : error.m_strReason;
    const QString line = FormatString(id, OneLine(CFile::DisplayName(error.m_strFileName)), reason);
    std::fprintf(stderr, "tessaro: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

QString CGameApp::VersionText()
{
    return QStringLiteral("tessaro " TESSARO_VERSION);
}

namespace {

// The order of the members matters: help and version are initialised by calls on parser, so parser
// has to be declared before them.
struct CParser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption unregister{QStringLiteral("unregister"),
                                  QStringLiteral("Remove the settings and the layout file type, then exit.")};
    CParser()
    {
        parser.setApplicationDescription(QStringLiteral("Tessaro, a board game for two on an 8 x 8 board."));
        // Makes -help mean --help; by default Qt would read it as the short switches h, e, l and
        // p.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(unregister);
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A layout file to play once the window is shown."),
                                     QStringLiteral("[file.lts]"));
    }
};

} // namespace

CGameApp::CCommandLineInfo CGameApp::ParseCommandLine(const QStringList& arguments)
{
    CParser p;
    QStringList args = arguments;
    // Starts after the program name and stops at a bare "--", behind which an argument is a file
    // name even if it looks like a switch.
    for (int i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i)
        if (IsUnregisterSwitch(args[i]))
            args[i] = QStringLiteral("--unregister");

    CCommandLineInfo info;
    // parse reports an error by returning false, where process would print it and exit, so the
    // known switches can still be read below.
    const bool ok = p.parser.parse(args);
    info.m_bShowHelp = p.parser.isSet(p.help);
    info.m_bShowVersion = p.parser.isSet(p.version);
    info.m_bUnregister = p.parser.isSet(p.unregister);
    const QStringList files = p.parser.positionalArguments();
    if (!files.isEmpty())
        info.m_strFileName = files.first();

    // Whatever else was given is ignored, as the program always has; it says so in one line.
    QStringList ignored;
    // The names come back without dashes: x is listed as -x and fast as --fast, even if it was
    // typed as -fast.
    for (const QString& name : p.parser.unknownOptionNames())
        ignored << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    for (int i = 1; i < files.size(); ++i)
        ignored << files[i];
    // The parser's own error text is used only when nothing was listed, for instance when a switch
    // that takes no value was given one.
    if (!ignored.isEmpty())
        info.m_strWarning = QStringLiteral("tessaro: ignoring ") + ignored.join(QStringLiteral(", "));
    else if (!ok)
        info.m_strWarning = QStringLiteral("tessaro: ") + p.parser.errorText();
    return info;
}

QString CGameApp::HelpText()
{
    return CParser().parser.helpText();
}

bool CGameApp::PrintHelpOrVersion(const CCommandLineInfo& info)
{
    if (!info.m_bShowHelp && !info.m_bShowVersion)
        return false;
    const QString text = info.m_bShowHelp ? HelpText() : VersionText() + QLatin1Char('\n');
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return true;
}

bool CGameApp::InitInstance(const QStringList& arguments)
{
    RegisterFileType(QCoreApplication::applicationFilePath());
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));

    const CCommandLineInfo info = ParseCommandLine(arguments);
    if (!info.m_strWarning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(info.m_strWarning));
    // Comes before the unregister switch: with --help --unregister the text is printed and the
    // settings stay.
    if (PrintHelpOrVersion(info))
        return false;
    if (info.m_bUnregister) {
        UnregisterFileType();
        return false;
    }

    auto dialog = std::make_unique<CMainDialog>(m_services);
    dialog->m_strFileToOpen = info.m_strFileName;
    dialog->DoModal();
    dialog.reset();
    return false;
}

void CGameApp::RegisterFileType(const QString& programPath)
{
    if (const auto registered = CFileTypeRegistration::Register(programPath); !registered)
        TellFileTypeRefused(IDS_FILE_TYPE_NOT_REGISTERED, registered.Error());
}

void CGameApp::UnregisterFileType()
{
    // Taken before the settings are removed; absolutePath below then gives the folder that holds
    // the store.
    const QString store = Profile::StorePath();
    Profile::RemoveAll();
    // The company folder goes too when nothing else of it is left.
    QDir().rmdir(QFileInfo(store).absolutePath());
    if (const auto removed = CFileTypeRegistration::Unregister(); !removed)
        TellFileTypeRefused(IDS_FILE_TYPE_NOT_REMOVED, removed.Error());
}
