#pragma once

#include <array>
#include <span>
#include <type_traits>

#include <QByteArray>
#include <QChar>
#include <QString>

// The program's texts by id, in the user's language where a translation is installed; an
// unknown id gives an empty string.
QString LoadString(unsigned id);
// The English text of an id, whatever the language.
QString LoadSourceString(unsigned id);

// One argument of a table text, tagged with its kind so that the formatter never has to
// trust the directive: an integer or a text.
class CFormatArg {
    // bool is left out, a flag is no number; a char is a letter, not its code. Enums, floating
    // point and byte arrays (UTF-8 or not, who knows) do not compile: the caller says what it
    // means.
    template<class T>
    static constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;
    template<class T>
    static constexpr bool IsText = !std::is_same_v<T, QByteArray> && !std::is_same_v<T, bool> && !IsInteger<T> &&
                                   (std::is_same_v<T, char> || std::is_convertible_v<const T&, const char*> ||
                                    std::is_convertible_v<const T&, QString>);

public:
    enum Kind { Integer, Text };

    template<class T>
    requires(IsInteger<T> || IsText<T>) CFormatArg(const T& value)
    {
        if constexpr (IsInteger<T>) {
            m_kind = Integer;
            m_number = static_cast<qlonglong>(value);
            // Unsigned values above the signed range keep their digits.
            if constexpr (std::is_signed_v<T>)
                m_text = QString::number(static_cast<qlonglong>(value));
            else
                m_text = QString::number(static_cast<qulonglong>(value));
        } else if constexpr (std::is_same_v<T, char>) {
            m_text = QChar::fromLatin1(value);
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            m_text = QString::fromUtf8(static_cast<const char*>(value)); // null: empty
        } else {
            const QString& text = value;
            m_text = text;
        }
    }

    Kind GetKind() const { return m_kind; }
    qlonglong GetNumber() const { return m_number; } // 0 for a text
    // The text itself, or the integer in decimal.
    const QString& GetText() const { return m_text; }

private:
    Kind m_kind = Text;
    qlonglong m_number = 0;
    QString m_text;
};

// Fills in the printf-style directives of a text, taking the arguments in order: %d, %i and
// %u write an integer, %s a text, %c one character (the first of a text, or an integer as its
// character code), %% a percent sign. An argument of the other kind is written in its own
// form: a text unchanged, an integer in decimal. A directive with no argument left, an
// unknown directive and a lone % at the end stay as written; spare arguments are ignored.
// %1..%9 write the argument of that number (the way a translation reorders them): an integer
// in decimal, a text unchanged; one past the arguments stays as written.
QString FormatText(const QString& format, std::span<const CFormatArg> args);

// The same with a table text in the user's language; a %N there is written as the English
// text's N-th directive would write its argument (%c a character).
QString FormatArgs(unsigned id, std::span<const CFormatArg> args);

template<class... Args> QString FormatString(unsigned id, const Args&... args)
{
    const std::array<CFormatArg, sizeof...(Args)> list{CFormatArg(args)...};
    return FormatArgs(id, list);
}
