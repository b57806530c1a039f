# What the compiler adds to a header's name for its precompiled form.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(QUORVEL_PCH_SUFFIX ".pch")
else()
  set(QUORVEL_PCH_SUFFIX ".gch")
endif()

# Precompiled headers: one per family of targets, built once and reused by
# every target of the family (the compile flags of our targets match, so one
# precompiled header serves them all). quorvel_target_options() picks the
# shared one unless a target chose another before.
add_library(quorvel_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
target_link_libraries(quorvel_pch PRIVATE Qt6::Core QCoro6::Core)
target_precompile_headers(quorvel_pch PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Core.h")

if(QUORVEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  add_library(quorvel_test_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  target_link_libraries(quorvel_test_pch PRIVATE Qt6::Core QCoro6::Core GTest::gtest GTest::gmock)
  target_precompile_headers(quorvel_test_pch PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Tests.h")
  # The tests' own code compiles as the code under test does in the CI build (QUORVEL_TEST_OPT):
  # -O0 with clang; -Og with g++, less compile time there than -O1 for test units full of gtest's
  # expanded macros, and than g++'s -O0, which writes out every coroutine the headers instantiate,
  # used or not. Every test target takes the same flag (quorvel_test()), or the shared header
  # would not fit it.
  target_compile_options(quorvel_test_pch PRIVATE ${QUORVEL_TEST_OPT})
endif()

# The type registrations of the QML modules run once, at start: in the CI build
# they compile as the tests do (with g++ a third quicker than -O1), against a
# shared header built the same way (quorvel_qml_generated_pch()); in the CI
# build it matches the shared header, and differs from it in the other builds.
add_library(quorvel_pch_unoptimised STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
target_link_libraries(quorvel_pch_unoptimised PRIVATE Qt6::Core QCoro6::Core)
target_precompile_headers(quorvel_pch_unoptimised PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Core.h")
target_compile_options(quorvel_pch_unoptimised PRIVATE ${QUORVEL_TEST_OPT})

foreach(t quorvel_pch quorvel_test_pch quorvel_pch_unoptimised)
  if(TARGET ${t})
    quorvel_target_options(${t})
    # clang writes the times of the headers it read into a precompiled header:
    # one made again after a checkout touched them differed by those bytes,
    # and every unit that reads it missed the compiler cache.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${t} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endforeach()
