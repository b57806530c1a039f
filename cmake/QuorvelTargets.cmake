# Compile settings shared by every target of our own.
function(quorvel_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(QUORVEL_SANITIZE)
    # g++ 12 reports uninitialised reads that the sanitizers' own code makes
    # look possible; the sanitizers check the real ones at run time.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -Wno-maybe-uninitialized)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # The shared precompiled header, unless the target has its own family's.
  get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  get_target_property(own ${target} PRECOMPILE_HEADERS)
  if(NOT pch AND NOT own AND NOT target STREQUAL "quorvel_pch")
    target_precompile_headers(${target} REUSE_FROM quorvel_pch)
  endif()
endfunction()

# Compiles the target's sources a few files at a time in one unit: the shared
# headers and templates are compiled once per batch instead of once per file.
# A file whose file-local names clash with another's sets
# SKIP_UNITY_BUILD_INCLUSION (or its names move into a named namespace).
function(quorvel_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # Inside a unity file every .cpp reads as a header to the compiler, which
  # then takes each file-local type in a test fixture or coroutine frame for
  # one shared across files.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# A static library of one layer: quorvel_layer(NAME sources... LIBS libs...)
function(quorvel_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # A layer gets its sources from its folders; until the first one lands it
  # builds from an empty file.
  add_library(${name} STATIC ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  quorvel_target_options(${name})
  quorvel_unity(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# Adds QML files and the C++ sources of QML-facing types to the one "Quorvel"
# module, from any folder below src/:
#   quorvel_qml(QML Foo.qml Bar.qml SOURCES FooModel.h FooModel.cpp)
# The module itself is defined in src/CMakeLists.txt once every folder is read.
function(quorvel_qml)
  cmake_parse_arguments(ARG "" "" "QML;SOURCES" ${ARGN})
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(f IN LISTS ARG_QML)
    if(rel)
      set_property(GLOBAL APPEND PROPERTY QUORVEL_QML_FILES "${rel}/${f}")
    else()
      set_property(GLOBAL APPEND PROPERTY QUORVEL_QML_FILES "${f}")
    endif()
  endforeach()
  foreach(f IN LISTS ARG_SOURCES)
    set_property(GLOBAL APPEND PROPERTY QUORVEL_UI_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
  endforeach()
endfunction()

# Subfolders of a layer. Each must have its own CMakeLists.txt: a renamed or
# missing folder fails the configure step instead of silently dropping its
# sources or tests.
function(quorvel_subdirectories)
  foreach(d IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt")
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${d} has no CMakeLists.txt")
    endif()
    add_subdirectory(${d})
  endforeach()
endfunction()
