#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

bool CDesktopFileDialogs::AskFileName(QWidget* parent, const CFileRequest& request, QString& path)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(request.nameFilters);
    // In an open dialog a name that is no file keeps Open grey, so only a save offers one.
    if (request.save && !request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}
