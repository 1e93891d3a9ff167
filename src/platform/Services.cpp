/*
 * Finds a widget's services by climbing its parents until one carries a holder, which Attach puts
 * among a window's children; without one, the desktop's shared objects serve.
 */
#include "platform/Services.h"

#include <QObject>
#include <QWidget>

#include "platform/ColorDialog.h"
#include "platform/FileDialogs.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"

CPrompt& DesktopPrompt()
{
    // Made on the first call and shared by all later ones.
    static CMessageBoxPrompt prompt;
    return prompt;
}

CFileDialogs& DesktopFileDialogs()
{
    static CDesktopFileDialogs files;
    return files;
}

CColorChooser& DesktopColorChooser()
{
    static CDesktopColorChooser colors;
    return colors;
}

CShell& DesktopShell()
{
    static CDesktopShell shell;
    return shell;
}

namespace {

// Carries a window's services as its child, so that they go with the window.
class CServicesHolder : public QObject {
public:
    CServicesHolder(QObject* window, const CServices& s) : QObject(window), services(s) {}
    CServices services;
};

} // namespace

const CServices& CServices::Of(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        for (QObject* child : w->children())
            if (auto* holder = dynamic_cast<CServicesHolder*>(child))
                return holder->services;
    // Also reached at once when w is null.
    static const CServices desktop;
    return desktop;
}

void CServices::Attach(QWidget* window, const CServices& services)
{
    for (QObject* child : window->children())
        if (auto* holder = dynamic_cast<CServicesHolder*>(child)) {
            // Of stops at the first holder it meets, so a second would go unseen; overwriting this
            // one also updates references Of has already returned.
            holder->services = services;
            return;
        }
    new CServicesHolder(window, services);
}
