# The order sounds, and the voice recordings' files and recorder.
quorvel_test(quorvel_sound_tests GUI
  SOURCES SoundPlayerTest.cpp AudioRecorderTest.cpp
  LIBS quorvel_media quorvel_sound_assets quorvel_test_support)
