#pragma once

#include <QString>
#include <QStringList>

class CBoardWnd;
class CFileError;
class CGameController;
class QWidget;

// The layout files of the main window: the file dialog, saving the board as a layout, playing
// a layout chosen in the dialog, and reading the layout named on the command line.
class CLayoutFileCommands {
public:
    // window: the owner of the dialogs and message boxes. sideToMove is saved with the board;
    // whoBegins takes the side read from the start-up file.
    CLayoutFileCommands(QWidget& window, CGameController& game, CBoardWnd* const& boardWnd, const short& sideToMove,
                        short& whoBegins);

    // The file dialog's filters as the platform dialog takes them.
    static QStringList LayoutFileFilters();
    bool AskLayoutFile(QString& path, bool save);
    bool SaveLayout(const QString& path);

    // Save Layout... and Play Layout...
    void OnSaveLayout();
    void OnPlayLayout();

    // Reads the start-up file into the board: true when its game is to be played; otherwise the
    // log (and the terminal) says why not.
    bool ReadStartupFile(const QString& path);

private:
    void TellStartupFileRefused(const CFileError& error);

    QWidget& m_window;
    CGameController& m_game;
    CBoardWnd* const& m_pBoardWnd;
    const short& m_nSideToMove;
    short& m_nWhoBegins;
};
