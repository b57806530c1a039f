# Downloaded files kept for later, opening and sharing them, and the
# previews of web pages.
target_sources(quorvel_media PRIVATE
  FileCache.h FileCache.cpp
  FileHandoff.h FileHandoff.cpp
  LinkPreview.h LinkPreview.cpp
  PublicAddress.h PublicAddress.cpp
  ReplyBounds.h)
