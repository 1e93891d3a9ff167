#pragma once

class CColorChooser;
class CFileDialogs;
class CPrompt;
class CShell;
class QWidget;

// The desktop's own services, which the program uses unless it is handed others.
CPrompt& DesktopPrompt();
CFileDialogs& DesktopFileDialogs();
CColorChooser& DesktopColorChooser();
CShell& DesktopShell();

// Every way the program reaches the user's desktop outside its own windows: message boxes,
// file and colour dialogs, opening a link and the beep. The application hands the desktop's to
// the main window; a test hands in its own for the ones it answers, and keeps the desktop's for
// the rest. None is owned.
struct CServices {
    CPrompt* prompt = &DesktopPrompt();
    CFileDialogs* files = &DesktopFileDialogs();
    CColorChooser* colors = &DesktopColorChooser();
    CShell* shell = &DesktopShell();

    // The services of the window that holds w: those attached to w or to the nearest window
    // that contains it (its parents, and the window that owns a dialog), else the desktop's.
    // For the controls deep inside the settings dialog and the About box (the pages, their data
    // exchange, the links), which find them through the windows they sit in rather than have
    // every dialog between pass them on.
    static const CServices& Of(const QWidget* w);
    // Gives window and everything inside it these services, for as long as window lives.
    static void Attach(QWidget* window, const CServices& services);
};
