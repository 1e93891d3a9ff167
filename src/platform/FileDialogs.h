#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a file dialog is opened with.
struct CFileRequest {
    bool save = false;       // a save dialog (any name), else an open dialog (an existing file)
    QStringList nameFilters; // "text (patterns)"; the dialog shows the text only
    QString defaultSuffix;   // added to a typed name without one; no dot
    QString proposedName;    // the name a save dialog offers
};

// Asks the user for a file name.
class CFileDialogs {
public:
    virtual ~CFileDialogs() = default;
    // The chosen file's absolute path in path; false when the dialog was cancelled.
    virtual bool AskFileName(QWidget* parent, const CFileRequest& request, QString& path) = 0;
};

// Qt's file dialog.
class CDesktopFileDialogs : public CFileDialogs {
public:
    bool AskFileName(QWidget* parent, const CFileRequest& request, QString& path) override;
};
