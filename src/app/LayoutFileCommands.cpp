#include "app/LayoutFileCommands.h"

#include <cstdio>

#include "boardwnd/BoardWnd.h"
#include "model/LayoutFile.h"
#include "platform/File.h"
#include "platform/FileDialogs.h"
#include "platform/Prompt.h"
#include "players/GameController.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CLayoutFileCommands::CLayoutFileCommands(QWidget& window, CGameController& game, CBoardWnd* const& boardWnd,
                                         const short& sideToMove, short& whoBegins)
    : m_window(window), m_game(game), m_pBoardWnd(boardWnd), m_nSideToMove(sideToMove), m_nWhoBegins(whoBegins)
{}

void CLayoutFileCommands::OnSaveLayout()
{
    QString path;
    if (AskLayoutFile(path, true))
        SaveLayout(path);
}

void CLayoutFileCommands::OnPlayLayout()
{
    m_game.PlayGame(StartFromFile);
}

QStringList CLayoutFileCommands::LayoutFileFilters()
{
    // Each filter is a description and pattern pair separated by bars, ended by an empty pair;
    // the patterns are never translated, the descriptions come in the user's language.
    const struct {
        unsigned filter, text;
    } pairs[] = {{IDS_LAYOUT_FILTER, IDS_LAYOUT_FILTER_TEXT}, {IDS_ALL_FILES_FILTER, IDS_ALL_FILES_FILTER_TEXT}};
    QStringList filters;
    for (const auto& pair : pairs) {
        const QStringList parts = LoadString(pair.filter).split(QLatin1Char('|'));
        if (parts.size() < 2 || parts[0].isEmpty())
            continue;
        const QString text = LoadString(pair.text);
        QString pattern = parts[1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file in the table's syntax; here it would hide the names without
        // a dot.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        // The dialog reads the patterns from the text's last parentheses and, with the details
        // hidden, shows only what comes before them: the table's text as it is.
        filters << text + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

bool CLayoutFileCommands::AskLayoutFile(QString& path, bool save)
{
    CFileRequest request;
    request.save = save;
    request.nameFilters = LayoutFileFilters();
    request.defaultSuffix = LoadString(IDS_LAYOUT_EXT).mid(1);
    // Only a save offers a name: in an open dialog a name that is no file keeps Open grey.
    if (save)
        request.proposedName = LoadString(IDS_LAYOUT_UNTITLED);
    return m_game.Services().files->AskFileName(&m_window, request, path);
}

bool CLayoutFileCommands::SaveLayout(const QString& path)
{
    // The file is written beside its target and replaces it only when complete, so a failed
    // save leaves what was there; in a folder the user may not write in, an existing file is
    // written in place and counts as saved only when all of it arrived.
    CFile file;
    const short side = m_nSideToMove == NoSide ? short(0) : m_nSideToMove;
    const auto bytes = LayoutFile::Encode(m_pBoardWnd->Board(), side);
    auto saved = file.Open(path, CFile::modeCreateWrite);
    if (saved)
        saved = file.Write(bytes.data(), qint64(bytes.size()));
    if (saved)
        saved = file.Close();
    if (saved)
        return true;
    file.Abort();
    m_game.Services().prompt->MessageBox(&m_window, LoadString(IDS_SAVE_LAYOUT_FAILED), QMessageBox::Ok,
                                         QMessageBox::Critical);
    return false;
}

bool CLayoutFileCommands::ReadStartupFile(const QString& path)
{
    const auto loaded = m_game.LoadLayout(path);
    if (loaded) {
        m_nWhoBegins = m_nSideToMove;
        return true;
    }
    TellStartupFileRefused(loaded.Error());
    return false;
}

void CLayoutFileCommands::TellStartupFileRefused(const CFileError& error)
{
    // The window stays idle; one line in the log (and on the terminal, if there is one) says why.
    const QString name = CFile::DisplayName(error.m_strFileName);
    const QString line = error.m_cause == CFileError::badFormat
                             ? FormatString(IDS_STARTUP_FILE_NOT_LAYOUT, name)
                             : FormatString(IDS_LAYOUT_REFUSED, name, error.m_strReason);
    m_game.LogLine(line);
    std::fprintf(stderr, "tessaro: %s\n", qPrintable(line));
}
