# The files an upload may read: picked or made here, or kept in the
# program's own folder.
target_sources(quorvel_platform PRIVATE LocalFiles.h LocalFiles.cpp)
