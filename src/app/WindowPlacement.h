#pragma once

class QWidget;

// Puts a window that is about to be shown in the middle of its screen's free area; one larger
// than that area keeps its top left corner (and so its title bar) on the screen.
void CentreOnScreen(QWidget* window);
