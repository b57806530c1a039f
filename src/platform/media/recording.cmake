# Voice messages: the recorder of the default input into WAV files, their
# peaks for the waveform, and a factory tests replace.
target_sources(quorvel_media PRIVATE AudioRecorder.h AudioRecorder.cpp)
