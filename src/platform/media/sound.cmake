# The short sounds of the order form, played by id, and their recorder for
# tests; the sounds are our own, at qrc:/Quorvel/assets/sounds/….
target_sources(quorvel_media PRIVATE SoundPlayer.h SoundPlayer.cpp)
qt_add_library(quorvel_sound_assets ${QUORVEL_LIBRARY_TYPE})
qt_add_resources(quorvel_sound_assets "sound_assets"
  PREFIX "/Quorvel"
  FILES
    assets/sounds/beep.mp3
    assets/sounds/remove.mp3
    assets/sounds/error.mp3)
target_link_libraries(quorvel_media PUBLIC quorvel_sound_assets)
