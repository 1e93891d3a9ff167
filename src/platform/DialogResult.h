#pragma once

// How a modal dialog ended, after the platform's constants.
enum : int { IDOK = 1, IDCANCEL = 2 };
