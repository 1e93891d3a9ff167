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
    // that contains it (parents, and the owners of dialogs), else the desktop's. The controls
    // that show a box or a dialog deep inside the settings dialog or the About box, and the
    // players, which know only their board window, find them so without every window between
    // having to pass them on.
    static const CServices& Of(const QWidget* w);
    // Gives window and everything inside it these services, for as long as window lives.
    static void Attach(QWidget* window, const CServices& services);
};
