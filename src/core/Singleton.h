#pragma once

// The one instance of T that the program reaches through T::instance(): set
// by whoever owns it (start-up's registry, or a test that builds its own),
// cleared when that object goes. Null until set; instance() never makes one.
template<class T> class Singleton
{
public:
    static T *instance() { return static_cast<T *>(s_current); }
    static void setInstance(T *object) { s_current = object; }

protected:
    Singleton() = default;
    ~Singleton()
    {
        if (s_current == this)
            s_current = nullptr;
    }
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;

private:
    // Kept as the base, so that the object going away compares to it
    // without a cast of a half-destroyed object.
    inline static Singleton *s_current = nullptr;
};
