# Camera and gallery picking, the code scanner and the video compressor. A
# library of its own, so that only what captures links Qt Multimedia and the
# barcode reader.
find_package(Qt6 REQUIRED COMPONENTS Gui Multimedia)
# Through pkg-config: the widgets take the CMake package under its own name.
pkg_check_modules(ZXING_MEDIA REQUIRED IMPORTED_TARGET GLOBAL zxing)
quorvel_layer(quorvel_media
  SOURCES
    MediaPicker.h MediaPicker.cpp
    CodeScanner.h CodeScanner.cpp
    VideoCompressor.h VideoCompressor.cpp
  LIBS Qt6::Core Qt6::Concurrent Qt6::Gui Qt6::Network Qt6::Multimedia QCoro6::Core QCoro6::Network)
target_link_libraries(quorvel_media PRIVATE PkgConfig::ZXING_MEDIA)
set_source_files_properties(CodeScanner.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
