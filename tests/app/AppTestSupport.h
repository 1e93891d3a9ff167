#pragma once

// Helpers for driving the real main window offscreen: scripted message boxes, answering the
// modal dialogs the program opens, running steps from inside a game's wait, layout files.

#include <functional>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "support/Polling.h"
#include "support/ScriptedPrompt.h"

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
