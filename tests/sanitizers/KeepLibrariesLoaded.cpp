// Preloaded into the X server tests of the AddressSanitizer build. A library unloaded before the
// leak check (the GL driver goes when the display closes) leaves its leaks without a module name,
// so no suppression could name it, and what only its globals held shows up as leaked. Keeping
// every library mapped until the process ends lets lsan.supp name the foreign library exactly.
extern "C" int dlclose(void*)
{
    return 0;
}
