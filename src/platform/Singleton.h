#pragma once

// What T::instance() answers while nobody has set one.
enum class WhenUnset {
    Null, // null: the owner (start-up's registry, or a test) must set it
    MadeOnFirstUse, // one is made on first use and kept for the rest of the run
};

// The one instance of T that the program reaches through T::instance(): set
// by whoever owns it (start-up's registry, or a test that builds its own),
// cleared when that object goes. Services every line of code may call before
// start-up has run (the message bars, the translator) say MadeOnFirstUse.
template<class T, WhenUnset unset = WhenUnset::Null> class Singleton
{
public:
    static T *instance()
    {
        if constexpr (unset == WhenUnset::MadeOnFirstUse) {
            if (!s_current)
                s_current = madeOne();
        }
        return static_cast<T *>(s_current);
    }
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

    // For a type whose first object becomes the instance when none is set.
    void claimIfUnset()
    {
        if (!s_current)
            s_current = this;
    }

private:
    // Made once, on a thread-safe first call, and never freed: code running
    // at exit may still reach it.
    static T *madeOne()
    {
        static T *const one = new T;
        return one;
    }

    // Kept as the base, so that the object going away compares to it
    // without a cast of a half-destroyed object.
    inline static Singleton *s_current = nullptr;
};
