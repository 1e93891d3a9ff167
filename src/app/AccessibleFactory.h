#pragma once

// Our own controls' accessible interfaces (the settings tabs, the colour swatch, the About
// box's links) in place of the ones Qt would give their base classes. Safe to call again; the
// dialogs that hold those controls call it as they are made.
void InstallAccessibleFactory();
