// The application's style: the menu bar made under it loads no image plugin, and the icons it
// reads itself are the base style's, pixel for pixel.
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include "app/AppStyle.h"

namespace {

bool ImagePluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

} // namespace

// First in this program, before anything else has read an image.
TEST(AppStyle, MenuBarLoadsNoImagePlugin)
{
    ASSERT_FALSE(ImagePluginLoaded());
    const QString picked = QApplication::style()->name();
    CAppStyle::Install();
    QWidget window;
    auto* bar = new QMenuBar(&window);
    bar->addAction(QStringLiteral("&Game"));
    window.show();
    EXPECT_FALSE(ImagePluginLoaded());
    // Over the style Qt had picked, not another one.
    const auto* style = qobject_cast<CAppStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), picked);
}

TEST(AppStyle, IconsAreTheBaseStylesOwn)
{
    const QString key = QStringLiteral("Fusion");
    CAppStyle style(key);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(key));
    ASSERT_NE(base, nullptr);
    struct Case {
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
        {QStyle::SP_MessageBoxQuestion, Qt::LeftToRight}, // not one of ours: passed on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixmap " << c.which << " direction " << c.direction);
        QStyleOption option;
        option.direction = c.direction;
        const QIcon ours = style.standardIcon(c.which, &option);
        const QIcon theirs = base->standardIcon(c.which, &option);
        ASSERT_FALSE(theirs.isNull());
        ASSERT_EQ(ours.availableSizes(), theirs.availableSizes());
        for (const QSize& size : theirs.availableSizes())
            EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage())
                << size.width() << "x" << size.height();
    }
}
