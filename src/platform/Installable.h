#pragma once

// The program's one instance of a stand-in interface: the implementation a
// test (or start-up) installed, else the real one, made on first use.
//   class Compressor : public Installable<Compressor, FfmpegCompressor> { ... };
// Installing null goes back to the real one.
template<class Interface, class Real> class Installable
{
public:
    static Interface &instance()
    {
        if (s_installed)
            return *s_installed;
        static Real real;
        return real;
    }
    static void setInstance(Interface *installed) { s_installed = installed; }

protected:
    Installable() = default;

private:
    inline static Interface *s_installed = nullptr;
};
