#pragma once

// Helpers for driving the real main window offscreen: scripted message boxes, answering the
// modal dialogs the program opens, running steps from inside a game's wait, layout files.

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/MainDialog.h"
#include "render/LogListBox.h"
#include "support/Polling.h"
#include "platform/DialogResult.h"
#include "support/ScriptedColorChooser.h"
#include "support/ScriptedPrompt.h"

// The window's log, newest line first.
inline QStringList LogLines(CMainDialog& dlg)
{
    QStringList out;
    for (int i = 0; i < dlg.LogList()->count(); ++i)
        out << dlg.LogList()->item(i)->text();
    return out;
}

// Runs f from inside the game once cond holds; a game that never gets there is stopped so
// that the test fails instead of hanging.
inline void WhenInGame(CMainDialog& dlg, std::function<bool()> cond, std::function<void()> f)
{
    PollUntil(std::move(cond), [&dlg, f](bool ready) {
        if (ready) {
            f();
        } else {
            ADD_FAILURE() << "the game never reached the expected state";
            dlg.StopPlaying();
        }
    });
}

// The human of this side waits for a click.
inline std::function<bool()> HumanWaits(CMainDialog& dlg, short side)
{
    return [&dlg, side] { return dlg.IsGameRunning() && dlg.SideToMove() == side && dlg.AcceptsClick(); };
}

// Calls f with the next modal window that opens (other than `skip`), from inside its loop;
// with null when none has opened after timeoutMs.
inline void OnNextModal(std::function<void(QWidget*)> f, QWidget* skip = nullptr, int timeoutMs = 10000)
{
    QPointer<QWidget> skipped(skip);
    auto modal = [skipped]() -> QWidget* {
        QWidget* w = QApplication::activeModalWidget();
        return w && w != skipped.data() && w->isVisible() ? w : nullptr;
    };
    PollUntil([modal] { return modal() != nullptr; }, [modal, f](bool ready) { f(ready ? modal() : nullptr); },
              timeoutMs);
}

// While it lives, a modal window that stays open longer than limitMs (one nobody answers) is
// closed and the test fails, instead of waiting for ever.
class CModalWatchdog {
public:
    explicit CModalWatchdog(int limitMs = 15000)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, limitMs] {
            QWidget* const w = QApplication::activeModalWidget();
            if (w != m_seen) {
                m_seen = w;
                m_since.start();
                return;
            }
            if (w && m_since.elapsed() > limitMs) {
                ADD_FAILURE() << "a " << w->metaObject()->className() << " stayed open with nobody to answer it";
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        m_timer.start(200);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};

// Runs f once from the event loop (inside whatever wait is running then).
inline void Later(std::function<void()> f, int ms = 0)
{
    QTimer::singleShot(ms, qApp, std::move(f));
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a file dialog offered.
struct FileDialogSeen {
    QStringList shownFilters; // the texts in the file type list
    QStringList filters;      // as the dialog was given them, patterns included
    QString suffix;
    QStringList preselected;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool seen = false;
};

inline void RecordFileDialog(QFileDialog* dialog, FileDialogSeen* seen)
{
    seen->seen = true;
    seen->shownFilters.clear();
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < types->count(); ++i)
            seen->shownFilters << types->itemText(i);
    seen->filters = dialog->nameFilters();
    seen->suffix = dialog->defaultSuffix();
    seen->preselected = dialog->selectedFiles();
    seen->mode = dialog->acceptMode();
}

// Answers the next file dialog with a path (an empty one cancels it) and records what it
// offered.
inline void AnswerFileDialog(const QString& path, FileDialogSeen* seen = nullptr, QWidget* skip = nullptr)
{
    OnNextModal(
        [=](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) {
                // Closed, so that the test fails instead of waiting for it.
                if (auto* other = qobject_cast<QDialog*>(w))
                    other->reject();
                FAIL() << "expected a file dialog";
            }
            if (seen)
                RecordFileDialog(dialog, seen);
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user would: selectFile() can be overtaken by the
            // dialog's own preselection once it has read the folder.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        skip);
}
