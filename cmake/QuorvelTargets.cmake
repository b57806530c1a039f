# Compile settings shared by every target of our own.
function(quorvel_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(QUORVEL_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${QUORVEL_MOC}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    # Compiled as its static form would be, with no <target>_EXPORTS macro:
    # nothing of ours reads it, and the same compile line finds the same
    # objects in the compiler cache.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  endif()
  if(QUORVEL_SANITIZE)
    # g++ 12 reports uninitialised reads that the sanitizers' own code makes
    # look possible; the sanitizers check the real ones at run time.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
    # clang 14 cannot write the function-type check's prologue for an
    # inline function whose type's record lands in another section ("Cannot
    # represent a difference across sections"): that one check is left out.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
    endif()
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
# SKIP_UNITY_BUILD_INCLUSION (or its names move into a named namespace);
# QUORVEL_UNITY OFF on the target compiles every file alone.
#
# The batches are written here rather than by CMake's UNITY_BUILD: CMake's
# unity files include each source by its absolute path, so a clone in another
# folder reads them as new files and the compiler cache has to preprocess each
# batch again before it finds it. Ours include each source by its path from
# the unity file, the same in every clone whose build folder sits at the same
# place in it.
function(quorvel_unity target)
  set_target_properties(${target} PROPERTIES QUORVEL_UNITY ON)
  # Inside a unity file every .cpp reads as a header to the compiler, which
  # then takes each file-local type in a test fixture or coroutine frame for
  # one shared across files.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  cmake_language(EVAL CODE "cmake_language(DEFER CALL quorvel_unity_batches ${target})")
endfunction()

# Run once the folder that defines `target` has added all its sources.
function(quorvel_unity_batches target)
  get_target_property(unity ${target} QUORVEL_UNITY)
  if(NOT unity)
    return()
  endif()
  get_target_property(own_only ${target} QUORVEL_UNITY_OWN_ONLY)
  get_target_property(sources ${target} SOURCES)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unity_dir "${binary_dir}/Unity/${target}")
  set(batch "")
  set(batches 0)
  set(added "")
  foreach(s IN LISTS sources)
    get_filename_component(path "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT path MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    # Files Qt generates for a QML module share file-local names and compile
    # one by one; the compiled QML files stay in: each is a byte array in a
    # namespace named after its file, and alone each paid the whole
    # precompiled header for a few kilobytes of data. The empty file a layer
    # starts from joins a batch too.
    if(own_only AND NOT path MATCHES "^${PROJECT_SOURCE_DIR}/src/"
        AND NOT path MATCHES "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$"
        AND NOT path STREQUAL "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
      continue()
    endif()
    set(alone OFF)
    foreach(property SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY COMPILE_OPTIONS COMPILE_DEFINITIONS
        COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value "${s}" TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(alone ON)
      endif()
    endforeach()
    if(alone)
      continue()
    endif()
    file(RELATIVE_PATH relative "${unity_dir}" "${path}")
    list(APPEND batch "${relative}")
    # Still the target's source (automoc reads it), compiled in its batch.
    set_source_files_properties("${s}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    list(LENGTH batch count)
    if(count EQUAL 8)
      quorvel_unity_write("${unity_dir}/unity_${batches}_cxx.cxx" "${batch}")
      list(APPEND added "${unity_dir}/unity_${batches}_cxx.cxx")
      math(EXPR batches "${batches} + 1")
      set(batch "")
    endif()
  endforeach()
  if(batch)
    quorvel_unity_write("${unity_dir}/unity_${batches}_cxx.cxx" "${batch}")
    list(APPEND added "${unity_dir}/unity_${batches}_cxx.cxx")
  endif()
  if(added)
    target_sources(${target} PRIVATE ${added})
    set_source_files_properties(${added} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
  endif()
endfunction()

function(quorvel_unity_write file includes)
  set(code "/* Made by quorvel_unity(): sources compiled as one unit. */\n")
  foreach(i IN LISTS includes)
    string(APPEND code "#include \"${i}\"\n")
  endforeach()
  # Written only when it changes, so a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT "${file}" CONTENT "${code}" @ONLY)
endfunction()

# A library of one layer: quorvel_layer(NAME sources... LIBS libs...)
# Static, or shared in the CI and sanitizer builds (QUORVEL_LIBRARY_TYPE).
function(quorvel_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # A layer gets its sources from its folders; until the first one lands it
  # builds from an empty file.
  add_library(${name} ${QUORVEL_LIBRARY_TYPE} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  quorvel_target_options(${name})
  quorvel_unity(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# Gathers a folder's QML files and the C++ of its QML-facing types, listed in
# the folder's CMakeLists.txt and the fragments it includes, for the folder's
# module (quorvel_qml_module(), called last in that folder):
#   quorvel_qml(QML Foo.qml Bar.qml SOURCES FooModel.h FooModel.cpp)
macro(quorvel_qml)
  cmake_parse_arguments(QUORVEL_QML "" "" "QML;SOURCES" ${ARGN})
  list(APPEND QUORVEL_MODULE_QML ${QUORVEL_QML_QML})
  list(APPEND QUORVEL_MODULE_SOURCES ${QUORVEL_QML_SOURCES})
endmacro()

# A QML module of our own: one library (static, or shared in the CI and
# sanitizer builds) holding the module's QML files and the C++ types they use,
# registered under its URI. Its files are found at
# qrc:/<URI as a path>/<file>, e.g. qrc:/Quorvel/Orders/OrderPage.qml.
#   quorvel_qml_module(quorvel_orders URI Quorvel.Orders
#     QML Orders.qml …  SINGLETONS Columns.qml …  SOURCES OrderListModel.h …
#     LIBS quorvel_controllers …  IMPORTS quorvel_widgets quorvel_tiles …)
# IMPORTS names the modules whose types the QML files import: they are linked,
# and their type descriptions are made before this module's QML is compiled.
# A target that already exists (a sub-application's library) becomes the
# module's library.
function(quorvel_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "QML;SINGLETONS;SOURCES;LIBS;IMPORTS;DEPENDS" ${ARGN})
  # With what the folder gathered through quorvel_qml().
  list(APPEND ARG_QML ${QUORVEL_MODULE_QML})
  list(APPEND ARG_SOURCES ${QUORVEL_MODULE_SOURCES})
  set(QUORVEL_MODULE_QML "" PARENT_SCOPE)
  set(QUORVEL_MODULE_SOURCES "" PARENT_SCOPE)
  if(NOT TARGET ${target})
    qt_add_library(${target} ${QUORVEL_LIBRARY_TYPE})
    quorvel_target_options(${target})
  else()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "${QUORVEL_LIBRARY_TYPE}_LIBRARY")
      message(FATAL_ERROR "${target} becomes a QML module but was made a ${type}")
    endif()
  endif()
  # Our own sources compile a few at a time in one unit; the files Qt
  # generates for the module share file-local names and compile one by one
  # (marked once the folder has added everything to the target).
  set_target_properties(${target} PROPERTIES QUORVEL_UNITY_OWN_ONLY ON)
  quorvel_unity(${target})
  if(ARG_SINGLETONS)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  string(REPLACE "." "" class "${ARG_URI}")
  # The modules whose C++ types this module's types name, for the linter and
  # the QML compiler; each is defined before this one.
  # DEPENDS names Qt's own modules beyond those, for a C++ type whose base
  # lives there (a QQuickItem: QtQuick).
  set(depends QtQml.Models ${ARG_DEPENDS})
  foreach(m IN LISTS ARG_IMPORTS)
    get_target_property(uri ${m} QUORVEL_QML_URI)
    if(NOT uri)
      message(FATAL_ERROR "${target} imports ${m}, which is no QML module defined before it")
    endif()
    list(APPEND depends ${uri})
  endforeach()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /
    CLASS_NAME ${class}Plugin
    QML_FILES ${ARG_QML} ${ARG_SINGLETONS}
    SOURCES ${ARG_SOURCES}
    DEPENDENCIES ${depends})
  # Qt writes small files of its own for the module (the plugin class, the
  # line that imports it, the loader of the compiled QML files); without the
  # shared precompiled header each parsed Qt's headers afresh, some two
  # seconds apiece for a few lines.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL quorvel_qml_generated_pch ${target})")
  if(NOT QUORVEL_QML_NATIVE)
    # The QML files go into the library as bytecode only: compiling their
    # bindings to C++ costs a sixth of a cold build (QUORVEL_QML_NATIVE=ON
    # turns it back on, to compare).
    set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  endif()
  # The window opens every feature's pages, so the shell imports every module
  # a feature folder defines (the features of tools/layers.txt).
  file(RELATIVE_PATH here "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(here MATCHES "^(screens|features/|pages|widgets/tiles)")
    set_property(GLOBAL APPEND PROPERTY QUORVEL_FEATURE_MODULES ${target})
  endif()
  set_target_properties(${target} PROPERTIES
    QUORVEL_QML_URI ${ARG_URI}
    QUORVEL_QML_IMPORTS "${ARG_IMPORTS}"
    QUORVEL_QML_CLASS ${class}Plugin)
  target_link_libraries(${target} PUBLIC Qt6::Quick Qt6::QuickControls2 ${ARG_LIBS} ${ARG_IMPORTS})
  foreach(m IN LISTS ARG_IMPORTS)
    add_dependencies(${target} ${m}_qmltyperegistration)
  endforeach()
  # The generated type registration includes each QML-facing header by its
  # bare name.
  set(dirs "")
  foreach(f IN LISTS ARG_SOURCES)
    get_filename_component(d "${CMAKE_CURRENT_SOURCE_DIR}/${f}" DIRECTORY)
    list(APPEND dirs "${d}")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  if(dirs)
    target_include_directories(${target} PRIVATE ${dirs})
  endif()
endfunction()

# Run once the folder that defines the QML module `target` is done, when Qt
# has made the module's plugin, its import and its loader targets.
function(quorvel_qml_generated_pch target)
  foreach(t ${target}plugin ${target}plugin_init)
    if(TARGET ${t})
      quorvel_target_options(${t})
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" AND TARGET ${target}plugin)
    # A shared module registers its types itself once loaded, and the
    # engine does so when a QML file imports it, its plugin being optional:
    # the plugin a QML engine would load from qml/ is not built.
    set_target_properties(${target}plugin PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  # The loader already has our targets' settings, which Qt copies to it.
  if(TARGET ${target}_qmlcache)
    target_precompile_headers(${target}_qmlcache REUSE_FROM quorvel_pch)
  endif()
  # The type registration, the slowest file of a module, runs once at start:
  # at the tests' level in the CI build, with the shared header built so.
  get_target_property(dir ${target} BINARY_DIR)
  string(TOLOWER "${target}_qmltyperegistrations.cpp" registration)
  set(registration "${dir}/${registration}")
  get_target_property(pch_dir quorvel_pch_unoptimised BINARY_DIR)
  set(pch "${pch_dir}/CMakeFiles/quorvel_pch_unoptimised.dir/cmake_pch.hxx")
  set_source_files_properties("${registration}" TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON
    COMPILE_OPTIONS "${QUORVEL_TEST_OPT};-Winvalid-pch;-include;${pch}"
    OBJECT_DEPENDS "${pch}${QUORVEL_PCH_SUFFIX}")
  add_dependencies(${target} quorvel_pch_unoptimised)
endfunction()

# Links the QML modules a program, test or bench loads, with every module
# they import, and keeps each one's registration (a generated file naming
# each module's qml_register_types_* function):
#   quorvel_link_views(quorvel_orders_tests quorvel_orders)
# A module's types register once an engine first imports it: the module's
# own registration file holds a static registration of that function, which
# the linker keeps from a static library only because the generated file
# names it. No module's plugin is linked: their plugins are optional and do
# nothing more, and each static plugin would be one more entry that Qt's
# plugin lookups (the accessibility and image format factories, at every new
# class of item made) parse again at each lookup, before the first frame.
# The generated file is compiled once for every consumer of the same modules
# (an object library, quorvel_shell_imports for the whole program): some
# forty tests load the whole program.
function(quorvel_link_views consumer)
  set(todo ${ARGN})
  set(all "")
  while(todo)
    list(POP_FRONT todo m)
    if(NOT m IN_LIST all)
      if(NOT TARGET ${m})
        message(FATAL_ERROR "quorvel_link_views(${consumer}): ${m} is no QML module")
      endif()
      list(APPEND all ${m})
      get_target_property(imports ${m} QUORVEL_QML_IMPORTS)
      if(imports)
        list(APPEND todo ${imports})
      endif()
    endif()
  endwhile()
  set(key ${ARGN})
  list(SORT key)
  list(REMOVE_DUPLICATES key)
  string(REPLACE ";" "_" imports "${key}_imports")
  set(code "// Made by quorvel_link_views(): the QML modules ${key} load.\n")
  set(names "")
  foreach(m IN LISTS all)
    get_target_property(uri ${m} QUORVEL_QML_URI)
    string(REPLACE "." "_" name "qml_register_types_${uri}")
    string(APPEND code "void ${name}();\n")
    list(APPEND names "&${name}")
    target_link_libraries(${consumer} PRIVATE ${m})
  endforeach()
  list(JOIN names ", " names)
  string(APPEND code "[[maybe_unused]] __attribute__((used)) static void (*const quorvel_qml_modules[])() = {${names}};\n")
  if(NOT TARGET ${imports})
    set(file "${PROJECT_BINARY_DIR}/views/${imports}.cpp")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${code}")
    add_library(${imports} OBJECT "${file}")
    quorvel_target_options(${imports})
    set_target_properties(${imports} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${imports} PRIVATE Qt6::Qml)
  endif()
  # An object library's objects go into the consumer itself, never left out
  # as an unused archive member.
  target_link_libraries(${consumer} PRIVATE ${imports})
endfunction()

# Runs moc for a target only when one of its files declares a type moc reads,
# by automoc's own rule (the file itself, or the header of the same name
# beside it): otherwise the moc step and its unit, seconds each for nothing,
# are left out. A test that gains a QObject needs cmake to run again.
function(quorvel_automoc_if_needed target)
  quorvel_moc_needed(needed "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
  if(NOT needed)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# Sets `out` to ON when one of `files` (relative to `base`) gives moc
# something to read by automoc's rule, to UNKNOWN when one is not written yet
# (a generated file) or is a generator expression, to OFF otherwise.
function(quorvel_moc_needed out base)
  set(result OFF)
  foreach(f IN LISTS ARGN)
    if(f MATCHES "^\\$<")
      set(result UNKNOWN)
      continue()
    endif()
    get_filename_component(path "${f}" ABSOLUTE BASE_DIR "${base}")
    if(NOT EXISTS "${path}")
      set(result UNKNOWN)
      continue()
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(name "${path}" NAME_WLE)
    foreach(candidate "${path}" "${dir}/${name}.h")
      if(EXISTS "${candidate}")
        file(STRINGS "${candidate}" hits LIMIT_COUNT 1
          REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_ENUM_NS|FOREIGN_QML_VALUE|QML_ELEMENT|include \"moc_")
        if(hits)
          set(${out} ON PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Called once every folder has been read (deferred by the top folder): every
# target that gives moc nothing to read runs no moc step and compiles no
# empty moc unit, a few tenths of a CPU-second each, some two hundred of them
# in a cold build. Those are the libraries Qt adds beside a QML module (its
# compiled QML files' loader, its resources, the line that imports its
# plugin), whose files are written by the build, and our own libraries
# without a QObject. A QML module keeps automoc: its type registration reads
# what moc writes about its types.
function(quorvel_automoc_where_needed dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(automoc ${t} AUTOMOC)
    get_target_property(type ${t} TYPE)
    get_target_property(uri ${t} QT_QML_MODULE_URI)
    if(automoc AND uri)
      quorvel_autogen_follows_sources(${t})
    endif()
    if(NOT automoc OR uri OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    if(t MATCHES "(_qmlcache|plugin_init|_resources_[0-9]+)$")
      # Qt's own: every file is one the build writes (rcc's, qmlcachegen's,
      # an import line), none of them a QObject.
      set(needed OFF)
      get_target_property(binary_dir ${t} BINARY_DIR)
      foreach(s IN LISTS sources)
        get_filename_component(path "${s}" ABSOLUTE BASE_DIR "${binary_dir}")
        if(NOT path MATCHES "^${PROJECT_BINARY_DIR}/")
          set(needed UNKNOWN)
        endif()
      endforeach()
    else()
      quorvel_moc_needed(needed "${source_dir}" ${sources})
    endif()
    if(NOT needed)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    else()
      quorvel_autogen_follows_sources(${t})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirectories)
    quorvel_automoc_where_needed("${d}")
  endforeach()
endfunction()

# Makes automoc's step of `t` run again whenever the target's list of sources
# changes. With Ninja that step's inputs are only the files moc read at its
# last run (its depfile; what AUTOGEN_TARGET_DEPENDS names only orders it), so
# a source added to a library built before (a new Q_GADGET record in a
# feature's models/) stayed unread and its `#include "moc_X.cpp"` was not
# found until the step's stamp was deleted by hand. The configure keeps the
# list it saw last and drops the stamp when the list differs; a configure
# that adds no file runs no moc again.
function(quorvel_autogen_follows_sources t)
  get_target_property(sources ${t} SOURCES)
  get_target_property(binary_dir ${t} BINARY_DIR)
  set(file "${binary_dir}/CMakeFiles/${t}_autogen_sources.txt")
  string(REPLACE ";" "\n" text "${sources}\n")
  set(before "")
  if(EXISTS "${file}")
    file(READ "${file}" before)
  endif()
  if(NOT before STREQUAL text)
    file(WRITE "${file}" "${text}")
    get_target_property(autogen_dir ${t} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
      set(autogen_dir "${binary_dir}/${t}_autogen")
    endif()
    file(REMOVE "${autogen_dir}/timestamp")
  endif()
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

# The parts of the feature folders, each read where its layer reads it:
#   quorvel_features(controllers)
# reads src/features/<feature>/controllers/CMakeLists.txt of every feature
# that has one, which adds its sources to the layer's library;
#   quorvel_features(VIEWS)
# reads every part that is none of models/, store/, providers/ and controllers/ and
# has a CMakeLists.txt (a feature's pages/ and the like, each a QML module),
# each after the parts whose targets it names.
# A sub-application (a feature folder with a CMakeLists.txt of its own) is
# read whole from src/CMakeLists.txt and is left out here.
function(quorvel_features part)
  if(part STREQUAL "VIEWS")
    quorvel_feature_views(dirs)
  else()
    quorvel_feature_parts(dirs "${part}")
  endif()
  foreach(d IN LISTS dirs)
    add_subdirectory("${PROJECT_SOURCE_DIR}/src/features/${d}" "${PROJECT_BINARY_DIR}/src/features/${d}")
  endforeach()
endfunction()

# The parts of the feature folders named `part` ("*": every part), as
# "<feature>/<part>" in name order.
function(quorvel_feature_parts out part)
  set(root "${PROJECT_SOURCE_DIR}/src/features")
  file(GLOB found CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*/${part}/CMakeLists.txt")
  list(SORT found)
  set(dirs "")
  foreach(f IN LISTS found)
    get_filename_component(d "${f}" DIRECTORY)
    string(REGEX REPLACE "/.*" "" feature "${d}")
    if(NOT EXISTS "${root}/${feature}/CMakeLists.txt")
      list(APPEND dirs "${d}")
    endif()
  endforeach()
  set(${out} "${dirs}" PARENT_SCOPE)
endfunction()

# The view parts (not models/, providers/ nor controllers/), ordered so that each
# comes after every part whose QML module or library its CMake files name: a
# module's IMPORTS must be defined before it.
function(quorvel_feature_views out)
  set(root "${PROJECT_SOURCE_DIR}/src/features")
  quorvel_feature_parts(all "*")
  set(views "")
  foreach(d IN LISTS all)
    if(d MATCHES "/(models|store|providers|controllers)$")
      continue()
    endif()
    list(APPEND views "${d}")
    file(GLOB files CONFIGURE_DEPENDS "${root}/${d}/CMakeLists.txt" "${root}/${d}/*.cmake")
    set(text "")
    foreach(f IN LISTS files)
      file(READ "${f}" content)
      string(REGEX REPLACE "#[^\n]*" "" content "${content}")
      string(APPEND text "${content}\n")
    endforeach()
    string(REGEX MATCHALL "quorvel_qml_module\\([A-Za-z0-9_]+" defined "${text}")
    foreach(m IN LISTS defined)
      string(REGEX REPLACE ".*\\(" "" target "${m}")
      set("defines_${target}" "${d}")
    endforeach()
    string(REGEX MATCHALL "quorvel_[A-Za-z0-9_]+" "names_${d}" "${text}")
  endforeach()
  foreach(d IN LISTS views)
    set("needs_${d}" "")
    foreach(n IN LISTS "names_${d}")
      if(DEFINED "defines_${n}" AND NOT "${defines_${n}}" STREQUAL "${d}")
        list(APPEND "needs_${d}" "${defines_${n}}")
      endif()
    endforeach()
  endforeach()
  # Each pass takes, in name order, every part whose needs are all taken.
  set(ordered "")
  set(left "${views}")
  while(left)
    set(taken "")
    foreach(d IN LISTS left)
      set(ready ON)
      foreach(n IN LISTS "needs_${d}")
        if(NOT n IN_LIST ordered)
          set(ready OFF)
        endif()
      endforeach()
      if(ready)
        list(APPEND ordered "${d}")
        list(APPEND taken "${d}")
      endif()
    endforeach()
    if(NOT taken)
      message(FATAL_ERROR "The feature views ${left} name each other's targets in a circle")
    endif()
    list(REMOVE_ITEM left ${taken})
  endwhile()
  set(${out} "${ordered}" PARENT_SCOPE)
endfunction()

# The features' test folders below the calling folder (tests/features), in
# name order: a folder with a CMakeLists.txt of its own (a sub-application's
# tests), else each of its subfolders that has one.
function(quorvel_feature_tests)
  set(root "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB features CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  list(SORT features)
  foreach(f IN LISTS features)
    if(NOT IS_DIRECTORY "${root}/${f}")
      continue()
    endif()
    if(EXISTS "${root}/${f}/CMakeLists.txt")
      add_subdirectory(${f})
      continue()
    endif()
    file(GLOB parts CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/${f}/*/CMakeLists.txt")
    list(SORT parts)
    foreach(p IN LISTS parts)
      get_filename_component(d "${p}" DIRECTORY)
      add_subdirectory(${d})
    endforeach()
  endforeach()
endfunction()

# A feature's entry (src/utils/FeatureEntry.h): the function its header at the
# feature folder's root defines, given relative to the calling folder. The
# build writes the list that calls every entry by name:
#   quorvel_feature_entry(ordersEntry ../OrdersEntry.h)
function(quorvel_feature_entry function header)
  get_filename_component(path "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "quorvel_feature_entry(${function}): ${path} does not exist")
  endif()
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${path}")
  set_property(GLOBAL APPEND PROPERTY QUORVEL_FEATURE_ENTRIES "${function}|${relative}")
endfunction()

# Writes `file`, the list of every feature's entry in the order the folders
# named them (featureEntries()), once every folder has been read: deferred
# to the end of the top folder by src/utils/CMakeLists.txt.
function(quorvel_write_feature_entries file)
  get_property(entries GLOBAL PROPERTY QUORVEL_FEATURE_ENTRIES)
  set(includes "")
  set(calls "")
  foreach(e IN LISTS entries)
    string(REPLACE "|" ";" parts "${e}")
    list(GET parts 0 function)
    list(GET parts 1 header)
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND calls "        ${function}(),\n")
  endforeach()
  set(code "// Made by quorvel_write_feature_entries(): every feature's entry.\n")
  string(APPEND code "#include \"utils/FeatureEntry.h\"\n\n${includes}\n")
  string(APPEND code "const QList<FeatureEntry> &featureEntries()\n{\n")
  string(APPEND code "    static const QList<FeatureEntry> entries {\n${calls}    };\n    return entries;\n}\n")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${code}" @ONLY)
endfunction()

# The features' rows of a table test: every tests/features/<feature>/
# <Feature><kind>.h (one inline function `<feature><kind>()` giving a
# QList<`type`>), gathered into Feature<kind>.h for `target`:
# `feature<kind>()` lists each with its feature's name. A new feature's file
# is found at the next configure, without a line here or in the test.
#   quorvel_feature_test_rows(quorvel_app_tests RouteRows RouteRow)
function(quorvel_feature_test_rows target kind type)
  set(root "${PROJECT_SOURCE_DIR}/tests/features")
  file(GLOB found CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*/*${kind}.h")
  list(SORT found)
  set(includes "")
  set(rows "")
  foreach(f IN LISTS found)
    string(REGEX REPLACE "/.*" "" feature "${f}")
    string(APPEND includes "#include \"features/${f}\"\n")
    string(APPEND rows "        { QStringLiteral(\"${feature}\"), ${feature}${kind}() },\n")
  endforeach()
  set(code "// Made by quorvel_feature_test_rows(): every feature's ${kind}.\n#pragma once\n\n")
  string(APPEND code "${includes}\n#include <QList>\n#include <QString>\n\n#include <utility>\n\n")
  string(APPEND code "inline QList<std::pair<QString, QList<${type}>>> feature${kind}()\n{\n")
  string(APPEND code "    return {\n${rows}    };\n}\n")
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_rows")
  file(CONFIGURE OUTPUT "${dir}/Feature${kind}.h" CONTENT "${code}" @ONLY)
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()

# With shared libraries, installs those of ours that a program loads, in a
# folder of their own beside its bin/ (lib/<multiarch>/quorvel: a folder no
# one else searches, so the package needs no ldconfig run), where the program
# finds them:
#   quorvel_install_libraries(quorvel COMPONENT program)
# Called once every library the program links is defined.
function(quorvel_install_libraries program)
  cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
  if(NOT QUORVEL_LIBRARY_TYPE STREQUAL "SHARED")
    return()
  endif()
  set(todo ${program})
  set(seen "")
  set(libraries "")
  while(todo)
    list(POP_FRONT todo target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND libraries ${target})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${target} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        # $<LINK_ONLY:x> and the like name their target inside.
        string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
        if(TARGET "${link}")
          list(APPEND todo "${link}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(folder lib/quorvel)
  if(CMAKE_LIBRARY_ARCHITECTURE)
    set(folder lib/${CMAKE_LIBRARY_ARCHITECTURE}/quorvel)
  endif()
  file(RELATIVE_PATH up "/usr/${CMAKE_INSTALL_BINDIR}" "/usr/${folder}")
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${up}")
  set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${libraries} LIBRARY DESTINATION ${folder} COMPONENT ${ARG_COMPONENT})
endfunction()
