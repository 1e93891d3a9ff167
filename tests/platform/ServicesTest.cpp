#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/Prompt.h"
#include "platform/Services.h"
#include "support/Polling.h"
#include "support/ScriptedPrompt.h"

namespace {

// What the real box showed, and the button that was then pressed (none: Esc).
struct BoxSeen {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

QMessageBox::StandardButton AskReal(QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                    QMessageBox::StandardButton press, BoxSeen& seen)
{
    PollUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
              [&](bool ok) {
                  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                  if (!ok || !box)
                      return;
                  seen.shown = true;
                  seen.title = box->windowTitle();
                  seen.text = box->text();
                  seen.icon = box->icon();
                  seen.buttons = box->standardButtons();
                  if (QPushButton* d = box->defaultButton())
                      seen.defaultButton = box->standardButton(d);
                  if (press == QMessageBox::NoButton)
                      QTest::keyClick(box, Qt::Key_Escape);
                  else
                      box->button(press)->click();
              });
    CMessageBoxPrompt prompt;
    return prompt.MessageBox(nullptr, "Go on?", buttons, icon);
}

} // namespace

// The desktop's box: the program's name as its caption, the text, the icon and the buttons it
// was asked for, Yes or OK as the default of a pair, and the button pressed as the answer (Esc
// on a question is No).
TEST(DesktopPrompt, ShowsWhatItIsAskedAndAnswersWithThePressedButton)
{
    using B = QMessageBox;
    const struct {
        const char* what;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press, answer, defaultButton;
    } cases[] = {
        {"exit question, Yes", B::Yes | B::No, B::Question, B::Yes, B::Yes, B::Yes},
        {"exit question, No", B::Yes | B::No, B::Question, B::No, B::No, B::Yes},
        {"exit question, Esc", B::Yes | B::No, B::Question, B::NoButton, B::No, B::Yes},
        {"retry question, no icon", B::Yes | B::No, B::NoIcon, B::Yes, B::Yes, B::Yes},
        {"OK or Cancel, Cancel", B::Ok | B::Cancel, B::Warning, B::Cancel, B::Cancel, B::Ok},
        // A lone OK is given no default of its own.
        {"information", B::Ok, B::Information, B::Ok, B::Ok, B::NoButton},
        {"error, Esc", B::Ok, B::Critical, B::NoButton, B::Ok, B::NoButton},
        {"warning", B::Ok, B::Warning, B::Ok, B::Ok, B::NoButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxSeen seen;
        EXPECT_EQ(AskReal(c.buttons, c.icon, c.press, seen), c.answer);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, "Tessaro");
        EXPECT_EQ(seen.text, "Go on?");
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

// A window's controls, and the dialogs it owns, find the services it was given; the nearest
// window that has some wins, and a window with none has the desktop's.
TEST(Services, AWindowAndWhatItHoldsFindTheServicesItWasGiven)
{
    CScriptedPrompt outer, inner;
    QWidget window;
    auto* child = new QWidget(&window);
    auto* grandChild = new QWidget(child);
    auto* dialog = new QDialog(&window);
    auto* inDialog = new QWidget(dialog);
    QWidget stranger;

    EXPECT_EQ(CServices::Of(grandChild).prompt, &DesktopPrompt()) << "nothing attached yet";
    CServices::Attach(&window, CServices{.prompt = &outer});
    EXPECT_EQ(CServices::Of(&window).prompt, &outer);
    EXPECT_EQ(CServices::Of(grandChild).prompt, &outer);
    EXPECT_EQ(CServices::Of(inDialog).prompt, &outer);
    EXPECT_EQ(CServices::Of(grandChild).shell, &DesktopShell()) << "what was not handed in stays the desktop's";
    EXPECT_EQ(CServices::Of(&stranger).prompt, &DesktopPrompt());
    EXPECT_EQ(CServices::Of(nullptr).prompt, &DesktopPrompt());

    CServices::Attach(dialog, CServices{.prompt = &inner});
    EXPECT_EQ(CServices::Of(inDialog).prompt, &inner);
    EXPECT_EQ(CServices::Of(grandChild).prompt, &outer);

    // Attaching again replaces; it does not stack.
    CServices::Attach(&window, CServices{.prompt = &inner});
    EXPECT_EQ(CServices::Of(grandChild).prompt, &inner);
    CServices::Attach(&window, CServices{.prompt = &outer});
    EXPECT_EQ(CServices::Of(grandChild).prompt, &outer);
}
