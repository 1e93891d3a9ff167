#pragma once

#include <cstdarg>

#include <QString>

// The program's texts by id; an unknown id gives an empty string.
QString LoadString(unsigned id);

// printf-style formatting of a table entry (the arguments as printf takes them; strings as
// UTF-8 const char*).
QString FormatString(unsigned id, ...);
QString FormatStringV(unsigned id, va_list args);
