#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The error half of a result, wrapped so that a result is made from it on purpose and never
// by accident (the value and the error may even be of the same type).
template<class E> class CFailure {
public:
    explicit CFailure(E error) : m_error(std::move(error)) {}

    E m_error;
};

template<class E> CFailure<std::decay_t<E>> Failure(E&& error)
{
    return CFailure<std::decay_t<E>>(std::forward<E>(error));
}

// What an operation that can fail hands back: its value, or the reason it failed. Standard C++
// only, like std::expected, which C++20 does not have yet. The reason travels up unchanged;
// only the window that started the operation turns it into words for the user.
//
// Asking a failed result for its value (or a good one for its error) throws
// std::bad_variant_access: a mistake of the caller, never a way to report a failure.
template<class T, class E> class [[nodiscard]] CResult {
public:
    using value_type = T;
    using error_type = E;

    CResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    CResult(CFailure<E> failure) : m_state(std::in_place_index<1>, std::move(failure.m_error)) {}

    bool HasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& { return std::get<0>(m_state); }
    T& Value() & { return std::get<0>(m_state); }
    T&& Value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }

    template<class U> T ValueOr(U&& fallback) const&
    {
        return HasValue() ? Value() : static_cast<T>(std::forward<U>(fallback));
    }

    const E& Error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// A result that has nothing to hand back when it succeeds.
template<class E> class [[nodiscard]] CResult<void, E> {
public:
    using value_type = void;
    using error_type = E;

    CResult() = default;
    CResult(CFailure<E> failure) : m_error(std::move(failure.m_error)) {}

    bool HasValue() const { return !m_error.has_value(); }
    explicit operator bool() const { return HasValue(); }

    const E& Error() const
    {
        if (!m_error)
            throw std::bad_variant_access();
        return *m_error;
    }

private:
    std::optional<E> m_error;
};
