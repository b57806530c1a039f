# Playback of one video: the Qt Multimedia player, a fake one headless.
target_sources(quorvel_media PRIVATE MediaPlayer.h MediaPlayer.cpp)
