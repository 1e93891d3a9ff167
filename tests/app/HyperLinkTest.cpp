// The link control and the About box: colours by state, hover, keyboard and mouse, fitting to
// the text, and what reaches the desktop when a link is followed.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AppTestSupport.h"
#include "app/AboutDialog.h"
#include "app/HyperLink.h"
#include "app/MainDialog.h"
#include "platform/DialogUnits.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "platform/Services.h"
#include "res/Resource.h"
#include "support/ScriptedShell.h"

namespace {

// A window with one link item placed as the About box places its links, and a button to take
// the focus away.
struct HyperLinkTest : ::testing::Test {
    // The link is created before the button, which puts it first in the focus chain. Both are
    // children of the window, and Qt deletes them with it.
    HyperLinkTest()
    {
        // The shell is attached to the window and not to the link, yet a followed link ends up in
        // shell.opened, so the tests cover the way from the control to its window's services too.
        CServices::Attach(&window, CServices{.shell = &shell});
        window.resize(400, 160);
        link = new CHyperLink(&window);
        other = new QPushButton("other", &window);
        other->setGeometry(300, 120, 80, 30);
    }

    // Places the item, sets a target and attaches, as a dialog would.
    void Attach(const QString& text, const QString& target, Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop,
                QRect place = QRect(40, 40, 240, 30))
    {
        // Text, alignment and rectangle have to be in place before PreSubclassWindow, because
        // attaching fits the item to the text inside the rectangle it finds. The target goes in
        // before as well, so that an empty one can be filled from the text.
        link->setText(text);
        link->setAlignment(align);
        link->setGeometry(place);
        link->SetTarget(target);
        link->PreSubclassWindow();
    }

    // A failed ASSERT in here leaves only this helper; the calling test goes on and reports its
    // own failures after it.
    void Show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The link is first in the focus chain and would take the focus with the window.
        other->setFocus();
        // A link that kept the focus would draw in the active colour and spoil the checks of the
        // plain one.
        ASSERT_FALSE(link->hasFocus());
    }

    // Whether the drawn link shows this colour anywhere.
    bool Shows(const QColor& colour)
    {
        // grab() draws the widget into a pixmap, so this tests what is painted and not just what
        // TextColor() returns. The match is exact: blended pixels at the edges of letters do not
        // count, and one pixel of the pure colour is enough.
        const QImage image = link->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }

    // Declared before the window and so destroyed after it: the window holds a pointer to this
    // shell for as long as it lives.
    CScriptedShell shell;
    QWidget window;
    CHyperLink* link = nullptr;
    QPushButton* other = nullptr;
};

TEST_F(HyperLinkTest, StartsWithItsStylesAndStoresBeforeAttaching)
{
    // 0x15 is three bits: underline, fit to text and focus on click. The hover bit, 0x02, is off
    // until a caller adds it.
    EXPECT_EQ(link->GetStyle(), 0x15u);
    link->setGeometry(10, 10, 200, 30);
    link->SetTarget("https://example.org/");
    // The first mask is removed and the second added. The call asks for apply, but with the item
    // not yet attached only the stored bits change.
    EXPECT_TRUE(link->ChangeStyle(CHyperLink::LS_FITTEXT, CHyperLink::LS_HOVERCOLOR, true));
    EXPECT_EQ(link->GetStyle(),
              unsigned(CHyperLink::LS_UNDERLINE | CHyperLink::LS_HOVERCOLOR | CHyperLink::LS_FOCUSONCLICK));
    EXPECT_EQ(link->geometry(), QRect(10, 10, 200, 30)) << "nothing applied before the item is attached";
    EXPECT_TRUE(link->toolTip().isEmpty());

    // Masks that share a bit change nothing.
    EXPECT_FALSE(link->ChangeStyle(CHyperLink::LS_UNDERLINE, CHyperLink::LS_UNDERLINE | CHyperLink::LS_FITTEXT, true));
    // LS_FITTEXT stood only in the mask to add and is still not set, so the call is refused as a
    // whole and not just for the shared bit.
    EXPECT_EQ(link->GetStyle(),
              unsigned(CHyperLink::LS_UNDERLINE | CHyperLink::LS_HOVERCOLOR | CHyperLink::LS_FOCUSONCLICK));
}

TEST_F(HyperLinkTest, FitsToItsTextWhereTheAlignmentPutsIt)
{
    const QRect place(40, 40, 240, 30);
    struct {
        const char* what;
        Qt::Alignment align;
    } cases[] = {
        {"centred", Qt::AlignHCenter | Qt::AlignTop},
        {"left", Qt::AlignLeft | Qt::AlignTop},
        {"right", Qt::AlignRight | Qt::AlignTop},
        {"centred both ways", Qt::AlignCenter},
    };
    // One link goes through all the cases. Attach puts the full rectangle back every time, since
    // the previous round left the item shrunk to its text.
    for (const auto& c : cases) {
        // The previous round left its underline in the font; without this reset the underline
        // check would pass even if attaching did nothing.
        link->setFont(QFont()); // a fresh label font each time
        Attach("Visit Web Page", "https://example.org/", c.align, place);
        QFont underlined = link->font();
        const QFontMetrics fm(underlined);
        // Measured with the font the link has after attaching, as that is the font the fitted size
        // must agree with.
        const int w = fm.horizontalAdvance("Visit Web Page"), h = fm.height();
        const QRect r = link->geometry();
        EXPECT_TRUE(link->font().underline()) << c.what;
        EXPECT_EQ(r.size(), QSize(w, h)) << c.what;
        // Left plus right is twice the centre, so a difference of 1 is the half pixel lost when
        // the spare width is odd. The place runs from 40 to 279, sum 319; a text 101 wide would
        // sit at 109 to 209, sum 318.
        if (c.align & Qt::AlignHCenter)
            EXPECT_LE(std::abs((r.left() + r.right()) - (place.left() + place.right())), 1) << c.what;
        else if (c.align & Qt::AlignRight)
            EXPECT_EQ(r.right(), place.right()) << c.what;
        else
            EXPECT_EQ(r.left(), place.left()) << c.what;
        // Only the last case gets here, because Qt::AlignCenter holds both centre flags; the
        // others must keep the top edge.
        if (c.align & Qt::AlignVCenter)
            EXPECT_LE(std::abs((r.top() + r.bottom()) - (place.top() + place.bottom())), 1) << c.what;
        else
            EXPECT_EQ(r.top(), place.top()) << c.what;
    }

    // Without LS_FITTEXT the item keeps its place; adding it with apply fits at once.
    CHyperLink plain(&window);
    // Taken out before attaching, since attaching with the default style would already shrink the
    // item.
    plain.ChangeStyle(CHyperLink::LS_FITTEXT, 0, true);
    plain.setText("Send E-Mail");
    plain.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    plain.setGeometry(place);
    plain.PreSubclassWindow();
    EXPECT_EQ(plain.geometry(), place);
    // Nothing is removed here; the added bit together with apply is what triggers the fit on an
    // item already attached.
    plain.ChangeStyle(0, CHyperLink::LS_FITTEXT, true);
    EXPECT_EQ(plain.width(), QFontMetrics(plain.font()).horizontalAdvance("Send E-Mail"));
}

TEST_F(HyperLinkTest, EmptyTargetOrTextTakesTheOther)
{
    // A null target counts as empty, so attaching copies the text into it, and the tooltip shows
    // the result.
    Attach("Visit Web Page", QString());
    EXPECT_EQ(link->GetTarget(), "Visit Web Page");
    EXPECT_EQ(link->toolTip(), "Visit Web Page");

    // The opposite case: no text was set, so the target becomes the text that is displayed.
    CHyperLink bare(&window);
    bare.SetTarget("mailto:someone@example.org");
    bare.PreSubclassWindow();
    EXPECT_EQ(bare.text(), "mailto:someone@example.org");
    EXPECT_EQ(bare.toolTip(), "mailto:someone@example.org");

    // A new target after attaching shows in the tooltip and refits the item.
    const int before = link->width();
    // Before attaching, SetTarget left the tooltip empty; on an attached item it updates it at
    // once.
    link->SetTarget("https://example.org/a/longer/address");
    EXPECT_EQ(link->toolTip(), "https://example.org/a/longer/address");
    EXPECT_EQ(link->width(), before) << "the text is what it fits to, not the target";
}

// The steps establish an order of precedence: hover colour first, then active while focused, then
// followed, then the plain link colour.
TEST_F(HyperLinkTest, ColourFollowsHoverFocusAndFollowing)
{
    Attach("Visit Web Page", "https://example.org/");
    // Hover colour is not in the default style and has to be switched on.
    link->ChangeStyle(0, CHyperLink::LS_HOVERCOLOR, true);
    Show();
    const QPoint inside = link->rect().center();
    // A point of the window to the left of the link and below it, converted because mouseMove
    // takes coordinates relative to the widget it is given.
    const QPoint away = link->mapFrom(&window, QPoint(5, 150));

    EXPECT_EQ(link->TextColor(), CHyperLink::LinkColor);
    EXPECT_TRUE(Shows(CHyperLink::LinkColor));

    QTest::mouseMove(link, inside);
    EXPECT_TRUE(link->IsHover());
    EXPECT_EQ(link->TextColor(), CHyperLink::HoverColor);
    EXPECT_TRUE(Shows(CHyperLink::HoverColor));
    QTest::mouseMove(link, away);
    EXPECT_FALSE(link->IsHover());
    EXPECT_EQ(link->TextColor(), CHyperLink::LinkColor);
    EXPECT_FALSE(Shows(CHyperLink::HoverColor));

    // Without the hover style the mouse changes nothing that shows.
    link->ChangeStyle(CHyperLink::LS_HOVERCOLOR, 0, true);
    QTest::mouseMove(link, inside);
    EXPECT_EQ(link->TextColor(), CHyperLink::LinkColor);
    QTest::mouseMove(link, away);

    // Pressed: focus and the active colour; released: followed; the focus gone: followed colour.
    QTest::mouseClick(link, Qt::LeftButton, {}, inside);
    // The focus comes from the LS_FOCUSONCLICK bit of the default style; the next test takes that
    // bit away.
    EXPECT_TRUE(link->hasFocus());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl("https://example.org/"));
    EXPECT_TRUE(link->IsFollowed());
    // The link is already followed, but while it holds the focus the active colour hides that.
    EXPECT_EQ(link->TextColor(), CHyperLink::ActiveColor);
    other->setFocus();
    EXPECT_FALSE(link->IsActive());
    EXPECT_EQ(link->TextColor(), CHyperLink::FollowedColor);
    EXPECT_TRUE(Shows(CHyperLink::FollowedColor));

    // Hover wins over everything with the style; losing the focus clears it.
    link->ChangeStyle(0, CHyperLink::LS_HOVERCOLOR, true);
    QTest::mouseMove(link, inside);
    EXPECT_EQ(link->TextColor(), CHyperLink::HoverColor);
    link->setFocus();
    // Gaining the focus does not displace the hover colour, although the link is now active as
    // well.
    EXPECT_EQ(link->TextColor(), CHyperLink::HoverColor);
    other->setFocus();
    // The mouse has not moved off the link; losing the focus alone ends the hover state.
    EXPECT_FALSE(link->IsHover());
    EXPECT_EQ(link->TextColor(), CHyperLink::FollowedColor);
}

TEST_F(HyperLinkTest, ClickWithoutFocusOnClickStillFollows)
{
    Attach("Send E-Mail", "mailto:someone@example.org");
    link->ChangeStyle(CHyperLink::LS_FOCUSONCLICK, 0, true);
    Show();
    other->setFocus();
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // Following does not depend on the focus: the button keeps it and the target still reaches the
    // shell.
    EXPECT_FALSE(link->hasFocus());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl("mailto:someone@example.org"));
    // The right button does nothing.
    QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
    EXPECT_EQ(shell.opened.size(), 1u);
}

TEST_F(HyperLinkTest, WhatCannotBeOpenedBeepsAndStaysUnfollowed)
{
    Show();
    // Refused by the desktop.
    shell.opens = false;
    Attach("Visit Web Page", "https://example.org/");
    link->FollowLink();
    // The scripted shell records the request even when it is set to refuse it, so one entry here
    // means asked, not opened.
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.beeps, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_FALSE(link->IsFollowed());

    // Not a web page or a mail: never handed to the desktop at all.
    shell.opens = true;
    // The list mixes texts without a scheme, schemes other than web and mail, and web or mail
    // addresses whose remainder is empty or malformed.
    for (const char* target : {"Visit Web Page", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                               "http://", "mailto:", "smb://host/share", "https://exa mple.org/"}) {
        link->SetTarget(target);
        // Both counts are taken afresh for every target, as the refusal above already left one
        // entry in each list.
        const auto opened = shell.opened.size();
        const auto beeps = shell.beeps.size();
        link->FollowLink();
        EXPECT_EQ(shell.opened.size(), opened) << target;
        EXPECT_EQ(shell.beeps.size(), beeps + 1) << target;
        EXPECT_FALSE(link->IsFollowed()) << target;
    }
}

TEST_F(HyperLinkTest, RemovingTheUnderlineRebuildsTheFont)
{
    Attach("Visit Web Page", "https://example.org/");
    ASSERT_TRUE(link->font().underline());
    EXPECT_TRUE(link->ChangeStyle(CHyperLink::LS_UNDERLINE, 0, true));
    EXPECT_FALSE(link->font().underline());
    // The fit is repeated along with the font, so the width must match the font without the
    // underline.
    EXPECT_EQ(link->width(), QFontMetrics(link->font()).horizontalAdvance("Visit Web Page"));
    // Without apply the bit changes and the font waits.
    EXPECT_TRUE(link->ChangeStyle(0, CHyperLink::LS_UNDERLINE, false));
    // The style now says underlined while the font does not; the two may differ until something
    // applies the style.
    EXPECT_FALSE(link->font().underline());
}

// ---- The About box ----

struct AboutBoxTest : ::testing::Test {
    CScriptedShell shell;
};

TEST_F(AboutBoxTest, ShowsTheTemplate)
{
    CAboutDialog about;
    // Attached after the constructor has built the links, so they cannot pick up the shell while
    // being built; they have to find it later.
    CServices::Attach(&about, CServices{.shell = &shell});
    EXPECT_EQ(about.windowTitle(), "About Tessaro");
    // The template is in dialog units, which scale with the font, so the expected pixels are
    // worked out from the dialog's own font.
    const CDialogUnits du(about.font());
    EXPECT_EQ(about.size(), QSize(du.X(235), du.Y(72)));
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_TRUE(texts.contains("Tessaro Version 1.1"));
    EXPECT_TRUE(texts.contains("Visit Web Page"));
    EXPECT_TRUE(texts.contains("Send E-Mail"));

    EXPECT_EQ(about.WebLink().GetTarget(), CAboutDialog::WebAddress);
    EXPECT_EQ(about.MailLink().GetTarget(), CAboutDialog::MailAddress);
    const QUrl web(CAboutDialog::WebAddress), mail(CAboutDialog::MailAddress);
    EXPECT_EQ(web.scheme(), "https");
    EXPECT_EQ(mail.scheme(), "mailto");
    for (CHyperLink* l : {&about.WebLink(), &about.MailLink()}) {
        EXPECT_TRUE(l->IsAttached());
        // 0x17 is the default 0x15 plus the hover bit 0x02.
        EXPECT_EQ(l->GetStyle(), 0x17u) << "hover colour added, nothing removed";
        EXPECT_EQ(l->toolTip(), l->GetTarget());
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
        // Each link is as wide as its text and centred over its item.
        const QRect item = du.Rect(40, l == &about.WebLink() ? 38 : 50, 142, 8);
        EXPECT_EQ(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text()));
        EXPECT_LE(std::abs((l->x() + l->geometry().right()) - (item.left() + item.right())), 1);
    }
    EXPECT_TRUE(about.OkButton()->isDefault());
    EXPECT_EQ(about.OkButton()->geometry(), du.Rect(178, 51, 50, 14));
}

TEST_F(AboutBoxTest, TabThenSpaceOpensTheWebPageAndItShowsFollowedAfterwards)
{
    CAboutDialog about;
    CServices::Attach(&about, CServices{.shell = &shell});
    about.show();
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    // The tab steps below count from the OK button: one Tab leads to the web link, the next to the
    // mail link.
    ASSERT_EQ(QApplication::focusWidget(), about.OkButton());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &about.WebLink());
    // Focus from the keyboard gives the active colour just as a click does.
    EXPECT_EQ(about.WebLink().TextColor(), CHyperLink::ActiveColor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl(CAboutDialog::WebAddress));
    EXPECT_TRUE(shell.beeps.empty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &about.MailLink());
    // Followed shows only now that the focus has moved on to the mail link.
    EXPECT_EQ(about.WebLink().TextColor(), CHyperLink::FollowedColor);
    EXPECT_EQ(about.MailLink().TextColor(), CHyperLink::ActiveColor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[1], QUrl(CAboutDialog::MailAddress));

    // Other keys do not follow; OK closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(shell.opened.size(), 2u);
    about.OkButton()->click();
    EXPECT_EQ(about.result(), int(QDialog::Accepted));
}

TEST_F(AboutBoxTest, OpensFromTheMenuAndFromTheSystemMenuCommand)
{
    // Profile values outlive a test. They are cleared here as well as at the end, because a failed
    // ASSERT returns early and skips the last line.
    Profile::RemoveAll();
    Profile::WriteProfileInt("Appearance", "GLMode", 0);
    CScriptedPrompt prompt;
    CMainDialog dlg(CServices{.prompt = &prompt, .shell = &shell});
    ASSERT_TRUE(dlg.Create());
    dlg.OnInitDialog();
    dlg.show();

    int opened = 0;
    // Has to be armed before each command that opens the box, since a modal dialog holds up its
    // caller until something closes it.
    auto expectAbout = [&] {
        OnNextModal(
            [&](QWidget* w) {
                auto* about = qobject_cast<CAboutDialog*>(w);
                EXPECT_NE(about, nullptr);
                if (about)
                    ++opened;
                // Whatever dialog came up is closed, even a wrong one, so that a failed check does
                // not leave the test stuck in a modal loop.
                if (w)
                    static_cast<QDialog*>(w)->reject();
            },
            &dlg);
    };
    expectAbout();
    dlg.OnCommand(ID_ABOUT);
    // Checked without waiting: the menu command returns only after the box has been opened and
    // closed.
    EXPECT_EQ(opened, 1);

    // The system menu's id, also with the low four bits the window system may set.
    for (unsigned id : {0xFF0u, 0xFF7u}) {
        expectAbout();
        // True means the command was taken as ours. With the low four bits masked off, 0xFF7
        // becomes 0xFF0, so both ids must open the box.
        EXPECT_TRUE(dlg.OnSysCommand(id));
        // Read after OnSysCommand has returned, so the wait succeeds only if the box opens later,
        // from the event loop, and not inside the call.
        const int before = opened;
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened == before + 1; }, 5000));
    }
    // The window system's own commands are not ours.
    EXPECT_FALSE(dlg.OnSysCommand(0xF060));
    // As the box opens with a delay, its absence means something only after the event loop has had
    // time to run.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    dlg.Close(false);
    Profile::RemoveAll();
}

} // namespace
