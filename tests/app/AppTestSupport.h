#pragma once

// Helpers for driving the real main window offscreen: scripted message boxes, answering the
// modal dialogs the program opens, running steps from inside a game's wait, layout files.

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/Prompt.h"

// Answers message boxes from a queue (IDYES when it runs dry) and records what was asked.
class CScriptedPrompt : public CPrompt {
public:
    CScriptedPrompt() { SetPrompt(this); }
    ~CScriptedPrompt() override { SetPrompt(nullptr); }

    int MessageBox(QWidget*, const QString& text, unsigned type) override
    {
        asked.emplace_back(text, type);
        if (answers.empty())
            return IDYES;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }

    std::deque<int> answers;
    std::vector<std::pair<QString, unsigned>> asked;
};

// Calls f with the next modal window that opens (other than `skip`), from inside its loop.
// Gives up after timeoutMs so that a missing dialog fails the test instead of hanging it.
inline void OnNextModal(std::function<void(QWidget*)> f, QWidget* skip = nullptr, int timeoutMs = 10000)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QPointer<QWidget> skipped(skip);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        const bool ready = w && w != skipped.data() && w->isVisible();
        if (!ready && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        f(ready ? w : nullptr);
    });
    timer->start(10);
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
