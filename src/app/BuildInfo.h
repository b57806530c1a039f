#pragma once

// The version and the commit the program was built from ("unknown" outside
// a git clone; "-modified" when tracked files differed from it). Defined in a
// source written at each build, linked into the program alone.
struct BuildInfo
{
    static const char *const version;
    static const char *const commit;
};
