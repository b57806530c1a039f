#pragma once

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

// An object built in storage the test keeps after the object is destroyed,
// so that late work writing into the dead object shows: destroy() runs the
// destructor and fills the bytes with a pattern, untouched() says whether
// they still hold it. A late write through a dangling pointer changes them,
// and a late read of a member that is not there any more mostly crashes.
template<class T> class KeptStorage
{
public:
    template<class... Args> explicit KeptStorage(Args &&...args)
    {
        m_object = new (m_bytes) T(std::forward<Args>(args)...);
    }
    ~KeptStorage()
    {
        if (m_object)
            m_object->~T();
    }
    KeptStorage(const KeptStorage &) = delete;
    KeptStorage &operator=(const KeptStorage &) = delete;

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }

    void destroy()
    {
        m_object->~T();
        m_object = nullptr;
        std::memset(m_bytes, pattern, sizeof m_bytes);
    }
    bool untouched() const
    {
        return std::all_of(
            std::begin(m_bytes), std::end(m_bytes), [](unsigned char b) { return b == pattern; });
    }

private:
    static constexpr unsigned char pattern = 0xA5;
    alignas(T) unsigned char m_bytes[sizeof(T)];
    T *m_object = nullptr;
};
