#pragma once

#include <memory>
#include <utility>

// A nullable holder that copies like a value. The value lives on the heap, so
// a record can hold a Nullable of a type that is still incomplete (records that
// nest each other); copies are deep.
template<class T> class Nullable
{
public:
    Nullable() = default;
    Nullable(std::nullptr_t) { }
    Nullable(const T &value)
        : m_value(std::make_unique<T>(value))
    {
    }
    Nullable(T &&value)
        : m_value(std::make_unique<T>(std::move(value)))
    {
    }
    Nullable(const Nullable &other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    {
    }
    Nullable(Nullable &&other) noexcept = default;
    ~Nullable() = default;

    Nullable &operator=(const Nullable &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    Nullable &operator=(Nullable &&other) noexcept = default;
    Nullable &operator=(std::nullptr_t)
    {
        m_value.reset();
        return *this;
    }

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }

    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return m_value.get(); }
    const T *operator->() const { return m_value.get(); }
    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    T *get() { return m_value.get(); }
    const T *get() const { return m_value.get(); }

    void reset() { m_value.reset(); }

    template<class... Args> T &emplace(Args &&...args)
    {
        m_value = std::make_unique<T>(std::forward<Args>(args)...);
        return *m_value;
    }

    friend bool operator==(const Nullable &a, const Nullable &b)
    {
        if (!a.m_value || !b.m_value)
            return !a.m_value && !b.m_value;
        return *a.m_value == *b.m_value;
    }

private:
    std::unique_ptr<T> m_value;
};
